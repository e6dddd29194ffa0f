#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// A chosen date and time as our picker shows it: the month on show (turned page by page, apart from the chosen day),
// an hour of the day and the minute in steps of five, in local time. The picker draws it and sends the user's
// picks here.
class DateTimeChoice : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the view model that owns the choice")
    Q_PROPERTY(QDateTime value READ value NOTIFY valueChanged)
    Q_PROPERTY(QDate date READ date NOTIFY valueChanged)
    Q_PROPERTY(int hour READ hour NOTIFY valueChanged)
    Q_PROPERTY(int minuteIndex READ minuteIndex NOTIFY valueChanged)
    // The chosen day's parts as MonthGrid counts them (month 0 = January), for marking it on the page.
    Q_PROPERTY(int chosenYear READ chosenYear NOTIFY valueChanged)
    Q_PROPERTY(int chosenMonth READ chosenMonth NOTIFY valueChanged)
    Q_PROPERTY(int chosenDay READ chosenDay NOTIFY valueChanged)
    Q_PROPERTY(QString localeName READ localeName NOTIFY shownChanged)
    // The month on show: its year, its month (0 = January, as MonthGrid counts) and its title.
    Q_PROPERTY(int shownYear READ shownYear NOTIFY shownChanged)
    Q_PROPERTY(int shownMonth READ shownMonth NOTIFY shownChanged)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY shownChanged)
    Q_PROPERTY(QStringList hourLabels READ hourLabels NOTIFY shownChanged)
    Q_PROPERTY(QStringList minuteLabels READ minuteLabels CONSTANT)

public:
    static constexpr int minuteStep = 5;

    explicit DateTimeChoice(QString localeName, QObject *parent = nullptr);

    void setLocaleName(const QString &localeName);

    QDateTime value() const { return m_value; }
    // Chooses the moment (seconds dropped) and shows its month.
    void setValue(const QDateTime &value);
    QDate date() const { return m_value.date(); }
    int hour() const { return m_value.time().hour(); }
    int minuteIndex() const { return m_value.time().minute() / minuteStep; }
    int chosenYear() const { return m_value.date().year(); }
    int chosenMonth() const { return m_value.date().month() - 1; }
    int chosenDay() const { return m_value.date().day(); }
    QString localeName() const { return m_localeName; }
    int shownYear() const { return m_shown.year(); }
    int shownMonth() const { return m_shown.month() - 1; }
    QString monthTitle() const;
    // The hours in the locale's way of writing them ("09" or "9 AM"), and the minutes' steps ("00", "05", …).
    QStringList hourLabels() const;
    QStringList minuteLabels() const;

    // Turns the page by whole months (negative goes back).
    Q_INVOKABLE void showMonth(int delta);
    // Picks a day, keeping the time; the page's day by its parts as MonthGrid gives them (month 0 = January).
    void pickDay(const QDate &day);
    Q_INVOKABLE void pickDay(int year, int month, int day) { pickDay(QDate(year, month + 1, day)); }
    // Picks the hour, or the minute by its step's index, keeping the rest.
    Q_INVOKABLE void pickHour(int hour);
    Q_INVOKABLE void pickMinute(int index);

Q_SIGNALS:
    void valueChanged();
    void shownChanged();

private:
    void choose(const QDate &day, const QTime &time);

    QString m_localeName;
    QDateTime m_value;
    QDate m_shown; // the first of the month on show
};
