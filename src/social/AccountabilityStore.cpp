/*
 * Keeps the commitment list in memory, writes it to the settings after each edit and composes the
 * check-in text. The constructor loads the list; add(), toggle() and remove() change it and then
 * call save(), which also emits commitmentsChanged(). Marking a commitment as done reaches
 * further, into the essence ledger and today's record. report() changes nothing: it gathers the
 * streak, score, tasks and goals from the other stores and adds the commitments held here.
 */
#include "AccountabilityStore.h"

#include "EssenceLedger.h"
#include "Json.h"
#include "KeptDays.h"
#include "Momentum.h"
#include "StoredJson.h"
#include "Streaks.h"
#include "TodayStore.h"

#include <QLocale>

#include <cmath>

// Saved lists are found under this text, so changing it would leave earlier ones unread.
const QString AccountabilityStore::settingsKey = QStringLiteral("commitmentsV1");

AccountabilityStore::AccountabilityStore(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(parts)
{
    const auto decode = [](const QJsonValue &json, QString *error) {
        return Json::decodeList<Commitment>(json, &Commitment::fromJson, error);
    };
    m_commitments =
        StoredJson::load(m_parts.defaults, settingsKey, m_parts.clock, decode).value_or(QList<Commitment>{});
}

void AccountabilityStore::add(const QString &text, const QDateTime &due)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return;
    // The front position matters beyond display: save() cuts from the end and report() lists from
    // the start, so both favour the newest.
    m_commitments.prepend(Commitment{Json::newId(), trimmed, due, false});
    save();
}

void AccountabilityStore::toggle(const QString &id)
{
    const auto found =
        std::find_if(m_commitments.begin(), m_commitments.end(), [&](const Commitment &c) { return c.id == id; });
    if (found == m_commitments.end())
        return;
    found->done = !found->done;
    if (found->done) {
        // The key is built from the commitment's id, so unticking and ticking again offers the
        // ledger the same key, and the credit stays a single one. Unticking takes nothing back
        // here.
        m_parts.essence.earn(EssenceLedger::Kind::applyOneMove, QStringLiteral("Kept a commitment"),
                             QStringLiteral("commit:") + found->id);
        m_parts.today.notePractice(QStringLiteral("step"));
    }
    save();
}

void AccountabilityStore::remove(const QString &id)
{
    m_commitments.removeIf([&](const Commitment &c) { return c.id == id; });
    save();
}

void AccountabilityStore::save()
{
    QJsonArray array;
    // first() must not be asked for more than the list holds, hence the smaller of the two
    // numbers. With 130 commitments the first 100 are written, and m_commitments itself keeps all
    // 130.
    for (const Commitment &commitment : m_commitments.first(std::min<qsizetype>(m_commitments.size(), mostStored)))
        array.append(commitment.toJson());
    StoredJson::save(m_parts.defaults, settingsKey, array);
    Q_EMIT commitmentsChanged();
}

QString AccountabilityStore::report(const QString &partner, bool week) const
{
    const TodayStore &today = m_parts.today;
    // Taken once, so that the streak and the score below are worked out for the same moment.
    const QDateTime now = today.now();
    QStringList lines;
    lines << (partner.isEmpty() ? QStringLiteral("Hey") : QStringLiteral("Hey ") + partner) +
                 QStringLiteral(" \u2014 my Torvanel ") + (week ? QStringLiteral("week") : QStringLiteral("day")) +
                 u':';

    const Streaks::Result streak = Streaks::compute(today, m_parts.keptDays, now);
    lines << QStringLiteral("\u2022 Streak: ") + QString::number(streak.days) +
                 (streak.days == 1 ? QStringLiteral(" day") : QStringLiteral(" days")) +
                 (streak.keptToday ? QStringLiteral(" (kept today)") : QString());

    const TodayStore::Day day = today.today();
    // A day without a score gets no line at all, rather than a score of 0.
    if (const std::optional<int> score = today.zovozScore(day, now))
        lines << QStringLiteral("\u2022 Ridid today: ") + QString::number(*score) + QStringLiteral(" (") +
                     Momentum::phase(score) + u')';

    lines << QStringLiteral("\u2022 Days kept this week: ") + QString::number(Momentum::keptCount(7, 0, today)) +
                 QStringLiteral(" of 7");

    if (week) {
        // The plus is added by hand because QString::number() writes only a minus: 4 becomes "+4",
        // 0 becomes "+0" and -3 stays "-3".
        if (const std::optional<int> trend = Momentum::read(Momentum::Period::Week, today).delta)
            lines << QStringLiteral("\u2022 Ridid trend: ") + (*trend >= 0 ? QStringLiteral("+") : QString()) +
                         QString::number(*trend);
    }

    QStringList done;
    for (const TodayStore::Task &task : day.tasks) {
        if (task.done && !task.text.isEmpty())
            done << task.text;
    }
    if (!done.isEmpty())
        lines << QStringLiteral("\u2022 Done today: ") + done.join(QStringLiteral("; "));

    for (const TodayStore::Goal &goal : today.goals()) {
        // The fraction is cut, not rounded: 0.996 gives 99, so nearly finished does not read as
        // 100%.
        const auto percent = qint64(std::trunc(goal.shownProgress() * 100));
        lines << QStringLiteral("\u2022 Goal \"") + goal.title + QStringLiteral("\": ") + QString::number(percent) +
                     u'%';
    }

    QStringList open;
    qsizetype kept = 0;
    // The loop runs to the end even when the open list is full, because kept ones are still
    // counted. With 7 open and 3 kept, the text lists the first 5 open ones and counts 3.
    for (const Commitment &commitment : m_commitments) {
        if (commitment.done)
            ++kept;
        else if (open.size() < mostReported)
            open << QStringLiteral("  \u2013 ") + commitment.text + QStringLiteral(" (by ") +
                        QLocale().toString(commitment.due.toLocalTime().date(), QStringLiteral("ddd, MMM d")) + u')';
    }
    // Appending a list adds its entries one by one, so each commitment gets its own line under the
    // heading.
    if (!open.isEmpty())
        lines << QStringLiteral("My commitments:") << open;
    if (kept > 0)
        lines << QStringLiteral("Commitments kept: ") + QString::number(kept);

    lines << QStringLiteral("Hold me to it.");
    return lines.join(u'\n');
}
