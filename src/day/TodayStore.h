#pragma once

#include "TodayDay.h"
#include "TodayGoal.h"
#include "TodayJournalSet.h"
#include "TodayKinds.h"
#include "TodaySpaneResult.h"
#include "TodayWeekReview.h"

#include "Paths.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class DayCloseAnnouncer;
class Defaults;
class EssenceLedger;
class HabitTally;
class Timer;

// The one store of the user's own record of days: the day records by local day key, the goals, the
// well-being results and the period reviews, kept in the settings database as one JSON value each
// and written 0.6 s after the last change, and never later than 2 s after the first unsaved one.
class TodayStore : public QObject
{
    Q_OBJECT

public:
    using Day = TodayDay;
    using Task = TodayTask;
    using Goal = TodayGoal;
    using Step = TodayStep;
    using SpaneResult = TodaySpaneResult;
    using WeekReview = TodayWeekReview;
    using Outcome = TodayOutcome;
    using Axis = TodayAxis;
    using Period = TodayPeriod;
    using JournalSet = TodayJournalSet;
    using Question = TodayQuestion;
    using Checkin = TodayDay::Checkin;

    struct WeekEntry
    {
        QString label;
        std::optional<int> score;
        bool operator==(const WeekEntry &other) const = default;
    };
    struct JournalFacts
    {
        int inARow = 0;
        int thisWeek = 0;
        bool firstEver = false;
        bool operator==(const JournalFacts &other) const = default;
    };
    struct Material
    {
        QStringList wins;
        QStringList appreciations;
        int redirects = 0;
        QList<std::optional<int>> zovoz;
        bool operator==(const Material &other) const = default;
    };

    // Loads the four collections; nothing is written until the first change.
    TodayStore(Defaults &defaults, Clock &clock, Paths paths, EssenceLedger &essence, QObject *parent = nullptr);
    ~TodayStore() override;

    // The habit tally read by the day score, and whoever announces a closed day. The habit store and
    // the celebrations are made after this store, so they are handed in once they exist; without a
    // tally no habit is due, without an announcer a closed day is not announced.
    void setHabitTally(const HabitTally *habits) { m_habits = habits; }
    const HabitTally *habitTally() const { return m_habits; }
    void setDayCloseAnnouncer(DayCloseAnnouncer *announcer) { m_announcer = announcer; }

    // The collections.
    const QMap<QString, Day> &days() const { return m_days; }
    const QList<Goal> &goals() const { return m_goals; }
    const QList<SpaneResult> &spane() const { return m_spane; }
    const QMap<QString, WeekReview> &reviews() const { return m_reviews; }
    // The review card's write: one entry of the reviews; it calls save() itself.
    void setReview(const QString &periodKey, const WeekReview &review);

    // Persistence.
    void save();
    void flush();
    void discardForErase();
    bool isErased() const { return m_erased; }
    bool isSavePending() const;

    // The folder of the goals' pictures, created when missing.
    static QString visionFolder(const Paths &paths);
    QString visionFolder() const { return visionFolder(m_paths); }

    // The day key of a moment: its local calendar day as "yyyy-MM-dd".
    static QString dayKey(const QDateTime &moment);
    // The key of a calendar day, and the day a key names: invalid for any text that is not a real day written
    // in exactly that fixed-width form, so that keys compare as texts.
    static QString dayKey(QDate date);
    static QDate dateOfKey(QStringView key);
    QDateTime now() const;
    QString todayKey() const { return dayKey(now()); }
    // Records of days more than this many calendar days before today go at the next write.
    static constexpr int keptDays = 90;
    // The key of the oldest day whose record is kept.
    QString oldestKeptKey() const { return dayKey(now().toLocalTime().addDays(-keptDays)); }
    const Clock &clock() const { return m_clock; }

    // Reading the days.
    Day today() const;
    std::optional<Day> yesterday() const;
    QList<WeekEntry> week() const;
    std::optional<SpaneResult> latestSpane() const;
    JournalFacts journalFacts(bool evening) const;

    // Changing today's record.
    void notePractice(const QString &name);
    void toggleTask(int index);
    void setTask(int index, const QString &text);
    void setGratitude(int index, const QString &text);
    void setAlive(const QString &text);
    void setAuthenticity(int value);
    void setIntention(const QString &intention, const std::optional<QString> &serves);
    void checkIn(const Checkin &checkin);
    void recordBlockHeld();
    void recordRedirect();
    void recordSpane(const QMap<QString, int> &answers);
    void setJournal(bool evening, const QString &text);
    void saveJournal(bool evening, const QStringList &answers);
    void saveJournalAnswer(bool evening, const QString &question, const QString &answer);
    // Returns the essence gained during the call, 0 when below 1.
    int closeDay(Outcome outcome, const QString &why, std::optional<bool> forTheWork, const QString &line);
    // Takes a check-in made on the phone for any day that has none yet.
    void adoptCheckin(const QString &key, const Checkin &checkin, std::optional<int> authenticity);

    static const QStringList &spanePositive();
    static const QStringList &spaneNegative();

    // Goals and reviews.
    void addGoal(const QString &title, const QString &why, const QString &today);
    void updateGoal(const Goal &goal);
    void removeGoal(const QString &id);
    void setGoalImage(const QString &id, const QString &from);
    void toggleStep(const QString &id, int index);
    void setSteps(const QString &id, const QStringList &titles);
    bool useStepToday(const QString &text);
    Material material(Period period) const;
    std::optional<WeekReview> review(Period period) const;
    // The picture file name of a goal: its identifier's text, "." and the lower-cased extension of the
    // chosen file ("jpg" without one).
    static QString pictureName(const QString &id, const QString &from);
    // Where a goal's picture is: its stored name inside the vision folder, or an empty text when it has none or the
    // name is not a plain file name (the same test a removal makes).
    QString picturePath(const Goal &goal) const;

    // Scores and period keys.
    static int score(const Checkin &checkin);
    std::optional<int> zovozScore(const std::optional<Day> &day, const QDateTime &date) const;
    static QString weekKey(const QDateTime &date);
    static QString periodKey(Period period, const QDateTime &date);

Q_SIGNALS:
    void daysChanged();
    void goalsChanged();
    void spaneChanged();
    void reviewsChanged();

private:
    void load();
    void putDay(const QString &key, const Day &day);
    void changeToday(const std::function<void(Day &)> &change);
    Goal *findGoal(const QString &id);
    void earnGoalHit(const Goal &goal);

    Defaults &m_defaults;
    Clock &m_clock;
    Paths m_paths;
    EssenceLedger &m_essence;
    const HabitTally *m_habits = nullptr;
    DayCloseAnnouncer *m_announcer = nullptr;

    QMap<QString, Day> m_days;
    QList<Goal> m_goals;
    QList<SpaneResult> m_spane;
    QMap<QString, WeekReview> m_reviews;
    std::unique_ptr<Timer> m_pendingSave;
    QDateTime m_unsavedSince; // the first change the pending save will write
    // The size of each collection's last write: the next one starts with room for it.
    struct SavedSizes
    {
        qsizetype days = 0;
        qsizetype goals = 0;
        qsizetype spane = 0;
        qsizetype reviews = 0;
    } m_savedSizes;
    bool m_erased = false;
};
