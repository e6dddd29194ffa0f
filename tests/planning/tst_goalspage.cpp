/*
 * Exercises the goals page from its path geometry and texts up to the rendered QML. The rig joins
 * the page model to a store, a fake server, a scripted file panel and a recorder for the talk
 * request. Tests act through the page model and then read the store, or the map the model builds
 * for each card. Server replies arrive later through the event loop, so tests that break a goal
 * down poll for the result. The last test loads the real page, clicks it and takes snapshots.
 */
#include "GoalsPageModel.h"
#include "PlanPath.h"
#include "TestMain.h"

#include "../day/DayFixture.h"
#include "GoalPath.h"
#include "GoalPicture.h"
#include "PageViews.h"
#include "PlanClient.h"
#include "PlanningPages.h"
#include "SignedInServer.h"
#include "ViewSetting.h"

#include "AppModel.h"
#include "CalendarPermission.h"
#include "CalendarScheduler.h"
#include "FakeCalendarBackend.h"
#include "Scheduling.h"
#include "Appearance.h"
#include "QmlHarness.h"
#include "ScriptedOpenPanel.h"
#include "SteppedAnimations.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The goals page's model on a fake server, over a day store in memory; Friday 14 March 2025 at noon.
struct GoalsPageRig : SignedInServer
{
    // The store below is built from this clock, which comes from the base class and so exists
    // before any member here.
    GoalsPageRig() { clock.setNow(DayFixture::localTime(2025, 3, 14)); }

    // Must come before the store, whose initialiser asks it for the paths.
    TempHome home;
    EssenceLedger essence{defaults, clock};
    TodayStore today{defaults, clock, home.paths(), essence};
    PlanClient client{network, clock, consent, authoriser};
    AppModel model{defaults, server.url()};
    ScriptedOpenPanel panel;
    FakeCalendarBackend calendars;
    CalendarPermission access{defaults, alerts, calendars};
    CalendarScheduler scheduler{calendars, access, defaults};
    Scheduling scheduling{{scheduler, clock, u"en_US"_s}};
    // Declared before the page, whose callback appends to it. The callback captures this, so a rig
    // must stay where it was built and not be copied or moved.
    QList<QStringList> talks;
    GoalsPageModel page{{today, client, model, panel, scheduling,
                         [this](const QString &title, const QStringList &facts, const QString &ask) {
                             // One flat list for each request: the title, the question, and then
                             // the facts.
                             talks.append(QStringList{title, ask} + facts);
                         }}};

    // Adds a goal with its steps (done ones marked by a leading '+') and stored progress; returns its identifier.
    QString goal(const QString &title, double progress = 0, const std::optional<QStringList> &steps = std::nullopt,
                 const QString &why = {}, const QString &step = {})
    {
        // Adding takes only the texts, so the goal is read back from the end of the list as a
        // copy, completed, and stored again with updateGoal.
        today.addGoal(title, why, step);
        TodayStore::Goal goal = today.goals().last();
        // No value leaves the goal as never planned. An empty list is a different state: planned,
        // but without steps.
        if (steps) {
            goal.steps = QList<TodayStore::Step>();
            // For example "+Buy shoes" becomes the done step "Buy shoes", and "Run 10 km" an open
            // one.
            for (const QString &entry : *steps)
                goal.steps->append({entry.startsWith(u'+') ? entry.mid(1) : entry, entry.startsWith(u'+')});
        }
        goal.progress = progress;
        today.updateGoal(goal);
        return goal.id;
    }
    // Returns a copy of the card's values, so a test has to call it again after each change.
    QVariantMap card(int index) const { return page.goals().at(index).toMap(); }
    QStringList stepTitles(int index) const
    {
        QStringList titles;
        // A goal that was never planned and one with an empty list both give no titles here. Where
        // the difference matters, check whether steps has a value.
        for (const TodayStore::Step &step : today.goals().at(index).steps.value_or(QList<TodayStore::Step>()))
            titles.append(step.title);
        return titles;
    }
};

} // namespace

class TestGoalsPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The stations of a path 400 wide, the flag last.
    void pathGeometry_data()
    {
        // There is one point more than there are steps. They run from x = 18 to 18 before the
        // right edge, so three steps on a width of 400 lie 364 / 3 = 121.33 apart. The height is
        // 26 + 10 · sin(1.1 · i) for point i, which puts the first at 26.
        QTest::addColumn<int>("steps");
        QTest::addColumn<QList<QPointF>>("points");
        // With no step there is no distance to divide, and the flag stays at the left end.
        QTest::newRow("no step: the flag alone") << 0 << QList<QPointF>{{18, 26}};
        QTest::newRow("one step") << 1 << QList<QPointF>{{18, 26}, {382, 26 + 10 * std::sin(1.1)}};
        QTest::newRow("three steps") << 3
                                     << QList<QPointF>{{18, 26},
                                                       {139.333333, 26 + 10 * std::sin(1.1)},
                                                       {260.666667, 26 + 10 * std::sin(2.2)},
                                                       {382, 26 + 10 * std::sin(3.3)}};
    }
    void pathGeometry()
    {
        QFETCH(int, steps);
        QFETCH(QList<QPointF>, points);
        const QList<QPointF> drawn = GoalPath::points(steps, 400);
        // Compared before the loop, which indexes both lists by the same number.
        QCOMPARE(drawn.size(), points.size());
        for (qsizetype i = 0; i < points.size(); ++i) {
            // The tolerance is wider for x because the table rounds it to six decimals, while the
            // heights are computed from the full formula.
            QVERIFY2(std::abs(drawn.at(i).x() - points.at(i).x()) < 1e-4, qPrintable(QString::number(i)));
            QVERIFY2(std::abs(drawn.at(i).y() - points.at(i).y()) < 1e-9, qPrintable(QString::number(i)));
        }
        // Each title gets an equal share of the drawn width less 6, but at least 60. Three steps
        // on 400 give 364 / 4 - 6 = 85.
        QCOMPARE(GoalPath::titleWidth(steps, 400), std::max(364.0 / (steps + 1) - 6, 60.0));
        // Nine steps on 200 would leave 164 / 10 - 6 = 10.4, so the lower limit applies.
        QCOMPARE(GoalPath::titleWidth(9, 200), 60.0);
    }

    // The done line and the current station: done, open, done joins only the first two points.
    void pathStations_data()
    {
        QTest::addColumn<QStringList>("steps");
        // Counts the done steps from the start up to the first open one. The column after it is
        // the index of that open step.
        QTest::addColumn<int>("doneRun");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("flag");
        QTest::newRow("none done") << QStringList{u"a"_s, u"b"_s} << 0 << 0 << u"flag.fill"_s;
        QTest::newRow("two of three") << QStringList{u"+a"_s, u"+b"_s, u"c"_s} << 2 << 2 << u"flag.fill"_s;
        // The done c does not count, as the open b comes before it.
        QTest::newRow("done, open, done") << QStringList{u"+a"_s, u"b"_s, u"+c"_s} << 1 << 1 << u"flag.fill"_s;
        // With no open step left there is no current station, shown as -1, and the flag changes to
        // the checkered one.
        QTest::newRow("all done") << QStringList{u"+a"_s, u"+b"_s} << 2 << -1 << u"flag.checkered"_s;
    }
    void pathStations()
    {
        QFETCH(QStringList, steps);
        QFETCH(int, doneRun);
        QFETCH(int, current);
        QFETCH(QString, flag);
        GoalsPageRig rig;
        rig.goal(u"Run"_s, 0, steps);
        const QVariantMap card = rig.card(0);
        QCOMPARE(card.value(u"doneRun"_s).toInt(), doneRun);
        QCOMPARE(card.value(u"current"_s).toInt(), current);
        QCOMPARE(card.value(u"flagSymbol"_s).toString(), flag);
    }

    // The page's add controls and tiles by the number of goals.
    void controlsByCount_data()
    {
        // The sheet may be opened for up to two goals. The third uses up the last place.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("hasGoals");
        QTest::addColumn<bool>("canAdd");
        QTest::newRow("none: the empty state") << 0 << false << false;
        QTest::newRow("one") << 1 << true << true;
        QTest::newRow("two") << 2 << true << true;
        QTest::newRow("three: no way to add") << 3 << true << false;
    }
    void controlsByCount()
    {
        QFETCH(int, count);
        QFETCH(bool, hasGoals);
        QFETCH(bool, canAdd);
        GoalsPageRig rig;
        for (int n = 0; n < count; ++n)
            rig.goal(u"Goal %1"_s.arg(n));
        QCOMPARE(rig.page.hasGoals(), hasGoals);
        QCOMPARE(rig.page.canAdd(), canAdd);
        QCOMPARE(rig.page.goalsValue(), QString::number(count));
        // Called for every count, even where canAdd is false, to show that the limit holds without
        // the page's controls.
        rig.page.add(u"  Fourth  "_s, QString(), QString());
        // With three goals stored the call changes nothing.
        QCOMPARE(rig.today.goals().size(), std::min(count + 1, 3));
        // The title is stored exactly as typed, with its spaces.
        if (count < 3)
            QCOMPARE(rig.today.goals().last().title, u"  Fourth  "_s);
    }

    void titleReady_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ready");
        // Only spaces and tabs are ignored in deciding whether a title has content, so a lone line
        // break is enough.
        QTest::newRow("empty") << u""_s << false;
        QTest::newRow("spaces and tabs") << u" \t "_s << false;
        QTest::newRow("a line break counts") << u"\n"_s << true;
        QTest::newRow("surrounded") << u"  Run  "_s << true;
    }
    void titleReady()
    {
        QFETCH(QString, title);
        QFETCH(bool, ready);
        QCOMPARE(GoalsPageModel::titleReady(title), ready);
    }

    // The progress tile is cut toward zero; the steps tile counts every step of every goal.
    void tiles_data()
    {
        // The value stored with each goal. It counts only for goals without steps, since steps
        // replace it by the done share.
        QTest::addColumn<QList<double>>("progress");
        QTest::addColumn<QList<QStringList>>("steps");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("stepCount");
        // The mean of 0.5, 0.25 and 1 is 0.5833, shown as 58%.
        QTest::newRow("58.33") << QList<double>{0.5, 0.25, 1} << QList<QStringList>{{}, {}, {}} << u"58%"_s << u"0/0"_s;
        // Rounding would show 100% for a goal that is not finished.
        QTest::newRow("99.9") << QList<double>{0.999} << QList<QStringList>{{}} << u"99%"_s << u"0/0"_s;
        // The first goal is at 2 / 5 = 0.4 and the second at 0, so the mean is 20%.
        QTest::newRow("two of five and none")
            << QList<double>{0, 0} << QList<QStringList>{{u"+a"_s, u"+b"_s, u"c"_s, u"d"_s, u"e"_s}, {}} << u"20%"_s
            << u"2/5"_s;
        // The stored 0.2 gives way to one step of one done.
        QTest::newRow("all steps done counts as shown")
            << QList<double>{0.2} << QList<QStringList>{{u"+a"_s}} << u"100%"_s << u"1/1"_s;
    }
    void tiles()
    {
        QFETCH(QList<double>, progress);
        QFETCH(QList<QStringList>, steps);
        QFETCH(QString, percent);
        QFETCH(QString, stepCount);
        GoalsPageRig rig;
        // An empty list in the table stands for a goal that was never planned, so it is passed on
        // as no value.
        for (qsizetype n = 0; n < progress.size(); ++n)
            rig.goal(u"Goal"_s, progress.at(n),
                     steps.at(n).isEmpty() ? std::nullopt : std::optional<QStringList>(steps.at(n)));
        QCOMPARE(rig.page.progressValue(), percent);
        QCOMPARE(rig.page.stepsValue(), stepCount);
    }

    void talkFacts_data()
    {
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("today");
        QTest::addColumn<double>("progress");
        QTest::addColumn<std::optional<QStringList>>("steps");
        QTest::addColumn<QStringList>("facts");
        // Stored progress and steps agree here: 0.4, and 2 of 5. Why and Today each get a line
        // only if they hold text, as the rows below show.
        QTest::newRow("the example") << u"So my body keeps up"_s << u"Run 3 km"_s << 0.4
                                     << std::optional<QStringList>(
                                            QStringList{u"+a"_s, u"+b"_s, u"c"_s, u"d"_s, u"e"_s})
                                     << QStringList{u"Goal: Run a half marathon."_s, u"Why: So my body keeps up."_s,
                                                    u"Today: Run 3 km."_s, u"Progress: 40%. Steps: 2 of 5 done."_s};
        // 2 / 7 is 0.2857 and is cut to 28%. The empty list adds "0 of 0" but does not replace the
        // stored progress, as there is nothing to divide by.
        QTest::newRow("an empty step list")
            << QString() << QString() << 2.0 / 7 << std::optional<QStringList>(QStringList{})
            << QStringList{u"Goal: Run a half marathon."_s, u"Progress: 28%. Steps: 0 of 0 done."_s};
        // Without a list the progress line carries no count of steps at all.
        QTest::newRow("never planned") << QString() << u"Stretch"_s << 0.0 << std::optional<QStringList>()
                                       << QStringList{u"Goal: Run a half marathon."_s, u"Today: Stretch."_s,
                                                      u"Progress: 0%."_s};
    }
    void talkFacts()
    {
        QFETCH(QString, why);
        QFETCH(QString, today);
        QFETCH(double, progress);
        QFETCH(std::optional<QStringList>, steps);
        QFETCH(QStringList, facts);
        GoalsPageRig rig;
        const QString id = rig.goal(u"Run a half marathon"_s, progress, steps, why, today);
        rig.page.talk(id);
        // The question keeps its closing space, and the facts follow as entries of their own.
        QCOMPARE(rig.talks, (QList<QStringList>{QStringList{u"Goals"_s, u"Help me with this goal. "_s} + facts}));
        const QVariantMap card = rig.card(0);
        // The first letter of the reason is lowered to follow "Because". The literal is enough, as
        // only one row has a reason.
        if (!why.isEmpty())
            QCOMPARE(card.value(u"because"_s).toString(), u"Because so my body keeps up"_s);
        // What the schedule buttons put in the calendar.
        QCOMPARE(card.value(u"scheduleTitle"_s).toString(),
                 today.isEmpty() ? u"Run a half marathon"_s : u"Run a half marathon: "_s + today);
        // A goal without a reason still gets a note, which names where the event came from.
        QCOMPARE(card.value(u"scheduleNotes"_s).toString(),
                 why.isEmpty() ? u"From Ostrelle OS."_s : u"Why it matters: "_s + why);
        QCOMPARE(card.value(u"stepNotes"_s).toString(), u"Step toward: Run a half marathon"_s);
    }

    // A "steps" reply replaces the whole list; a failure keeps it and shows why; a reply without steps leaves an
    // empty list, which still reads as planned.
    void breakingDown_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        // No value means never planned, both here and in the next column. Entries use the leading
        // '+' for done.
        QTest::addColumn<std::optional<QStringList>>("before");
        QTest::addColumn<std::optional<QStringList>>("after");
        QTest::addColumn<bool>("failed");
        const QJsonObject five{{u"steps"_s, QJsonArray{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}}};
        QTest::newRow("first plan") << FakeHttpServer::Reply::json(200, five) << std::optional<QStringList>()
                                    << std::optional<QStringList>(QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s})
                                    << false;
        // Ticks are not carried over: "+old" disappears with the rest of the old list.
        QTest::newRow("re-plan replaces ticked ones")
            << FakeHttpServer::Reply::json(200, QJsonObject{{u"steps"_s, QJsonArray{u"new"_s}}})
            << std::optional<QStringList>(QStringList{u"+old"_s, u"open"_s})
            << std::optional<QStringList>(QStringList{u"new"_s}) << false;
        // The old step is dropped too, since the reply was accepted and simply holds no steps.
        QTest::newRow("no steps member") << FakeHttpServer::Reply::json(200, QJsonObject{})
                                         << std::optional<QStringList>(QStringList{u"old"_s})
                                         << std::optional<QStringList>(QStringList{}) << false;
        // Entries that are not texts are skipped, which here leaves none.
        QTest::newRow("objects instead of texts")
            << FakeHttpServer::Reply::json(200, QJsonObject{{u"steps"_s, QJsonArray{QJsonObject{}}}})
            << std::optional<QStringList>() << std::optional<QStringList>(QStringList{}) << false;
        QTest::newRow("server error keeps them")
            << FakeHttpServer::Reply::json(500, QJsonObject{}) << std::optional<QStringList>(QStringList{u"old"_s})
            << std::optional<QStringList>(QStringList{u"old"_s}) << true;
        // Status 200 alone is not success. The body must also parse, and otherwise a goal never
        // planned stays that way.
        QTest::newRow("not JSON keeps them") << FakeHttpServer::Reply::text(200, "<html>")
                                             << std::optional<QStringList>() << std::optional<QStringList>() << true;
    }
    void breakingDown()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(std::optional<QStringList>, before);
        QFETCH(std::optional<QStringList>, after);
        QFETCH(bool, failed);
        GoalsPageRig rig;
        // The reply has to be registered before the request is sent.
        rig.server.on("POST", planPath, reply);
        const QString id = rig.goal(u"Run"_s, 0.5, before, u"Health"_s);
        rig.page.breakDown(id);
        // The card turns busy inside the call itself, before the event loop runs, so this can be
        // checked without waiting.
        QVERIFY(rig.card(0).value(u"busy"_s).toBool());
        // Once busy is cleared the reply has been handled, so the checks below can read the store
        // directly.
        QTRY_VERIFY(!rig.card(0).value(u"busy"_s).toBool());
        // The whole body is compared: the blank "today" is sent as an empty text, and neither
        // progress nor earlier steps are sent.
        QCOMPARE(
            rig.server.requestsTo(planPath).last().json().toObject(),
            (QJsonObject{
                {u"mode"_s, u"steps"_s}, {u"goal"_s, u"Run"_s}, {u"why"_s, u"Health"_s}, {u"today"_s, QString()}}));
        const std::optional<QList<TodayStore::Step>> &steps = rig.today.goals().first().steps;
        QCOMPARE(steps.has_value(), after.has_value());
        if (after && !failed) {
            QCOMPARE(rig.stepTitles(0), *after);
            // New steps start open, also where the list they replace had a ticked one.
            QVERIFY(std::none_of(steps->cbegin(), steps->cend(), [](const TodayStore::Step &s) { return s.done; }));
            // The label depends on a list being there and not on its length, so the rows that end
            // with no steps show it as well.
            QCOMPARE(rig.card(0).value(u"stepsLabel"_s).toString(), u"Re-plan steps"_s);
        }
        if (failed && before)
            QCOMPARE(steps->first().title, u"old"_s);
        QCOMPARE(rig.card(0).value(u"error"_s).toString().isEmpty(), !failed);
        // Neither a new plan nor a failure changes the stored progress, even where steps take its
        // place on the card.
        QCOMPARE(rig.today.goals().first().progress, 0.5);
    }

    // A reply for a goal removed meanwhile stores nothing; one for a goal still there arrives after the page's card
    // state was dropped and still reaches the store.
    void replyOutlivesTheCard()
    {
        GoalsPageRig rig;
        // The delay leaves time to remove the first goal while both requests are still under way.
        rig.server.on("POST", planPath,
                      FakeHttpServer::Reply::json(200, QJsonObject{{u"steps"_s, QJsonArray{u"a"_s}}}).delayed(200));
        const QString gone = rig.goal(u"Gone"_s);
        const QString kept = rig.goal(u"Kept"_s);
        rig.page.breakDown(gone);
        rig.page.breakDown(kept);
        rig.page.remove(gone);
        // Both requests reach the server, so removing a goal does not stop the one already started
        // for it.
        QTRY_COMPARE(rig.server.count(planPath), 2);
        // After the removal the first goal in the list is the kept one.
        QTRY_VERIFY(rig.today.goals().first().steps.has_value());
        // The late reply must not bring the removed goal back.
        QCOMPARE(rig.today.goals().size(), 1);
        QCOMPARE(rig.stepTitles(0), QStringList{u"a"_s});
    }

    // "Today" fills the first blank slot of today's three things, and says when they are full.
    void stepIntoToday()
    {
        GoalsPageRig rig;
        const QString id = rig.goal(u"Run"_s, 0, QStringList{u"Run 3 km"_s});
        // Slots 0 and 1 are taken, which leaves slot 2 as the first blank one.
        rig.today.setTask(0, u"Mail"_s);
        rig.today.setTask(1, u"Call"_s);
        rig.page.useStepToday(id, 0);
        QCOMPARE(rig.today.today().tasks.at(2).text, u"Run 3 km"_s);
        QVERIFY(!rig.card(0).value(u"full"_s).toBool());
        // The step is already in slot 2, but the same call again finds no blank slot and raises
        // the flag on the card.
        rig.page.useStepToday(id, 0);
        QVERIFY(rig.card(0).value(u"full"_s).toBool());
        // An empty text frees the slot. The flag goes with the next use that succeeds.
        rig.today.setTask(0, QString());
        rig.page.useStepToday(id, 0);
        QVERIFY(!rig.card(0).value(u"full"_s).toBool());
    }

    // A picture shows only from a plain file name inside the vision folder.
    void pictureOnlyFromTheVisionFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("shown");
        // The name alone decides: this test puts no pic.png in the folder, yet the card gives its
        // path.
        QTest::newRow("plain name") << u"pic.png"_s << true;
        QTest::newRow("a path up") << u"../pic.png"_s << false;
        QTest::newRow("absolute") << u"/etc/passwd"_s << false;
        QTest::newRow("dot dot") << u".."_s << false;
    }
    void pictureOnlyFromTheVisionFolder()
    {
        QFETCH(QString, name);
        QFETCH(bool, shown);
        GoalsPageRig rig;
        rig.goal(u"Run"_s);
        TodayStore::Goal goal = rig.today.goals().first();
        // Set through the store and not through the panel, because a picked picture is named by
        // the store and could never have such a name.
        goal.image = name;
        rig.today.updateGoal(goal);
        const QString picture = rig.card(0).value(u"picture"_s).toString();
        QCOMPARE(!picture.isEmpty(), shown);
        if (shown)
            QCOMPARE(picture, rig.today.visionFolder() + u"/pic.png"_s);
    }

    // The part of a picture that fills the banner: the middle kept, the overflow cut.
    void pictureFilling_data()
    {
        QTest::addColumn<QSizeF>("picture");
        QTest::addColumn<QRectF>("part");
        // The banner is 500 by 200, a ratio of 2.5. A height of 100 therefore needs a width of
        // 250, and half of the remaining 750 is cut on each side, so x is 375.
        QTest::newRow("wider than the banner") << QSizeF(1000, 100) << QRectF(375, 0, 250, 100);
        // The full width of 500 needs a height of 200, with 150 cut above and below.
        QTest::newRow("taller than the banner") << QSizeF(500, 500) << QRectF(0, 150, 500, 200);
        // An empty size has no ratio to work with and gives an empty part.
        QTest::newRow("empty") << QSizeF() << QRectF();
    }
    void pictureFilling()
    {
        QFETCH(QSizeF, picture);
        QFETCH(QRectF, part);
        QCOMPARE(GoalPicture::filling(picture, {500, 200}), part);
    }

    // A file that does not read as a picture loads nothing, and the banner offers to add one.
    void unreadablePicture()
    {
        TempHome home;
        // The name ends in .png although the content is text, so a test of the extension alone
        // would be fooled.
        const QString path = home.paths().home() + u"/not-a-picture.png"_s;
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("plain text");
        // Closing writes out what is buffered, so the picture is read from the complete file.
        file.close();
        GoalPicture picture;
        picture.setPath(path);
        QVERIFY(!picture.loaded());
        picture.setPath(QString());
        QVERIFY(!picture.loaded());
    }

    void choosingAPicture()
    {
        GoalsPageRig rig;
        const QString id = rig.goal(u"Run"_s);
        // The capital extension shows that the stored name uses a lower-case one. The format is
        // passed by name when saving, so it does not depend on the extension.
        const QString chosen = rig.home.paths().home() + u"/chosen.PNG"_s;
        QImage(4, 4, QImage::Format_RGB32).save(chosen, "PNG");
        rig.panel.answer = chosen;
        rig.page.choosePicture(id);
        QCOMPARE(rig.panel.requests.size(), 1);
        QCOMPARE(rig.panel.requests.first().message, u"Choose a picture for \"Run\""_s);
        QVERIFY(rig.panel.requests.first().mimeTypes.contains(u"image/png"_s));
        // The goal keeps a plain file name built from its identifier, the form that a card accepts
        // as a picture.
        QCOMPARE(rig.today.goals().first().image, std::optional<QString>(id + u".png"_s));
        QVERIFY(QFile::exists(rig.today.visionFolder() + u"/"_s + id + u".png"_s));
        // No answer is a panel closed without a choice. The earlier picture must survive it.
        rig.panel.answer.reset();
        rig.page.choosePicture(id);
        QCOMPARE(rig.today.goals().first().image, std::optional<QString>(id + u".png"_s));
    }

    void renders_data()
    {
        // The number of goals, where -1 is the empty page with the sheet for a new goal opened on
        // it.
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("empty, dark") << 0 << true << u"standard"_s << u"en"_s;
        QTest::newRow("empty, light") << 0 << false << u"standard"_s << u"en"_s;
        QTest::newRow("three, dark") << 3 << true << u"standard"_s << u"en"_s;
        QTest::newRow("three, light") << 3 << false << u"standard"_s << u"en"_s;
        QTest::newRow("three, German, larger") << 3 << true << u"larger"_s << u"de"_s;
        QTest::newRow("new goal sheet") << -1 << true << u"standard"_s << u"en"_s;
    }
    void renders()
    {
        QFETCH(int, count);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        // Created before the rig and the page, so both are built after the text size and language
        // have been given.
        ViewSetting setting(textSize, language);
        GoalsPageRig rig;
        // The three goals cover different cards: one with some steps done, one never planned, and
        // one finished and with a picture.
        if (count == 3) {
            rig.goal(u"Run a half marathon"_s, 0.4,
                     QStringList{u"+Buy shoes"_s, u"+Run 5 km"_s, u"Run 10 km"_s, u"Run 15 km"_s},
                     u"So my body keeps up"_s, u"Run 3 km after work"_s);
            rig.goal(u"Write the book"_s, 0.1, std::nullopt, u"It has waited long enough"_s);
            const QString portuguese = rig.goal(u"Learn Portuguese"_s, 1, QStringList{u"+Lesson 1"_s, u"+Lesson 2"_s});
            // A picture for the third: a dusk gradient.
            QImage dusk(600, 300, QImage::Format_RGB32);
            const QString chosen = rig.home.paths().home() + u"/dusk.png"_s;
            QPainter paint(&dusk);
            QLinearGradient sky(0, 0, 0, 300);
            sky.setColorAt(0, QColor(40, 30, 80));
            sky.setColorAt(1, QColor(230, 150, 70));
            paint.fillRect(dusk.rect(), sky);
            // The painter must finish before the image is saved, as it is still active on it until
            // then.
            paint.end();
            QVERIFY(dusk.save(chosen));
            rig.today.setGoalImage(portuguese, chosen);
        }
        PageViews views;
        views.add(Page::Id::Goals, PlanningPages::goals(), rig.page);
        QmlHarness harness;
        SteppedAnimations animations;
        QObject *root =
            harness.loadPage(PlanningPages::goals().source, views.properties(int(Page::Id::Goals)), {980, 1500});
        // When loading fails, the collected QML warnings become the failure message.
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        // The clicks below go to the window, so it has to be on screen first.
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *page = harness.item(u"goalsPage"_s);
        if (count == -1) {
            QQuickItem *add = QmlHarness::visualItem(page, u"addFirstGoal"_s);
            // Mouse events take window coordinates, so the point inside the button is mapped to
            // the scene first.
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, add->mapToScene({10, 10}).toPoint());
            // The sheet may not exist yet on the first tries, so it is looked up before its
            // property is read.
            QTRY_VERIFY(harness.find(u"newGoalSheet"_s) &&
                        harness.find(u"newGoalSheet"_s)->property("opened").toBool());
        }
        if (count == 3) {
            // The first card's second station, clicked, ticks the step.
            QQuickItem *station = QmlHarness::visualItem(page, u"goalStation2"_s);
            // Stations count from 0, so this is the third step, "Run 10 km", the first one still
            // open. The click lands in the middle of its width, 11 below its top.
            QVERIFY(station);
            QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                              station->mapToScene({station->width() / 2, 11}).toPoint());
            QTRY_VERIFY(rig.today.goals().first().steps->at(2).done);
        }
        // Moves the animations on by a set 800 ms, so that the snapshot does not depend on how
        // fast the machine is.
        animations.step(std::chrono::milliseconds(800));
        // The file name holds all four columns, such as goals-3-dark-larger-de.png, so no row
        // overwrites the picture of another.
        QVERIFY(!harness
                     .snapshot(u"goals-%1-%2-%3-%4.png"_s.arg(count == -1 ? u"sheet"_s : QString::number(count),
                                                              dark ? u"dark"_s : u"light"_s, textSize, language))
                     .isNull());
        // Checked before unloading, so it covers loading, clicking and drawing but not the page
        // being taken down.
        VERIFY_NO_QML_WARNINGS(harness);
        harness.unload();
    }
};

// Needs the variant with a GUI, as the last test opens a window.
VQ_TEST_MAIN(TestGoalsPage)
#include "tst_goalspage.moc"
