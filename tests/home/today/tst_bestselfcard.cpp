/*
 * Checks the best-self card: the scores, steps and lines its model derives from the stores, then
 * the drawn card and the breakdown that opens from its score. BestSelfRig is seeded with days, a
 * statement and pictures and holds the stores, the clock and the model, so a test seeds it,
 * changes a store or moves the clock, and reads the model again. Navigation is observed through
 * the rig's panel counters, its stat presenter and the page shown. The drawing tests load the card
 * into a QmlHarness, click items found by name and measure where the texts lie in the scene.
 */
#include "BestSelfCardModel.h"
#include "TestMain.h"

#include "BestSelfRig.h"
#include "CardViews.h"
#include "DayScore.h"
#include "TodayPageDay.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "Momentum.h"
#include "Page.h"
#include "QmlHarness.h"
#include "VisionFolder.h"

#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Seed = BestSelfRig::Seed;
using Steps = QList<BestSelfCardModel::Step>;
using Checkin = TodayDay::Checkin;

// Reduces the steps to their ids in order, so that one comparison covers both which steps are
// offered and how they are sorted.
QStringList stepIds(const Steps &steps)
{
    QStringList ids;
    for (const auto &step : steps)
        ids.append(step.id);
    return ids;
}

QList<int> stepPoints(const Steps &steps)
{
    QList<int> points;
    for (const auto &step : steps)
        points.append(step.points);
    return points;
}

// All three tasks carry a text, and the first done of them are ticked. The tasks part is worth 10
// points, so withTasksDone(1) earns 3.33 and scores 33 on a day with no habit due, where the
// habits' 30 count in full.
TodayDay withTasksDone(int done)
{
    TodayDay day;
    for (int i = 0; i < 3; ++i)
        day.tasks[i] = TodayTask{u"Task %1"_s.arg(i), i < done};
    return day;
}

// Every part of the day complete, with no habit due.
TodayDay fullDay()
{
    TodayDay day = withTasksDone(3);
    day.intention = u"Be patient"_s;
    day.outcome = u"kept"_s;
    day.checkin = allAt(4);
    day.amAnswers = QStringList{u"Steady"_s};
    day.pmAnswers = QStringList{u"A good day"_s};
    day.practices = QStringList{u"breathe"_s};
    return day;
}

// The id ends in the length of the file name modulo ten, so VISION-1.png with its 12 characters
// ends in 2, and names of equal length share an id. All pictures carry the same date, so which one
// counts as the newest is decided by the order of the list.
VisionStore::Item picture(const QString &file)
{
    return {u"6B1F4C0E-0000-4000-8000-00000000000%1"_s.arg(file.size() % 10), u"A calm home"_s, u"personal"_s, file,
            DayFixture::localTime(2026, 3, 1)};
}

// The texts under item that draw outside inner (a rectangle in the scene): past its sides or below it, as their
// words lie, so that a line that does not wrap counts with its full length.
QStringList textsOutside(QQuickItem *item, const QRectF &inner)
{
    // An item that is not visible ends the walk for its whole subtree, so hidden parts of the card
    // never count as lying outside.
    QStringList outside;
    if (!item || !item->isVisible())
        return outside;
    const QString text = item->property("text").toString();
    // The class is matched by its name because QQuickText has no public header. Items of other
    // classes are not measured themselves, but their children still are.
    if (item->inherits("QQuickText") && !text.isEmpty()) {
        // Takes the larger of the item's size and its content's size: a 100 px wide item with a
        // line of 140 px counts as 140 px wide.
        const QSizeF drawn(std::max(item->width(), item->property("contentWidth").toReal()),
                           std::max(item->height(), item->property("contentHeight").toReal()));
        const QRectF shown(item->mapToScene(QPointF(0, 0)), drawn);
        // The rectangle is grown by half a pixel on each side, so a text that lies exactly on the
        // edge is not reported because of rounding.
        if (!inner.adjusted(-0.5, -0.5, 0.5, 0.5).contains(shown))
            outside << text;
    }
    for (QQuickItem *child : item->childItems())
        outside << textsOutside(child, inner);
    return outside;
}

// The card, 820 px wide, on a backdrop of 860 × 420 in the harness's window.
QObject *loadBestSelfCard(QmlHarness &harness, BestSelfCardModel &model)
{
    // The model is handed over as an initial property, since the root declares it as required and
    // could not be created without it. The result is null when loading fails, so callers check it
    // before they use the window.
    return harness.loadText(R"(
        import QtQuick
        import VellmoraQuibra.Design
        import VellmoraQuibra.Home.Today
        Rectangle {
          required property BestSelfCardModel model
          width: 860
          height: 420
          color: Appearance.ink
          BestSelfCard { x: 20; y: 20; width: 820; viewModel: model }
        })",
                            {{u"model"_s, QVariant::fromValue(&model)}});
}

} // namespace

// Slots that end in _data fill the table for the slot of the same name. Each run builds its own
// rig, so stores, clock and panel counters start afresh for every row.
class TestBestSelfCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The open parts sorted by the points they would still add, largest first and stable among equals, at most three.
    void steps_data()
    {
        QTest::addColumn<TodayDay>("today");
        QTest::addColumn<int>("habits");
        QTest::addColumn<int>("habitsDone");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QList<int>>("points");
        // Intention, check-in and morning answers are worth 10 points each and all tie, so the
        // order is the one in which the model lists its parts. With no habit due the habits are
        // not an open part and take no place among the three.
        QTest::newRow("nothing done, no habits: the parts' own order")
            << TodayDay() << 0 << 0 << QStringList{u"intention"_s, u"zovoz"_s, u"am"_s} << QList<int>{10, 10, 10};
        QTest::newRow("nothing done, habits due")
            << TodayDay() << 3 << 0 << QStringList{u"habits"_s, u"intention"_s, u"zovoz"_s} << QList<int>{30, 10, 10};
        // The habits are worth 30 points in all. One of three done earns 10, which leaves 20,
        // still more than the 10 of any other part.
        QTest::newRow("one of three habits done")
            << TodayDay() << 3 << 1 << QStringList{u"habits"_s, u"intention"_s, u"zovoz"_s} << QList<int>{20, 10, 10};
        // One of four earns 7.5, which rounds to 8 and leaves 22. Rounding the open 22.5 itself
        // would give 23, so the row pins down that the earned points are rounded and then
        // subtracted.
        QTest::newRow("one of four habits: a half rounds away from zero")
            << TodayDay() << 4 << 1 << QStringList{u"habits"_s, u"intention"_s, u"zovoz"_s} << QList<int>{22, 10, 10};
        // Two of three leave 10 points, the same as the other parts. The stable sort keeps the
        // habits behind intention, check-in and morning, and the cut at three then drops them.
        QTest::newRow("two of three habits tie with the rest and keep their place")
            << TodayDay() << 3 << 2 << QStringList{u"intention"_s, u"zovoz"_s, u"am"_s} << QList<int>{10, 10, 10};
        TodayDay intended;
        intended.intention = u"Be patient"_s;
        intended.checkin = allAt(3);
        // Once an intention is set, "kept" becomes an open part and stands ahead of the morning
        // and evening answers. The check-in is done here, so it is missing from the list.
        QTest::newRow("intention set: closing the day is open")
            << intended << 0 << 0 << QStringList{u"kept"_s, u"am"_s, u"pm"_s} << QList<int>{10, 10, 10};
        TodayDay mostly = fullDay();
        mostly.tasks = withTasksDone(1).tasks;
        // One of three tasks earns 3.33 of the 10 points, rounded to 3, so 7 are still open. All
        // other parts are complete, which leaves a single step.
        QTest::newRow("only a task open, partly done") << mostly << 0 << 0 << QStringList{u"tasks"_s} << QList<int>{7};
        QTest::newRow("a full day has no steps") << fullDay() << 0 << 0 << QStringList() << QList<int>();
    }
    void steps()
    {
        QFETCH(TodayDay, today);
        QFETCH(int, habits);
        QFETCH(int, habitsDone);
        QFETCH(QStringList, ids);
        QFETCH(QList<int>, points);
        // A seeded day is given by how many days it lies before today, so 0 is today. The
        // statement and the pictures follow it and stay empty here.
        BestSelfRig rig(Seed{{{0, today}}, {}, {}});
        rig.addHabits(habits, habitsDone);
        const Steps steps = rig.model.stepList();
        QCOMPARE(stepIds(steps), ids);
        QCOMPARE(stepPoints(steps), points);
        const QVariantList rows = rig.model.steps();
        // The sizes are compared before the loop, because it reads ids and steps at the index of
        // each row.
        QCOMPARE(rows.size(), ids.size());
        for (int i = 0; i < rows.size(); ++i) {
            const QVariantMap row = rows.at(i).toMap();
            // The numbers shown on the tiles count from 1, while the list is indexed from 0.
            QCOMPARE(row.value(u"number"_s).toInt(), i + 1);
            QCOMPARE(row.value(u"symbol"_s).toString(), BestSelfCardModel::symbol(ids.at(i)));
            QCOMPARE(row.value(u"title"_s).toString(), steps.at(i).title);
        }
    }

    // Where each step leads, by its part: the two panels, the Ridid detail, or a page.
    void go_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("dawn");
        QTest::addColumn<int>("evening");
        QTest::addColumn<bool>("ridid");
        QTest::addColumn<std::optional<Page::Id>>("page");
        using Page::Id;
        // An empty value means that the step must not show a page at all, as opposed to showing
        // the Today page.
        const std::optional<Id> none;
        QTest::newRow("intention") << u"intention"_s << 1 << 0 << false << none;
        QTest::newRow("kept") << u"kept"_s << 0 << 1 << false << none;
        QTest::newRow("zovoz") << u"zovoz"_s << 0 << 0 << true << none;
        QTest::newRow("am") << u"am"_s << 0 << 0 << false << std::optional(Id::Journal);
        QTest::newRow("pm") << u"pm"_s << 0 << 0 << false << std::optional(Id::Journal);
        QTest::newRow("habits") << u"habits"_s << 0 << 0 << false << std::optional(Id::Habits);
        QTest::newRow("practice") << u"practice"_s << 0 << 0 << false << std::optional(Id::Prayers);
        QTest::newRow("tasks") << u"tasks"_s << 0 << 0 << false << std::optional(Id::Today);
        // An unknown id falls back to the Today page, the same one the tasks lead to.
        QTest::newRow("an id not in the table") << u"sleep"_s << 0 << 0 << false << std::optional(Id::Today);
    }
    void go()
    {
        QFETCH(QString, id);
        QFETCH(int, dawn);
        QFETCH(int, evening);
        QFETCH(bool, ridid);
        QFETCH(std::optional<Page::Id>, page);
        BestSelfRig rig;
        rig.model.go(id);
        // Both counters are compared in every row, so a step that opens the wrong panel, or a
        // panel besides its page, fails as well.
        QCOMPARE(rig.panels.dawn, dawn);
        QCOMPARE(rig.panels.evening, evening);
        // Without a stat on show the comparison is false, so one line covers both the row that
        // opens the detail and those that must not.
        QCOMPARE(rig.stats.kind() == StatPresenter::StatKind::Zovoz, ridid);
        QCOMPARE(shownPage(rig.day), page);
    }

    // A pressed tile leads where its own step does; an index past the tiles does nothing.
    void openStep()
    {
        BestSelfRig rig;
        // Two open habits are worth 30 points and come first, so the tiles are habits, intention
        // and zovoz: index 0 leads to the Habits page and index 1 to the dawn panel.
        rig.addHabits(2, 0);
        rig.model.openStep(0);
        QCOMPARE(shownPage(rig.day), std::optional(Page::Id::Habits));
        rig.model.openStep(1);
        QCOMPARE(rig.panels.dawn, 1);
        // With three tiles, 3 is the first index past the end and -1 lies before the start.
        // Neither may add to the one panel opened so far, nor open the detail that belongs to
        // index 2.
        rig.model.openStep(3);
        rig.model.openStep(-1);
        QCOMPARE(rig.panels.dawn + rig.panels.evening, 1);
        QVERIFY(!rig.stats.kind());
    }

    // The statement comes first, trimmed at both ends but with its inner line breaks kept. If it
    // is absent or blank, the first goal is trimmed, gets a lower-case first letter and follows
    // "Someone who can". With neither, the line is empty.
    void bestLine_data()
    {
        QTest::addColumn<std::optional<QString>>("statement");
        QTest::addColumn<QStringList>("goals");
        QTest::addColumn<QString>("line");
        const std::optional<QString> none;
        QTest::newRow("neither") << none << QStringList() << QString();
        // U+2028 is the Unicode line separator and counts as a blank like the other characters
        // here, so nothing is left after trimming.
        QTest::newRow("blanks and line breaks only")
            << std::optional(u" \n\r\n \u2028"_s) << QStringList() << QString();
        QTest::newRow("statement with surrounding blanks")
            << std::optional(u"  Calm and kind,\nall day \n"_s) << QStringList{u"Run a marathon"_s}
            << u"Calm and kind,\nall day"_s;
        QTest::newRow("first goal only") << none << QStringList{u"Learn Spanish"_s, u"Sail"_s}
                                         << u"Someone who can learn Spanish"_s;
        QTest::newRow("blank statement, trimmed goal")
            << std::optional(u"   "_s) << QStringList{u"  Run a marathon "_s} << u"Someone who can run a marathon"_s;
        // The goal starts with a plain E followed by the combining acute accent U+0301. Lowering
        // the letter must leave the accent in place right after it.
        QTest::newRow("a letter with its combining mark is one character")
            << none << QStringList{u"E\u0301crire un livre"_s} << u"Someone who can e\u0301crire un livre"_s;
    }
    void bestLine()
    {
        QFETCH(std::optional<QString>, statement);
        QFETCH(QStringList, goals);
        QFETCH(QString, line);
        BestSelfRig rig({{}, statement, {}});
        // The goals are added in the row's order, because only the first one can reach the line.
        for (const QString &goal : goals)
            rig.store.addGoal(goal, QString(), QString());
        QCOMPARE(rig.model.bestLine(), line);
        // The card counts as named exactly when there is a best line, whether it comes from the
        // statement or from a goal.
        QCOMPARE(rig.model.named(), !line.isEmpty());
        // The medallion opens the vision page once who the user wants to be is named, else the dharma page.
        QCOMPARE(rig.model.medallionHelp(),
                 line.isEmpty() ? u"Write who you want to be"_s : u"See who you're becoming"_s);
        rig.model.openMedallion();
        QCOMPARE(shownPage(rig.day), std::optional(line.isEmpty() ? Page::Id::Dharma : Page::Id::Vision));
    }

    // The line joins up to three parts with a middle dot: the feeling, the habits done of those
    // due, and the check-in's score with its phase. A part without data is left out, and only when
    // all are missing does the fallback text show.
    void nowLine_data()
    {
        QTest::addColumn<std::optional<QStringList>>("am");
        QTest::addColumn<int>("habits");
        QTest::addColumn<int>("done");
        QTest::addColumn<bool>("checkedIn");
        QTest::addColumn<QString>("line");
        const std::optional<QStringList> none;
        QTest::newRow("nothing logged") << none << 0 << 0 << false << u"Nothing logged yet today"_s;
        QTest::newRow("only habits due") << none << 3 << 0 << false << u"0 of 3 habits"_s;
        QTest::newRow("one habit due: no singular") << none << 1 << 0 << false << u"0 of 1 habits"_s;
        // Only the first morning answer is read as the feeling, so "More" does not appear. It must
        // match one of the offered choices exactly, including case, as the two rows after this one
        // show.
        QTest::newRow("an offered feeling")
            << std::optional(QStringList{u"Steady"_s, u"More"_s}) << 0 << 0 << false << u"Feeling steady"_s;
        QTest::newRow("a feeling typed freely adds nothing")
            << std::optional(QStringList{u"Great"_s}) << 0 << 0 << false << u"Nothing logged yet today"_s;
        QTest::newRow("a choice in another case adds nothing")
            << std::optional(QStringList{u"steady"_s}) << 2 << 1 << false << u"1 of 2 habits"_s;
        // The choice is lowered and put after the word "Feeling" as it stands, so a choice that
        // starts with that word repeats it. The two place markers are filled in by the test
        // itself.
        QTest::newRow("all three") << std::optional(QStringList{u"Feeling alive"_s}) << 5 << 2 << true
                                   << u"Feeling feeling alive · 2 of 5 habits · Ridid %1, %2"_s;
        QTest::newRow("only the check-in") << none << 0 << 0 << true << u"Ridid %1, %2"_s;
    }
    void nowLine()
    {
        QFETCH(std::optional<QStringList>, am);
        QFETCH(int, habits);
        QFETCH(int, done);
        QFETCH(bool, checkedIn);
        QFETCH(QString, line);
        TodayDay today;
        today.amAnswers = am;
        if (checkedIn)
            today.checkin = allAt(4);
        BestSelfRig rig(Seed{{{0, today}}, {}, {}});
        rig.addHabits(habits, done);
        // The score and phase are taken from the store at the rig's own time instead of being
        // written into the row. The markers are filled only when the store has a score, which the
        // rows without a check-in do not expect.
        if (const auto ridid = rig.store.zovozScore(rig.store.today(), rig.day.clock.now()))
            line = line.arg(*ridid).arg(Momentum::phase(ridid).toLower());
        QCOMPARE(rig.model.nowLine(), line);
    }

    // Today's score against the usual one: the points to go, the comparison, and where the usual stands on the road.
    void points_data()
    {
        QTest::addColumn<Seed>("seed");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("comparison");
        QTest::addColumn<QString>("usualHelp");
        // With no habit due a day's habits count in full: an empty day scores 30.
        TodayDay intended;
        // An intention adds 10 points to the 30 of an empty day, which makes 40, and the check-in
        // below adds another 10, which makes 50.
        intended.intention = u"Be patient"_s;
        TodayDay checked = intended;
        checked.checkin = allAt(3);
        QTest::newRow("no usual yet") << Seed{{{0, TodayDay()}}, {}, {}} << 30 << u"70 points to go"_s << QString()
                                      << QString();
        // Today scores 50 and the three earlier days 30 each. Their mean is 30, so today is 20
        // above it. The days need not be consecutive: day 3 has no record and does not pull the
        // mean down.
        QTest::newRow("above the usual") << Seed{{{0, checked}, {1, {}}, {2, {}}, {4, {}}}, {}, {}} << 50
                                         << u"50 points to go"_s << u"· 20 above your usual"_s << u"Your usual: 30"_s;
        QTest::newRow("below the usual") << Seed{{{0, {}}, {1, intended}, {3, intended}, {9, intended}}, {}, {}} << 30
                                         << u"70 points to go"_s << u"· 10 below your usual"_s << u"Your usual: 40"_s;
        // The earlier days earn 30, 33.33 and 33.33, a mean of 32.2 that shows as 32. Today's 33
        // is one point away, which still counts as being on the usual.
        QTest::newRow("within a point is on the usual")
            << Seed{{{0, withTasksDone(1)}, {1, {}}, {2, withTasksDone(1)}, {3, withTasksDone(1)}}, {}, {}} << 33
            << u"67 points to go"_s << u"· right on your usual"_s << u"Your usual: 32"_s;
        // At 100 there are no points to go, so another text takes the place of the count. No
        // earlier day is seeded, hence no comparison and no usual.
        QTest::newRow("a full day") << Seed{{{0, fullDay()}}, {}, {}} << 100 << u"A full day as your best self"_s
                                    << QString() << QString();
    }
    void points()
    {
        QFETCH(Seed, seed);
        QFETCH(int, score);
        QFETCH(QString, points);
        QFETCH(QString, comparison);
        QFETCH(QString, usualHelp);
        BestSelfRig rig(seed);
        QCOMPARE(rig.model.score(), score);
        QCOMPARE(rig.model.pointsText(), points);
        QCOMPARE(rig.model.comparison(), comparison);
        QCOMPARE(rig.model.usualHelp(), usualHelp);
        // The marker's flag and its help text have to agree: there is a usual exactly when the
        // help is not empty.
        QCOMPARE(rig.model.hasUsual(), !usualHelp.isEmpty());
    }

    // The usual score is kept for its day only: on the next day today's record counts in it.
    void usualFollowsTheDays()
    {
        TodayDay checked;
        checked.intention = u"Be patient"_s;
        checked.checkin = allAt(3);
        BestSelfRig rig(Seed{{{0, checked}, {1, {}}, {2, {}}, {4, {}}}, {}, {}});
        // Reading the value here, before the clock moves, lets the model keep it, so the second
        // reading shows whether it is renewed. Today's 50 is left out and the three earlier days
        // give 30.
        QCOMPARE(rig.model.usualHelp(), u"Your usual: 30"_s);
        rig.day.clock.setNow(rig.day.clock.now().addDays(1));
        // A day later the 50 counts too: 50, 30, 30 and 30 make 140, and a quarter of that is 35.
        QCOMPARE(rig.model.usualHelp(), u"Your usual: 35"_s);
    }

    // The medallion reads only a bare file name inside the vision folder, of the newest picture only.
    void medallionName_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("name");
        QTest::newRow("no pictures") << QStringList() << QString();
        QTest::newRow("a bare name") << QStringList{u"VISION-1.png"_s} << u"VISION-1.png"_s;
        QTest::newRow("the newest first") << QStringList{u"new.png"_s, u"old.png"_s} << u"new.png"_s;
        QTest::newRow("a path") << QStringList{u"sub/x.png"_s} << QString();
        QTest::newRow("an absolute path") << QStringList{u"/etc/passwd"_s} << QString();
        QTest::newRow("a parent") << QStringList{u"../x.png"_s} << QString();
        QTest::newRow("the parent itself") << QStringList{u".."_s} << QString();
        // When the newest picture is refused the result is empty, even though the next one has an
        // acceptable name.
        QTest::newRow("the newest refused, no fallback") << QStringList{u"../x.png"_s, u"old.png"_s} << QString();
    }
    void medallionName()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, name);
        QList<VisionStore::Item> items;
        for (const QString &file : files)
            items.append(picture(file));
        QCOMPARE(BestSelfCardModel::medallionName(items), name);
    }

    // A stored picture named by a path is never read, even when a picture lies at that path.
    void medallionRefusesAStoredPath()
    {
        // The rig is built before the image is written, because the path is made from the rig's
        // own folder.
        BestSelfRig rig({{}, {}, {picture(u"../outside.png"_s)}});
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(QDir().mkpath(rig.folder));
        // A readable picture really lies at the stored path, so the empty image below comes from
        // the refusal and not from a missing file.
        QVERIFY(image.save(rig.folder + u"/../outside.png"_s));
        QCOMPARE(rig.model.medallionName(), QString());
        QVERIFY(rig.model.images()->image(u"../outside.png"_s).isNull());
        // An image still being decoded would be null for now as well, so this rules out that the
        // file was taken up for reading.
        QVERIFY(!rig.model.images()->isDecoding(u"../outside.png"_s));
    }

    void followsTheStores()
    {
        BestSelfRig rig({{}, {}, {picture(u"first.png"_s)}});
        QCOMPARE(rig.model.medallionName(), u"first.png"_s);
        // The spy counts from here on and is never cleared, so the sizes below are running totals:
        // one signal for the values, a second for the statement.
        QSignalSpy changed(&rig.model, &BestSelfCardModel::changed);
        rig.you.setValues({u"Courage"_s, u"Kindness"_s});
        QCOMPARE(changed.size(), 1);
        QCOMPARE(rig.model.values(), u"COURAGE · KINDNESS"_s);
        rig.dharma.saveStatement(u"I keep my word"_s);
        QCOMPARE(changed.size(), 2);
        rig.addHabits(1, 1);
        // Adding a habit and marking it done may take more than one change to the stores, so only
        // a rise in the total is required, not an exact count.
        QVERIFY(changed.size() > 2);
        QCOMPARE(rig.model.nowLine(), u"1 of 1 habits"_s);
        rig.store.notePractice(u"prayer"_s);
        QVERIFY(!rig.model.stepList().contains(
            BestSelfCardModel::Step{u"practice"_s, u"Pray, breathe or do a reset"_s, 10}));
    }

    // Today's score and the usual one are read once and read again whenever what they stand on changes: the day
    // records, the habits, or the calendar day as the clock passes midnight. Each step is checked against a fresh
    // reading and to have moved, so a reading kept too long shows.
    void theScoreFollowsItsSources()
    {
        // The clock stands ten minutes before midnight. The three earlier days score 40, 40 and 37
        // and give a usual of 39, while today has no record yet and starts at 30.
        BestSelfRig rig({{{1, withTasksDone(3)}, {2, withTasksDone(3)}, {3, withTasksDone(2)}}, {}, {}},
                        DayFixture::localTime(2026, 3, 4, 23, 50));
        // Reads the same store and habits as the model but apart from it, so it gives the values
        // the model has to arrive at after each change.
        const DayScore fresh(rig.store, &rig.habits);
        const auto usualHelp = [&] {
            const std::optional<int> usual = fresh.usual(rig.store.now());
            return usual ? u"Your usual: %1"_s.arg(*usual) : QString();
        };
        const auto step = [&](const char *what, const std::function<void()> &change) {
            // Both values are read through the model before the change, so it holds readings that
            // the change has to make stale.
            const int before = rig.model.score();
            const QString usualBefore = rig.model.usualHelp();
            change();
            // Either value may move, since a change of today's record touches the score and a new
            // calendar day also moves the usual. A failed check returns only from the lambda, so
            // the later steps still run.
            QVERIFY2(rig.model.score() != before || rig.model.usualHelp() != usualBefore, what);
            QCOMPARE(rig.model.score(), fresh.score(rig.store.now()));
            QCOMPARE(rig.model.usualHelp(), usualHelp());
        };
        QCOMPARE(rig.model.score(), fresh.score(rig.store.now()));
        QCOMPARE(rig.model.usualHelp(), usualHelp());
        step("a task done", [&] {
            rig.store.setTask(0, u"Call Ana"_s);
            rig.store.toggleTask(0);
        });
        // A habit that is due and not done ends the rule that habits count in full, so the score
        // loses their 30 points.
        step("a habit due", [&] { rig.addHabits(1, 0); });
        // From 23:50 this leads to 00:10 on the next day: the day just ended joins the usual, and
        // a new day without a record becomes today.
        step("past midnight", [&] { rig.day.clock.advance(std::chrono::minutes(20)); });
    }

    void renders_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("named, dark") << u"named"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("named, light") << u"named"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("unnamed, dark") << u"unnamed"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("named, German, larger, dark") << u"named"_s << true << u"larger"_s << u"de"_s;
        QTest::newRow("unnamed, German, larger, light") << u"unnamed"_s << false << u"larger"_s << u"de"_s;
    }
    void renders()
    {
        QFETCH(QString, face);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        // Declared before the rig and the harness, so it is destroyed after them and lasts as long
        // as the texts are on show.
        ViewSetting setting(textSize, language);
        const bool named = face == u"named"_s;
        TodayDay today;
        today.amAnswers = QStringList{u"Steady"_s};
        today.checkin = allAt(4);
        TodayDay intended;
        intended.intention = u"Be patient"_s;
        // The three earlier days score 40, 37 and 40, which gives the card a usual score and so
        // the marker that is checked below.
        Seed seed{{{0, today}, {1, intended}, {2, withTasksDone(2)}, {3, intended}}, {}, {}};
        if (named) {
            seed.statement = u"Someone steady who keeps their word"_s;
            seed.pictures = {picture(u"medallion.png"_s)};
        }
        BestSelfRig rig(seed);
        // The file and the values are in place before the scene is loaded, so the card finds its
        // picture the first time it asks for it.
        if (named) {
            QImage image(64, 64, QImage::Format_RGB32);
            image.fill(QColor(70, 120, 160));
            QVERIFY(QDir().mkpath(rig.folder));
            QVERIFY(image.save(VisionFolder::path(rig.folder, u"medallion.png"_s)));
            rig.you.setValues({u"Courage"_s, u"Patience"_s, u"Truth"_s});
        }
        // One of four habits leaves 22 open points, more than any other part, so the habits are
        // sure to be on the first tile that is clicked later.
        rig.addHabits(4, 1);
        // Declared after the rig, so the harness goes first at the end, while the model handed to
        // the card still exists.
        QmlHarness harness;
        QObject *root = loadBestSelfCard(harness, rig.model);
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        const QString card = u"bestSelfCard"_s;
        // Exactly one of the two faces is visible, so each is checked in both the named and the
        // unnamed rows.
        QCOMPARE(CardViews::find(harness, card, u"unnamedRow"_s)->isVisible(), !named);
        QCOMPARE(CardViews::find(harness, card, u"bestLine"_s)->isVisible(), named);
        // The picture is not there at once, so the test waits for it; a snapshot taken too early
        // would lack it.
        if (named)
            QTRY_VERIFY(CardViews::find(harness, card, u"medallionPicture"_s)->property("ready").toBool());
        QCOMPARE(CardViews::find(harness, card, u"scoreNumber"_s)->property("text").toString(),
                 QString::number(rig.model.score()));
        QVERIFY(CardViews::find(harness, card, u"usualMarker"_s)->isVisible());
        // Tile names count from 0, so finding the third one shows that all three steps are drawn.
        QVERIFY(CardViews::find(harness, card, u"stepTile2"_s));
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"best-self-"_s + face, dark, textSize, language)).isNull());
        // The first step leads to its page; the score opens the breakdown.
        QCOMPARE(rig.model.stepList().first().id, u"habits"_s);
        QVERIFY(CardViews::click(harness, CardViews::find(harness, card, u"stepTile0"_s)));
        QTRY_COMPARE(shownPage(rig.day), std::optional(Page::Id::Habits));
        // Without a best line, "Write your dharma" opens the dharma page.
        if (!named) {
            QVERIFY(CardViews::click(harness, CardViews::find(harness, card, u"writeDharma"_s)));
            QTRY_COMPARE(shownPage(rig.day), std::optional(Page::Id::Dharma));
        }
        // The breakdown grows with its rows, below the card: the window makes room for it to show whole.
        qobject_cast<QQuickItem *>(root)->setHeight(760);
        harness.window()->resize(860, 760);
        QVERIFY(CardViews::click(harness, CardViews::find(harness, card, u"scoreButton"_s)));
        QObject *breakdown = harness.find<QObject>(u"breakdown"_s);
        // A popup reports opened only after its opening transition has ended, so the positions
        // measured below are the final ones.
        QTRY_VERIFY(breakdown->property("opened").toBool());
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"best-self-breakdown-"_s + face, dark, textSize, language))
                     .isNull());
        // Every row's title, hint and points stay inside the frame's padding, in every language and text size.
        auto *frame = breakdown->property("background").value<QQuickItem *>();
        // The background is the frame as drawn and the content item holds the rows. Both are read
        // from the popup, because they are not children of the card.
        auto *rows = breakdown->property("contentItem").value<QQuickItem *>();
        QVERIFY(frame && rows);
        const qreal padding = breakdown->property("padding").toReal();
        // The frame is shrunk by the padding on every side: one 400 px wide with a padding of 16
        // leaves 368 px for the texts.
        const QRectF inner =
            QRectF(frame->mapToScene(QPointF(0, 0)), frame->size()).adjusted(padding, padding, -padding, -padding);
        // Makes sure the rows exist. With none there would be no texts, and the search for texts
        // outside the frame would pass on nothing.
        QVERIFY(QmlHarness::visualItem(rows, u"part_habits"_s));
        const QStringList outside = textsOutside(rows, inner);
        QVERIFY2(outside.isEmpty(), qPrintable(u"past the frame: "_s + outside.join(u"; "_s)));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // In a window shorter than the breakdown, it stays inside the window and its rows scroll, so the last is reached.
    void breakdownFitsAShortWindow_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("dark") << true << u"standard"_s << u"en"_s;
        QTest::newRow("German, larger, light") << false << u"larger"_s << u"de"_s;
    }
    void breakdownFitsAShortWindow()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        TodayDay today;
        today.checkin = allAt(4);
        BestSelfRig rig(Seed{{{0, today}}, {}, {}});
        rig.addHabits(4, 1);
        QmlHarness harness;
        QObject *root = loadBestSelfCard(harness, rig.model);
        QVERIFY2(root, qPrintable(harness.warningText()));
        // The root and the window are shortened together, before the breakdown opens, so it is
        // laid out for the height of 360 from the start.
        qobject_cast<QQuickItem *>(root)->setHeight(360);
        harness.window()->resize(860, 360);
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QVERIFY(CardViews::click(harness, CardViews::find(harness, u"bestSelfCard"_s, u"scoreButton"_s)));
        QObject *breakdown = harness.find<QObject>(u"breakdown"_s);
        QTRY_VERIFY(breakdown->property("opened").toBool());
        auto *frame = breakdown->property("background").value<QQuickItem *>();
        QVERIFY(frame);
        const QRectF shown(frame->mapToScene(QPointF(0, 0)), frame->size());
        // The whole frame must lie within the 860 by 360 window. The message gives its position
        // and size, which a bare failure would not show.
        QVERIFY2(QRectF(0, 0, 860, 360).contains(shown),
                 qPrintable(u"the breakdown lies at %1, %2, %3 × %4"_s.arg(shown.x())
                                .arg(shown.y())
                                .arg(shown.width())
                                .arg(shown.height())));
        auto *rows = breakdown->property("contentItem").value<QQuickItem *>();
        auto *view = QmlHarness::visualItem(rows, u"scrollIfTallView"_s);
        // The view can be dragged only when its rows do not fit, so this also confirms that the
        // window is short enough for the case to arise.
        QVERIFY(view && view->property("interactive").toBool());
        QQuickItem *last = QmlHarness::visualItem(rows, u"part_tasks"_s);
        QVERIFY(last);
        const qreal padding = breakdown->property("padding").toReal();
        const QRectF inner = shown.adjusted(padding, padding, -padding, -padding);
        // The last row has to be out of sight first. Otherwise finding it inside after the scroll
        // would prove nothing.
        QVERIFY(!inner.contains(QRectF(last->mapToScene(QPointF(0, 0)), last->size())));
        // The content's height less the view's height is the furthest scroll position: 500 px of
        // rows in a view of 300 px end at 200.
        view->setProperty("contentY", view->property("contentHeight").toReal() - view->height());
        // The row moves only once the scene has taken over the new position, so the check is
        // repeated for a while, again with half a pixel allowed for rounding.
        QTRY_VERIFY(
            inner.adjusted(-0.5, -0.5, 0.5, 0.5).contains(QRectF(last->mapToScene(QPointF(0, 0)), last->size())));
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"best-self-breakdown-short"_s, dark, textSize, language))
                     .isNull());
        // Comes last, so that warnings raised by opening, scrolling or drawing the breakdown count
        // as well.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestBestSelfCard)
#include "tst_bestselfcard.moc"
