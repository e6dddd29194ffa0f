#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

class DayRhythm;
class TodayStore;

// What the dawn panel asks and shows: a greeting by weekday, how yesterday's intention ended, one intention
// for today and what it serves, stored in the day store. One model per presentation; it reports how the user
// left through the rhythm's closeDawn().
class DawnModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The day rhythm makes the dawn model.")
    Q_PROPERTY(QString weekday READ weekday CONSTANT)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    Q_PROPERTY(QString serves READ servesText NOTIFY changed)
    Q_PROPERTY(QStringList serveOptions READ serveOptions NOTIFY optionsChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool showsYesterday READ showsYesterday CONSTANT)
    Q_PROPERTY(QString yesterdayLabel READ yesterdayLabel CONSTANT)
    Q_PROPERTY(QString yesterdayBody READ yesterdayBody CONSTANT)
    Q_PROPERTY(Tint yesterdayTint READ yesterdayTint CONSTANT)

public:
    // The yesterday card's colour: green for kept, brass for half, a soft white otherwise.
    enum class Tint { Kept, Half, Plain };
    Q_ENUM(Tint)

    // values: the user's own values, at most three, shown before the goals' titles.
    DawnModel(DayRhythm &rhythm, TodayStore &store, QStringList values, QObject *parent = nullptr);

    QString weekday() const;
    QString text() const { return m_text; }
    void setText(const QString &text);
    std::optional<QString> serves() const { return m_serves; }
    QString servesText() const { return m_serves.value_or(QString()); }
    QStringList serveOptions() const;
    bool ready() const;
    QString hint() const;

    bool showsYesterday() const;
    QString yesterdayLabel() const;
    QString yesterdayBody() const;
    Tint yesterdayTint() const;

    // A chip: chooses the option, or clears the choice when it was the chosen one.
    Q_INVOKABLE void toggleServes(const QString &option);
    // Stores the intention and leaves; nothing happens while the text is blank.
    Q_INVOKABLE void set();
    // The close button or Escape (asked again later), and "Not today".
    Q_INVOKABLE void closeForNow();
    Q_INVOKABLE void notToday();

Q_SIGNALS:
    void changed();
    void optionsChanged();

private:
    void finish(bool skipped);

    DayRhythm &m_rhythm;
    TodayStore &m_store;
    QStringList m_values;
    QString m_text;
    std::optional<QString> m_serves;
    bool m_finished = false;
};
