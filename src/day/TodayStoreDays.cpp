// The day operations of the store: reading and changing the day records.
#include "TodayStore.h"

#include "DayCloseAnnouncer.h"
#include "DayScore.h"
#include "EssenceLedger.h"

#include "Clock.h"
#include "Json.h"
#include "Text.h"

#include <QLocale>

#include <limits>

namespace {

// Converting to local time first makes addDays() step calendar days, so a daylight-saving change
// can't skip or repeat a day key.
QDateTime shifted(const QDateTime &moment, int days)
{
    return moment.toLocalTime().addDays(days);
}

// Names one half of one day for the ledger, such as "journal:2025-03-01:pm". setJournal() and
// saveJournal() pass the same key for the same half.
QString halfKey(const QString &dayKey, bool evening)
{
    return QStringLiteral("journal:") + dayKey + (evening ? QStringLiteral(":pm") : QStringLiteral(":am"));
}

// One more of a stored count, which may already stand at the largest number an int holds.
void countOneMore(int &count)
{
    if (count < std::numeric_limits<int>::max())
        ++count;
}

bool anyWritten(const QStringList &answers)
{
    return std::any_of(answers.begin(), answers.end(),
                       [](const QString &answer) { return !Text::isSpaceBlank(answer); });
}

} // namespace

// These texts are also the keys under which recordSpane() looks up the answers: an item spelled
// differently there counts as unanswered.
const QStringList &TodayStore::spanePositive()
{
    static const QStringList items{QStringLiteral("Positive"), QStringLiteral("Good"),   QStringLiteral("Pleasant"),
                                   QStringLiteral("Happy"),    QStringLiteral("Joyful"), QStringLiteral("Contented")};
    return items;
}

const QStringList &TodayStore::spaneNegative()
{
    static const QStringList items{QStringLiteral("Negative"), QStringLiteral("Bad"),    QStringLiteral("Unpleasant"),
                                   QStringLiteral("Sad"),      QStringLiteral("Afraid"), QStringLiteral("Angry")};
    return items;
}

// A padded copy, or a padded empty day when nothing is stored yet. Changes to it are lost unless
// they go back through putDay(), as changeToday() does.
TodayStore::Day TodayStore::today() const
{
    return m_days.value(todayKey()).padded();
}

std::optional<TodayStore::Day> TodayStore::yesterday() const
{
    const auto found = m_days.constFind(dayKey(shifted(now(), -1)));
    if (found == m_days.constEnd())
        return std::nullopt;
    return found->padded();
}

// Seven entries, oldest first and today last. A day without a record or check-in keeps its place
// with an empty score.
QList<TodayStore::WeekEntry> TodayStore::week() const
{
    const QLocale locale;
    QList<WeekEntry> entries;
    for (int i = -6; i <= 0; ++i) {
        const QDateTime date = shifted(now(), i);
        const auto found = m_days.constFind(dayKey(date));
        const auto day = found == m_days.constEnd() ? std::nullopt : std::optional<Day>(*found);
        // The date is the shifted moment, so each day's score uses the SPANE result that was
        // recent then, not the latest one.
        entries.append({locale.dayName(date.date().dayOfWeek(), QLocale::NarrowFormat), zovozScore(day, date)});
    }
    return entries;
}

std::optional<TodayStore::SpaneResult> TodayStore::latestSpane() const
{
    if (m_spane.isEmpty())
        return std::nullopt;
    return m_spane.first();
}

TodayStore::JournalFacts TodayStore::journalFacts(bool evening) const
{
    // Looks at the answer lists alone: a text set through setJournal() doesn't count as written
    // here.
    auto isWritten = [evening](const Day &day) {
        const auto &answers = evening ? day.pmAnswers : day.amAnswers;
        return answers && anyWritten(*answers);
    };
    auto writtenOn = [&](int daysBack) {
        const auto found = m_days.constFind(dayKey(shifted(now(), -daysBack)));
        return found != m_days.constEnd() && isWritten(*found);
    };

    JournalFacts facts;
    // The run starts at today, so it is 0 until today's half is written, even after a long run up
    // to yesterday. Written today and yesterday but not the day before gives 2.
    while (facts.inARow < 90 && writtenOn(facts.inARow))
        ++facts.inARow;
    for (int back = 0; back < 7; ++back)
        facts.thisWeek += writtenOn(back) ? 1 : 0;
    int everWritten = 0;
    for (const auto &day : m_days)
        everWritten += isWritten(day) ? 1 : 0;
    // Still true with one written day, so it holds right after the first entry is saved as well as
    // before it.
    facts.firstEver = everWritten <= 1;
    return facts;
}

// The one path by which today's record changes: copy, edit, store with a signal, then schedule the
// write. The copy is padded, so the callers' index checks against today() also hold inside the
// change.
void TodayStore::changeToday(const std::function<void(Day &)> &change)
{
    Day day = today();
    change(day);
    putDay(todayKey(), day);
    save();
}

void TodayStore::notePractice(const QString &name)
{
    changeToday([&](Day &day) {
        QStringList practices = day.practices.value_or(QStringList());
        practices.append(name);
        day.practices = practices;
    });
}

void TodayStore::toggleTask(int index)
{
    if (index < 0 || index >= today().tasks.size())
        return;
    changeToday([index](Day &day) { day.tasks[index].done = !day.tasks[index].done; });
    const Task task = today().tasks.at(index);
    // Only ticking a task that has text earns; unticking takes nothing back. The key names the day
    // and slot, not the text, so a new text in the same slot reuses it.
    if (task.done && !task.text.isEmpty()) {
        // Haptic feedback has no counterpart on this platform.
        m_essence.earn(EssenceKind::applyOneMove, QStringLiteral("Completed: ") + task.text,
                       QStringLiteral("task:%1:%2").arg(todayKey()).arg(index));
    }
}

void TodayStore::setTask(int index, const QString &text)
{
    if (index < 0 || index >= today().tasks.size())
        return;
    changeToday([&](Day &day) {
        TodayTask &task = day.tasks[index];
        // A new text in an empty slot is a new task: a slot that was ticked before it was cleared starts undone.
        if (Text::isSpaceBlank(task.text) && !Text::isSpaceBlank(text))
            task.done = false;
        task.text = text;
    });
}

void TodayStore::setGratitude(int index, const QString &text)
{
    if (index < 0 || index >= today().gratitude.size())
        return;
    changeToday([&](Day &day) { day.gratitude[index] = text; });
}

void TodayStore::setAlive(const QString &text)
{
    changeToday([&](Day &day) { day.alive = text; });
}

void TodayStore::setAuthenticity(int value)
{
    changeToday([&](Day &day) { day.authenticity = value; });
}

void TodayStore::setIntention(const QString &intention, const std::optional<QString> &serves)
{
    changeToday([&](Day &day) {
        // One line of the day, kept short whoever sets it: every later start reads it back.
        const QString trimmed = Text::cutToLength(Text::trimWhite(intention), Text::intentionLimit);
        // Trimmed before it is cut, so leading blanks don't use up the limit. A blank intention
        // clears the field, while serves is stored either way.
        day.intention = trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
        day.intentionServes = serves;
    });
}

void TodayStore::checkIn(const Checkin &checkin)
{
    changeToday([&](Day &day) { day.checkin = checkin; });
    m_essence.earn(EssenceKind::templeRitual, QStringLiteral("Ridid check-in"),
                   QStringLiteral("checkin:") + todayKey());
}

void TodayStore::recordBlockHeld()
{
    changeToday([](Day &day) { countOneMore(day.blocksHeld); });
}

void TodayStore::recordRedirect()
{
    changeToday([](Day &day) { countOneMore(day.redirectsChosen); });
    m_essence.earn(EssenceKind::loopBreak, QStringLiteral("Chose a redirect over a block"));
}

void TodayStore::recordSpane(const QMap<QString, int> &answers)
{
    // A missing answer counts as the middle value 3, and the clamp holds six items within 6 to 30,
    // the range a stored sum must keep to be read back. With no answers both sums are 18.
    auto sum = [&answers](const QStringList &items) {
        int total = 0;
        for (const auto &item : items)
            total += std::clamp(answers.value(item, 3), 1, 5);
        return total;
    };
    SpaneResult result;
    result.id = Json::newId();
    result.at = now();
    result.positive = sum(spanePositive());
    result.negative = sum(spaneNegative());
    // Newest first: latestSpane() takes the front entry and zovozScore() the first one in its
    // window. The resize therefore drops the oldest.
    m_spane.prepend(result);
    if (m_spane.size() > 26)
        m_spane.resize(26);
    Q_EMIT spaneChanged();
    save();
    m_essence.earn(EssenceKind::deepReflection, QStringLiteral("Took the SPANE reflection"),
                   QStringLiteral("spane:") + todayKey());
}

// Replaces the text of one half and leaves its answer list alone. A blank text is stored too, but
// earns nothing.
void TodayStore::setJournal(bool evening, const QString &text)
{
    changeToday([&](Day &day) { (evening ? day.pm : day.am) = text; });
    if (!Text::isSpaceBlank(text)) {
        m_essence.earn(EssenceKind::journalEntrySaved,
                       evening ? QStringLiteral("Evening verdict") : QStringLiteral("Morning intention"),
                       halfKey(todayKey(), evening));
    }
}

void TodayStore::saveJournal(bool evening, const QStringList &answers)
{
    const JournalSet &set = evening ? JournalSet::evening() : JournalSet::morning();
    // The half's single text is derived from the answers and overwrites what setJournal() put
    // there.
    const QString text = set.firstWritten(answers);
    changeToday([&](Day &day) {
        if (evening) {
            day.pm = text;
            day.pmAnswers = answers;
        } else {
            day.am = text;
            day.amAnswers = answers;
        }
    });
    if (anyWritten(answers)) {
        m_essence.earn(EssenceKind::journalEntrySaved,
                       evening ? QStringLiteral("Evening review") : QStringLiteral("Morning intention"),
                       halfKey(todayKey(), evening));
    }
}

void TodayStore::saveJournalAnswer(bool evening, const QString &question, const QString &answer)
{
    const JournalSet &set = evening ? JournalSet::evening() : JournalSet::morning();
    const QStringList questions = set.questions();
    const qsizetype index = questions.indexOf(question);
    if (index < 0)
        return;
    const Day day = today();
    QStringList answers = (evening ? day.pmAnswers : day.amAnswers).value_or(QStringList());
    // Fills up to the number of questions, so the index is valid when earlier ones are unanswered.
    // Answering only the third of three stores two empty texts before it.
    while (answers.size() < questions.size())
        answers.append(QString());
    answers[index] = answer;
    saveJournal(evening, answers);
}

// The total is read before anything can earn, so the result covers both the journal line and the
// outcome.
int TodayStore::closeDay(Outcome outcome, const QString &why, std::optional<bool> forTheWork, const QString &line)
{
    const int before = m_essence.total();
    changeToday([&](Day &day) {
        day.outcome = TodayKinds::rawValue(outcome);
        day.outcomeWhy = Text::isWhiteBlank(why) ? std::nullopt : std::optional<QString>(why);
        day.forTheWork = forTheWork;
    });
    // The closing line only fills an evening text that is still blank; one already written stays.
    if (!Text::isWhiteBlank(line) && Text::isSpaceBlank(today().pm))
        setJournal(true, line);

    // Kept and Half share one key for the day, so closing again with the other outcome presents
    // the same key to the ledger. Other outcomes earn nothing.
    const QString onceKey = QStringLiteral("intention:") + todayKey();
    if (outcome == Outcome::Kept)
        m_essence.earn(EssenceKind::applyOneMove, QStringLiteral("Kept today's intention"), onceKey);
    else if (outcome == Outcome::Half)
        m_essence.earn(EssenceKind::journalEntrySaved, QStringLiteral("Half kept today's intention"), onceKey);

    // Comes after the changes above, so the score is computed from the day as it was just closed.
    if (m_announcer) {
        const DayScore dayScore(*this, m_habits);
        const QDateTime moment = now();
        m_announcer->dayClosed(dayScore.score(moment), dayScore.usual(moment));
    }

    const int gained = m_essence.total() - before;
    return gained < 1 ? 0 : gained;
}

// An existing check-in wins, and so does an authenticity already set; the given one only fills a
// gap. Unlike checkIn(), this earns no essence. A key older than oldestKeptKey() is pruned by the
// very write that save() schedules.
void TodayStore::adoptCheckin(const QString &key, const Checkin &checkin, std::optional<int> authenticity)
{
    Day day = m_days.value(key);
    if (day.checkin)
        return;
    day.checkin = checkin;
    if (!day.authenticity)
        day.authenticity = authenticity;
    putDay(key, day);
    save();
}
