#pragma once

#include <QLocale>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class Clock;
class KeptDays;
class TodayStore;

// The streak's own calendar inside the stat sheet: the four figures, the current month's name and its day cells
// (kept ones bright by how aligned the day was, missed ones a shield covered, today outlined), worked out afresh
// from the day records and the streak whenever they change while it is shown.
class StreakCalendarModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the stat detail")
    Q_PROPERTY(QVariantList figures READ figures NOTIFY changed)
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY changed)
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)

public:
    // The stores and the clock outlive this; weeks start on the first weekday of the user's own locale (the
    // system's, whatever the interface language), and the month is named in the interface language.
    StreakCalendarModel(const TodayStore &today, const KeptDays &kept, const Clock &clock,
                        const QLocale &weeks = QLocale::system(), QObject *parent = nullptr);

    // Worked out only while shown.
    void setActive(bool active);
    bool isActive() const { return m_active; }

    // {label, value, hint} for the streak, the best streak, the shields and the days kept this month.
    QVariantList figures() const { return m_figures; }
    QString monthTitle() const { return m_monthTitle; }
    // The lead blanks as {blank: true}, then each day as {day, kept, covered, today, score (-1 without),
    // intensity, tip}.
    QVariantList cells() const { return m_cells; }

Q_SIGNALS:
    void changed();

private:
    void refresh();

    const TodayStore &m_today;
    const KeptDays &m_kept;
    const Clock &m_clock;
    QLocale m_weeks;
    bool m_active = false;
    QVariantList m_figures;
    QString m_monthTitle;
    QVariantList m_cells;
};
