/*
 * Exercises a day store through its goals, goal pictures, task slots, period summaries and
 * reviews. A test takes a fixture, stores days or goals in it if it needs any, and then opens the
 * store, which reads them. From there it calls the store and checks its state, the files in the
 * vision folder, the credits in the fixture's essence ledger and whether a save is pending. Where
 * a call must not cause a save, flush() comes first if earlier changes could still be waiting.
 */
#include "DayFixture.h"
#include "EssenceLabels.h"
#include "TestMain.h"

#include "Json.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Creates missing parent folders and replaces earlier content, since opening for writing alone
// truncates the file. Returns the path, or an empty string if the file can't be opened.
QString writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(content);
    return path;
}

// A missing file and an empty one both give an empty array, so comparing with non-empty content
// also proves that the file exists.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestGoals : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addGoalRefusesBlankTitlesAndAFourth()
    {
        DayFixture f;
        TodayStore &store = f.open();
        // Spaces and tabs alone make a blank title, and the goal is dropped without an entry in
        // the list.
        store.addGoal(QStringLiteral(" \t "), QStringLiteral("why"), QString());
        QVERIFY(store.goals().isEmpty());
        for (int i = 0; i < 4; ++i)
            store.addGoal(QStringLiteral(" goal %1").arg(i), QStringLiteral("why"), QStringLiteral("today"));
        QCOMPARE(store.goals().size(), 3);
        const TodayGoal &first = store.goals().first();
        // Trimming serves the blank check at most: an accepted title keeps its leading space.
        QCOMPARE(first.title, QStringLiteral(" goal 0"));
        QVERIFY(Json::isId(first.id));
        QCOMPARE(first.progress, 0.0);
        // A new goal has no step list at all, which is a different state from an empty one.
        QVERIFY(!first.steps && !first.image);
        QVERIFY(f.essence->recent().isEmpty());
    }

    void stepsSetTheProgressAndTheGoalPaysOnce()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.addGoal(QStringLiteral("Book"), QString(), QString());
        const QString id = store.goals().first().id;
        // New steps start undone, so ticking two of the four gives 0.5.
        store.setSteps(id, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
        store.toggleStep(id, 1);
        store.toggleStep(id, 3);
        QCOMPARE(store.goals().first().progress, 0.5);

        // Clears the pending save from the changes above; otherwise the next check could not tell
        // whether the toggle out of range asked for one.
        store.flush();
        // Valid steps are 0 to 3. An index past the end must change nothing and so must not
        // schedule a save.
        store.toggleStep(id, 4);
        QVERIFY(!store.isSavePending());

        store.toggleStep(id, 0);
        store.toggleStep(id, 2);
        QCOMPARE(store.goals().first().progress, 1.0);
        // Reopening a step takes the progress back to 3 of 4, but the goal's credit has been paid
        // and stays.
        store.toggleStep(id, 2);
        QCOMPARE(store.goals().first().progress, 0.75);
        store.toggleStep(id, 2);
        TodayGoal done = store.goals().first();
        // The goal reaches 1.0 twice and is then handed back complete through another path. The
        // key made of "goal:" and its identifier lets the ledger pay just the first time.
        store.updateGoal(done);
        QCOMPARE(labels(f.essence->recent()), QStringList{QStringLiteral("Hit a goal: Book")});
        QVERIFY(f.essence->isClaimed(QStringLiteral("goal:") + id));
    }

    void updateGoalOfAnUnknownGoalChangesNothing()
    {
        DayFixture f;
        TodayStore &store = f.open();
        TodayGoal stranger;
        stranger.id = Json::newId();
        // Full progress would earn a credit if the goal were known, so the empty ledger below
        // shows that the lookup comes before the payment.
        stranger.progress = 1;
        store.updateGoal(stranger);
        store.setSteps(stranger.id, {QStringLiteral("x")});
        QVERIFY(store.goals().isEmpty());
        QVERIFY(!store.isSavePending());
        QVERIFY(f.essence->recent().isEmpty());
    }

    void shownProgress_data()
    {
        QTest::addColumn<double>("progress");
        QTest::addColumn<std::optional<QList<TodayStep>>>("steps");
        QTest::addColumn<double>("shown");
        // One of four steps done is a share of 0.25; the other three are default steps, which are
        // undone.
        const QList<TodayStep> oneOfFour{{QStringLiteral("a"), true}, {}, {}, {}};
        // The larger of the stored progress and the share of done steps is shown, so neither can
        // hide the other: 0.8 beats 0.25 here, and 0.25 beats 0.1 in the next row.
        QTest::newRow("progress above the steps") << 0.8 << std::optional(oneOfFour) << 0.8;
        QTest::newRow("steps above the progress") << 0.1 << std::optional(oneOfFour) << 0.25;
        QTest::newRow("no steps") << 0.3 << std::optional<QList<TodayStep>>() << 0.3;
        // An empty list has no share to compute, as it would divide by zero, and falls back to the
        // stored progress like an absent one.
        QTest::newRow("empty steps") << 0.3 << std::optional(QList<TodayStep>()) << 0.3;
    }
    void shownProgress()
    {
        QFETCH(double, progress);
        QFETCH(std::optional<QList<TodayStep>>, steps);
        QFETCH(double, shown);
        TodayGoal goal;
        goal.progress = progress;
        goal.steps = steps;
        QCOMPARE(goal.shownProgress(), shown);
    }

    void pictureName_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("suffix");
        // Qt Test stores a plain text literal in a row as a QString, which is why these fit the
        // QString columns.
        QTest::newRow("upper-case extension") << "/pics/Beach.PNG"
                                              << ".png";
        QTest::newRow("no extension") << "/pics/beach"
                                      << ".jpg";
        QTest::newRow("last extension") << "/pics/a.tar.JPEG"
                                        << ".jpeg";
    }
    void pictureName()
    {
        QFETCH(QString, from);
        QFETCH(QString, suffix);
        const QString id = QStringLiteral("0F8FAD5B-D9CB-469F-A165-70867728950E");
        // The name depends on the goal and the lower-cased last extension, with .jpg when there is
        // none. The rest of the source name is dropped, so pictures of two goals can't collide.
        QCOMPARE(TodayStore::pictureName(id, from), id + suffix);
    }

    void pictureIsCopiedReplacedAndRemovedWithItsGoal()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.addGoal(QStringLiteral("Trip"), QString(), QString());
        const QString id = store.goals().first().id;
        const QString folder = store.visionFolder();
        // The upper-case extension and, below, the missing one make the two pictures get different
        // names for the same goal: .png and .jpg.
        const QString png = writeFile(f.home.root() + QStringLiteral("/in/beach.PNG"), "png-1");
        const QString jpg = writeFile(f.home.root() + QStringLiteral("/in/hill"), "jpg-1");

        store.setGoalImage(id, png);
        QCOMPARE(store.goals().first().image, std::optional(id + QStringLiteral(".png")));
        QCOMPARE(readFile(folder + u'/' + id + QStringLiteral(".png")), QByteArray("png-1"));

        // The source changes but the target name does not. QFile::copy refuses to overwrite, so
        // replacing takes more than a plain copy onto the old picture.
        writeFile(png, "png-2");
        store.setGoalImage(id, png); // same name: replaced in place
        QCOMPARE(readFile(folder + u'/' + id + QStringLiteral(".png")), QByteArray("png-2"));

        store.setGoalImage(id, jpg); // another name: the old picture goes
        QCOMPARE(store.goals().first().image, std::optional(id + QStringLiteral(".jpg")));
        QVERIFY(!QFile::exists(folder + u'/' + id + QStringLiteral(".png")));

        // Needed so that the pending check after the failed copy speaks for that call alone.
        store.flush();
        store.setGoalImage(id, f.home.root() + QStringLiteral("/in/missing.gif")); // a failed copy
        // A failed copy leaves the old name and the old file in place. Dropping the old picture
        // before the new one has arrived would break this.
        QCOMPARE(store.goals().first().image, std::optional(id + QStringLiteral(".jpg")));
        QVERIFY(QFile::exists(folder + u'/' + id + QStringLiteral(".jpg")));
        QVERIFY(!store.isSavePending());

        store.removeGoal(id);
        QVERIFY(store.goals().isEmpty());
        QVERIFY(!QFile::exists(folder + u'/' + id + QStringLiteral(".jpg")));
    }

    void removeGoalOfAnUnknownIdentifierStillSaves()
    {
        DayFixture f;
        TodayStore &store = f.open();
        QSignalSpy changes(&store, &TodayStore::goalsChanged);
        store.removeGoal(Json::newId());
        // No goal went away, so no signal is sent, yet the save is requested all the same.
        QCOMPARE(changes.count(), 0);
        QVERIFY(store.isSavePending());
    }

    // A stored picture name that reaches outside the vision folder is never used to delete a file.
    void removeGoalNeverDeletesOutsideTheVisionFolder()
    {
        DayFixture f;
        const QString outside = writeFile(f.home.root() + QStringLiteral("/precious.txt"), "keep");
        TodayGoal goal;
        goal.id = Json::newId();
        goal.title = QStringLiteral("x");
        goal.image = QStringLiteral("../../../../precious.txt");
        // The goal goes in through storage, since setGoalImage would give the picture a name of
        // its own.
        f.storeJson(QStringLiteral("todayGoals"), QJsonArray{goal.toJson()});
        TodayStore &store = f.open();
        // The folder must exist: on common Unix systems a path can't climb out of a missing folder
        // with "..", and the file would survive for that reason alone.
        QDir().mkpath(store.visionFolder());
        // Proves the premise that the stored name really leads to the outside file, so its
        // survival means something.
        QCOMPARE(QDir::cleanPath(QDir(store.visionFolder()).filePath(*goal.image)), QDir::cleanPath(outside));
        store.removeGoal(goal.id);
        QVERIFY(store.goals().isEmpty());
        QVERIFY(QFile::exists(outside));
    }

    void useStepTodayFillsTheFirstFreeTask()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.setTask(0, QStringLiteral("first"));
        // A text of blanks counts as a free slot, so the step lands here between two used ones.
        store.setTask(1, QStringLiteral(" \t"));
        store.setTask(2, QStringLiteral("third"));
        QVERIFY(store.useStepToday(QStringLiteral("step")));
        QCOMPARE(store.today().tasks.at(1).text, QStringLiteral("step"));
        // With all three slots filled the call reports false and has nowhere to put the text.
        QVERIFY(!store.useStepToday(QStringLiteral("more")));
    }

    // A slot ticked and then emptied keeps its tick while empty; a new text in it starts undone, so a step put
    // there never shows as finished. Editing a text that is already there keeps the tick.
    void aNewTextInAnEmptySlotStartsUndone()
    {
        DayFixture f;
        TodayStore &store = f.open();
        store.setTask(0, QStringLiteral("done already"));
        store.toggleTask(0);
        store.setTask(0, QString());
        QVERIFY(store.today().tasks.at(0).done);
        QVERIFY(store.useStepToday(QStringLiteral("step")));
        QCOMPARE(store.today().tasks.at(0), (TodayTask{QStringLiteral("step"), false}));

        store.toggleTask(1);
        store.setTask(1, QStringLiteral("typed"));
        QVERIFY(!store.today().tasks.at(1).done);
        // The slot now holds a text, so this tick belongs to it and must outlast the edit that
        // follows.
        store.toggleTask(1);
        store.setTask(1, QStringLiteral("typed again"));
        QVERIFY(store.today().tasks.at(1).done);
    }

    void material_data()
    {
        QTest::addColumn<TodayPeriod>("period");
        QTest::addColumn<QList<int>>("checkinDaysBack");
        QTest::addColumn<QList<std::optional<int>>>("zovoz");
        const std::optional<int> none;
        // A week has seven entries, oldest first, with today last. A day without a check-in is an
        // empty value and not a score of 0.
        QTest::newRow("week, only today")
            << TodayPeriod::Week << QList<int>{0} << QList<std::optional<int>>{none, none, none, none, none, none, 50};
        // A month is five groups of days, oldest first. The check-ins 29 and 25 days back share
        // the first group, and their average fills one entry.
        QTest::newRow("month, oldest week only")
            << TodayPeriod::Month << QList<int>{29, 25} << QList<std::optional<int>>{50, none, none, none, none};
        QTest::newRow("month, last two days")
            << TodayPeriod::Month << QList<int>{0, 1} << QList<std::optional<int>>{none, none, none, none, 50};
        // A day gives a single entry, even with a check-in stored for yesterday.
        QTest::newRow("day") << TodayPeriod::Day << QList<int>{0, 1} << QList<std::optional<int>>{50};
    }
    void material()
    {
        QFETCH(TodayPeriod, period);
        QFETCH(QList<int>, checkinDaysBack);
        QFETCH(QList<std::optional<int>>, zovoz);
        DayFixture f;
        QMap<QString, TodayDay> days;
        for (int back : checkinDaysBack) {
            TodayDay day;
            // A check-in that is present but holds no ratings still scores, with the middle value
            // 50.
            day.checkin = TodayDay::Checkin{};
            days.insert(TodayStore::dayKey(f.clock.now().addDays(-back)), day);
        }
        // The days must be stored before open(), as the store reads them there.
        f.storeDays(days);
        QCOMPARE(f.open().material(period).zovoz, zovoz);
    }

    void materialOfAYearAveragesThirtyDayGroups()
    {
        DayFixture f;
        QMap<QString, TodayDay> days;
        auto put = [&](int back, int closure) {
            TodayDay day;
            day.checkin = TodayDay::Checkin{{QStringLiteral("closure"), closure}};
            days.insert(TodayStore::dayKey(f.clock.now().addDays(-back)), day);
        };
        // The 365 days are cut into groups of 30 from the oldest on. That makes 13 groups, the
        // first covering days 364 to 335 back, and the newest 12 are kept.
        put(364, 5); // the oldest group, dropped
        // With closure as the sole rating, 1 scores 40, 4 scores 55 and 5 scores 60. The average
        // 47.5 is cut to 47, not rounded up.
        put(4, 1);   // the last group covers the newest 5 days: 40 and 55 → 47
        put(0, 4);
        // Five days back is the nearest day of the previous group, which covers days 34 to 5; one
        // day later would fall into the last group.
        put(5, 5); // the group before: 60
        f.storeDays(days);
        const auto zovoz = f.open().material(TodayPeriod::Year).zovoz;
        QCOMPARE(zovoz.size(), 12);
        QCOMPARE(zovoz.at(11), std::optional(47));
        QCOMPARE(zovoz.at(10), std::optional(60));
        QCOMPARE(zovoz.at(0), std::nullopt);
    }

    void materialGathersWinsAppreciationsAndRedirects()
    {
        DayFixture f;
        QMap<QString, TodayDay> days;
        for (int back = 0; back < 17; ++back) {
            TodayDay day;
            for (int i = 0; i < 3; ++i)
                day.tasks[i] = {QStringLiteral("d%1t%2").arg(back).arg(i), true};
            // One blank, one empty and one real text a day: the empty one is left out but the
            // blank one is kept, so 17 days give 34 appreciations.
            day.gratitude = {QStringLiteral(" "), QString(), QStringLiteral("thanks %1").arg(back)};
            day.redirectsChosen = 1;
            days.insert(TodayStore::dayKey(f.clock.now().addDays(-back)), day);
        }
        f.storeDays(days);
        TodayStore &store = f.open();
        const auto month = store.material(TodayPeriod::Month);
        QCOMPARE(month.wins.size(), 40); // 51 done tasks, the 40 most recent kept
        // Wins run from the oldest day to the newest and by slot within a day. Dropping the 11
        // oldest removes days 16, 15 and 14 and the first two tasks of day 13.
        QCOMPARE(month.wins.first(), QStringLiteral("d13t2"));
        QCOMPARE(month.wins.last(), QStringLiteral("d0t2"));
        QCOMPARE(month.appreciations.size(), 34);
        QCOMPARE(month.appreciations.first(), QStringLiteral(" "));
        QCOMPARE(month.redirects, 17);
    }

    void reviewIsFoundUnderTheCurrentPeriodKey()
    {
        DayFixture f;
        TodayStore &store = f.open();
        QCOMPARE(store.review(TodayPeriod::Month), std::nullopt);
        const TodayWeekReview review{QStringLiteral("w"), QStringLiteral("a"), QStringLiteral("f"), f.clock.now()};
        QSignalSpy changes(&store, &TodayStore::reviewsChanged);
        // The key has to match the month of the fixture's clock, June 2025, for review() to find
        // it. Moving that clock to another month means changing this key too.
        store.setReview(QStringLiteral("month:2025-06"), review);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(store.review(TodayPeriod::Month), std::optional(review));
        // The year is looked up under a key of its own, so the review of the month does not appear
        // there.
        QCOMPARE(store.review(TodayPeriod::Year), std::nullopt);
    }
};

VQ_TEST_GUILESS_MAIN(TestGoals)
#include "tst_goals.moc"
