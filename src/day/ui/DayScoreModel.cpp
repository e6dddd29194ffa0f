/*
 * Turns the day score into plain maps and lists that QML can bind to. Nothing is cached: parts()
 * and bars() build a new DayScore from the store and the habits at each read, using the store's
 * own time. A change of the store's days, or a call to refresh(), emits changed(), which makes the
 * bindings read both lists again. The store and the habits are only referred to, so they must
 * outlive the model.
 */
#include "DayScoreModel.h"

#include "DayScore.h"
#include "TodayStore.h"

#include "Language.h"

#include <QLocale>
#include <QVariantMap>

DayScoreModel::DayScoreModel(const TodayStore &store, const HabitTally *habits, QObject *parent)
    : QObject(parent)
    , m_store(store)
    , m_habits(habits)
{
    connect(&store, &TodayStore::daysChanged, this, &DayScoreModel::changed);
}

QString DayScoreModel::eyebrow() const
{
    return ::tr("Today's score").toUpper();
}

QString DayScoreModel::subtitle() const
{
    return ::tr("Counted from what you did today.");
}

QVariantList DayScoreModel::parts() const
{
    QVariantList rows;
    for (const auto &part : DayScore(m_store, m_habits).parts(m_store.now())) {
        const auto hint = part.openHint();
        rows.append(QVariantMap{
            {QStringLiteral("id"), part.id},
            {QStringLiteral("label"), part.label},
            {QStringLiteral("hint"), hint ? ::tr(*hint) : QString()},
            {QStringLiteral("hasHint"), hint.has_value()},
            {QStringLiteral("symbol"), symbolName(part.share)},
            {QStringLiteral("filled"), part.share > 0},
            {QStringLiteral("complete"), part.isComplete()},
            {QStringLiteral("points"), pointsText(part)},
        });
    }
    return rows;
}

QVariantList DayScoreModel::bars() const
{
    const auto week = DayScore(m_store, m_habits).lastWeek(m_store.now());
    QVariantList columns;
    for (qsizetype i = 0; i < week.size(); ++i) {
        const QDate day = week.at(i).day.date();
        const int score = week.at(i).score;
        columns.append(QVariantMap{
            {QStringLiteral("height"), barHeight(score)},
            {QStringLiteral("today"), i == week.size() - 1},
            {QStringLiteral("letter"), letter(day)},
            {QStringLiteral("help"), helpText(day, score)},
        });
    }
    return columns;
}

// Needed after a habit change, since the constructor connects only to the store.
void DayScoreModel::refresh()
{
    Q_EMIT changed();
}

// The full share is tested first; any share above 0 but below 1, even 0.01, gets the half circle.
QString DayScoreModel::symbolName(double share)
{
    if (share >= 1)
        return QStringLiteral("checkmark.circle.fill");
    if (share > 0)
        return QStringLiteral("circle.lefthalf.filled");
    return QStringLiteral("circle");
}

QString DayScoreModel::pointsText(const DayScorePart &part)
{
    return QStringLiteral("%1/%2").arg(part.points()).arg(part.worth);
}

// A score of 50 gives 20; 5 would give 2 and is raised to 3, so a day with a score of 0 still
// shows a bar.
double DayScoreModel::barHeight(int score)
{
    return std::max(score * 40.0 / 100.0, 3.0);
}

QString DayScoreModel::letter(const QDate &day)
{
    return QLocale().dayName(day.dayOfWeek(), QLocale::NarrowFormat);
}

QString DayScoreModel::helpText(const QDate &day, int score)
{
    return QLocale().dayName(day.dayOfWeek(), QLocale::LongFormat) + QStringLiteral(": ") + QString::number(score);
}
