#pragma once

#include <QObject>
#include <QString>
#include <QVariantList>

#include <functional>

class DayRhythm;
class Defaults;
class MacNotifications;

// The sounds section and the AM & PM section: the interface chimes, the morning and evening moments, the
// evening time (shared by the evening panel and its reminder) and the morning reminder's time. Every change
// goes straight to the store that acts on it.
class DaySettings : public QObject
{
    Q_OBJECT

    Q_PROPERTY(bool soundsOn READ soundsOn WRITE setSoundsOn NOTIFY soundsOnChanged)
    Q_PROPERTY(bool dawnOn READ dawnOn WRITE setDawnOn NOTIFY rhythmChanged)
    Q_PROPERTY(bool eveningOn READ eveningOn WRITE setEveningOn NOTIFY rhythmChanged)
    Q_PROPERTY(int eveningHour READ eveningHour NOTIFY rhythmChanged)
    Q_PROPERTY(int eveningMinute READ eveningMinute NOTIFY rhythmChanged)
    Q_PROPERTY(int dawnHour READ dawnHour NOTIFY rhythmChanged)
    Q_PROPERTY(int dawnMinute READ dawnMinute NOTIFY rhythmChanged)
    // Closing the day needs an intention for today (an empty one counts).
    Q_PROPERTY(bool canCloseDay READ canCloseDay NOTIFY rhythmChanged)
    // value, label: the hours 0 to 23 and the minutes in steps of five.
    Q_PROPERTY(QVariantList hourOptions READ hourOptions CONSTANT)
    Q_PROPERTY(QVariantList minuteOptions READ minuteOptions CONSTANT)

public:
    static const QString soundsKey; // "soundsOn"

    struct Parts
    {
        Defaults &defaults;
        DayRhythm &rhythm;
        MacNotifications &notifications;
        std::function<void()> chime;             // plays the success sound once
        std::function<bool()> todayHasIntention; // today's record holds an intention
    };

    explicit DaySettings(Parts parts, QObject *parent = nullptr);

    bool soundsOn() const;
    // Stores the setting; turning it on plays one chime.
    void setSoundsOn(bool on);
    bool dawnOn() const;
    void setDawnOn(bool on);
    bool eveningOn() const;
    void setEveningOn(bool on);
    int eveningHour() const;
    int eveningMinute() const;
    // Moves the evening panel and its reminder to hour:minute.
    Q_INVOKABLE void setEveningTime(int hour, int minute);
    int dawnHour() const;
    int dawnMinute() const;
    // Moves the morning reminder to hour:minute.
    Q_INVOKABLE void setDawnTime(int hour, int minute);
    bool canCloseDay() const;
    Q_INVOKABLE void openMorningNow();
    Q_INVOKABLE void closeDayNow();

    QVariantList hourOptions() const;
    QVariantList minuteOptions() const;

Q_SIGNALS:
    void soundsOnChanged();
    void rhythmChanged();

private:
    Parts m_parts;
};
