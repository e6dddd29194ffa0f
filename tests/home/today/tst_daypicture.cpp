#include "DayPictureRig.h"

#include "Page.h"
#include "PopoverPlacement.h"

#include <QSignalSpy>
#include <QtTest>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const TodayDay::Checkin rated{{u"stability"_s, 4}, {u"execution"_s, 3}, {u"regulation"_s, 5}, {u"closure"_s, 2}};

// Everything but closing the day.
TodayDay allButClosed()
{
    TodayDay day;
    day.intention = u"Be kind"_s;
    day.amAnswers = QStringList{u"Rested"_s};
    day.checkin = rated;
    day.tasks = {{u"Call"_s, true}, {u"Write"_s, true}, {u"Walk"_s, true}};
    day.practices = QStringList{u"breathe"_s};
    day.pm = u"Good day"_s;
    return day;
}

TodayDay full()
{
    TodayDay day = allButClosed();
    day.outcome = u"kept"_s;
    return day;
}

QString homePage(const DayPictureRig &rig)
{
    return rig.defaults.text(Page::key).value_or(QString());
}

} // namespace

class TestDayPicture : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A station opens by its kind: the dawn or evening panel, the journal page, or its own popover.
    void opens_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("panel");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("openId");
        const int none = int(DayRhythm::Panel::None);
        QTest::newRow("intention") << u"intention"_s << int(DayRhythm::Panel::Dawn) << QString() << QString();
        QTest::newRow("morning") << u"am"_s << none << u"journal"_s << QString();
        QTest::newRow("check-in") << u"zovoz"_s << none << QString() << u"zovoz"_s;
        QTest::newRow("tasks") << u"tasks"_s << none << QString() << u"tasks"_s;
        QTest::newRow("practice") << u"practice"_s << none << QString() << u"practice"_s;
        QTest::newRow("evening") << u"pm"_s << none << u"journal"_s << QString();
        QTest::newRow("close") << u"close"_s << int(DayRhythm::Panel::Evening) << QString() << QString();
        QTest::newRow("unknown") << u"lunch"_s << none << QString() << QString();
    }
    void opens()
    {
        QFETCH(QString, id);
        QFETCH(int, panel);
        QFETCH(QString, page);
        QFETCH(QString, openId);
        TodayDay intended;
        intended.intention = u"Be kind"_s;
        DayPictureRig rig(DayPictureRig::local(12), {{DayPictureRig::todayKey(), intended}});
        rig.picture.open(id);
        QCOMPARE(int(rig.rhythm.panel()), panel);
        QCOMPARE(homePage(rig), page);
        QCOMPARE(rig.picture.openId(), openId);
        // The arc's one popover finds the open station and what it shows by them.
        const int index = rig.picture.openIndex();
        QCOMPARE(index >= 0 ? rig.picture.stationList().at(index).id : QString(), openId);
        QCOMPARE(rig.picture.openPopover(), index >= 0
                                                ? DayPictureModel::popover(rig.picture.stationList().at(index).opens)
                                                : DayPictureModel::Popover::None);
    }

    // A popover of 300 x 200 beside a face of 40 x 50 in a window's bounds of (8, 8) to (792, 592): under the face
    // with a gap of 12 for its arrow, over it where it does not fit below, on the roomier side where it fits on
    // neither, centred across the face and kept inside the bounds.
    void popoverPlace_data()
    {
        QTest::addColumn<QPointF>("face");
        QTest::addColumn<QSizeF>("popover");
        QTest::addColumn<QPointF>("placed");
        const QSizeF size(300, 200);
        QTest::newRow("below") << QPointF(380, 100) << size << QPointF(250, 162);
        QTest::newRow("below, just fits") << QPointF(380, 330) << size << QPointF(250, 392);
        QTest::newRow("above, one point short below") << QPointF(380, 331) << size << QPointF(250, 119);
        QTest::newRow("above, at the foot") << QPointF(380, 540) << size << QPointF(250, 328);
        QTest::newRow("near the left edge") << QPointF(20, 100) << size << QPointF(8, 162);
        QTest::newRow("near the right edge") << QPointF(760, 100) << size << QPointF(492, 162);
        QTest::newRow("fits neither, more room below") << QPointF(380, 200) << QSizeF(300, 500) << QPointF(250, 262);
        QTest::newRow("fits neither, more room above") << QPointF(380, 350) << QSizeF(300, 500) << QPointF(250, 8);
        QTest::newRow("wider than the window") << QPointF(380, 100) << QSizeF(900, 200) << QPointF(8, 162);
    }
    void popoverPlace()
    {
        QFETCH(QPointF, face);
        QFETCH(QSizeF, popover);
        QFETCH(QPointF, placed);
        const QRectF bounds(8, 8, 784, 584);
        QCOMPARE(PopoverPlacement::place(QRectF(face, QSizeF(40, 50)), popover, bounds), placed);
    }

    // The practice popover's two choices show their page and close it; the ring and chips open their stat sheets.
    void leads()
    {
        DayPictureRig rig(DayPictureRig::local(12));
        rig.picture.open(u"practice"_s);
        rig.picture.pray();
        QCOMPARE(homePage(rig), u"prayers"_s);
        QCOMPARE(rig.picture.openId(), QString());
        rig.picture.open(u"practice"_s);
        rig.picture.breathe();
        QCOMPARE(homePage(rig), u"breathe"_s);
        QCOMPARE(rig.picture.openId(), QString());
        rig.picture.showZovoz();
        QCOMPARE(rig.stats.kind(), StatPresenter::StatKind::Zovoz);
        rig.picture.showStreak();
        QCOMPARE(rig.stats.kind(), StatPresenter::StatKind::Streak);
        rig.picture.showEssence();
        QCOMPARE(rig.stats.kind(), StatPresenter::StatKind::Essence);
    }

    // The header names the station to do next and Start opens it; the dots and Start share one open popover.
    void header()
    {
        DayPictureRig rig(DayPictureRig::local(12));
        QCOMPARE(rig.picture.nextId(), u"zovoz"_s);
        QCOMPARE(rig.picture.title(), u"Next: Ridid"_s);
        QCOMPARE(rig.picture.line(), u"Rate how aligned you feel"_s);
        QCOMPARE(rig.picture.startSymbol(), u"circle.circle"_s);
        QCOMPARE(rig.picture.count(), u"· 0 OF 7"_s);
        rig.picture.open(u"tasks"_s);
        rig.picture.start();
        QCOMPARE(rig.picture.openId(), u"zovoz"_s);
        rig.picture.open(u"practice"_s);
        QCOMPARE(rig.picture.openId(), u"practice"_s);
        rig.picture.close();
        QCOMPARE(rig.picture.openId(), QString());

        DayPictureRig done(DayPictureRig::local(12), {{DayPictureRig::todayKey(), full()}});
        QVERIFY(!done.picture.hasNext());
        QCOMPARE(done.picture.title(), u"A full day."_s);
        QCOMPARE(done.picture.line(), u"Every part of today is done."_s);
        QCOMPARE(done.picture.count(), u"· 7 OF 7"_s);
        done.picture.start();
        QCOMPARE(done.picture.openId(), QString());
    }

    // Save needs every axis rated; each opening starts again from today's stored check-in.
    void checkin()
    {
        DayPictureRig rig(DayPictureRig::local(12));
        rig.picture.open(u"zovoz"_s);
        ZovozCardModel &draft = *rig.picture.checkin();
        for (int axis = 0; axis < 3; ++axis)
            draft.rate(axis, 3);
        QVERIFY(!draft.canSave());
        rig.picture.saveCheckin();
        QVERIFY(!rig.today.today().checkin);
        QCOMPARE(rig.picture.openId(), u"zovoz"_s);
        // Closed without saving, the ratings are dropped.
        rig.picture.close();
        rig.picture.open(u"zovoz"_s);
        QCOMPARE(draft.ratings(), QList<int>({0, 0, 0, 0}));
        for (int axis = 0; axis < 4; ++axis)
            draft.rate(axis, axis + 2);
        QVERIFY(draft.canSave());
        rig.picture.saveCheckin();
        QCOMPARE(rig.today.today().checkin->value(u"closure"_s), 5);
        QCOMPARE(rig.picture.openId(), QString());
        QVERIFY(rig.picture.stationList().at(2).done);
        QVERIFY(rig.picture.hasScore());
        // Opened again, the draft is the stored check-in, even after an abandoned edit.
        rig.picture.open(u"zovoz"_s);
        draft.rate(0, 1);
        rig.picture.open(u"tasks"_s);
        rig.picture.open(u"zovoz"_s);
        QCOMPARE(draft.ratings(), QList<int>({2, 3, 4, 5}));
    }

    // The popover's rows write only within today's list, padded to three, and a row without text cannot be ticked.
    void tasks_data()
    {
        QTest::addColumn<QList<TodayTask>>("stored");
        QTest::addColumn<QList<bool>>("tickable");
        QTest::addColumn<QList<TodayTask>>("after");
        QTest::newRow("one stored") << QList<TodayTask>{{u"Call"_s, false}} << QList<bool>{true, false, false}
                                    << QList<TodayTask>{{u"Call"_s, true}, {}, {u"Walk"_s, false}};
        QTest::newRow("none stored") << QList<TodayTask>{} << QList<bool>{false, false, false}
                                     << QList<TodayTask>{{}, {}, {u"Walk"_s, false}};
        QTest::newRow("five stored")
            << QList<TodayTask>{{u"Call"_s, false}, {}, {}, {u"Four"_s, false}, {u"Five"_s, true}}
            << QList<bool>{true, false, false}
            << QList<TodayTask>{{u"Call"_s, true}, {}, {u"Walk"_s, false}, {u"Four"_s, false}, {u"Five"_s, true}};
    }
    void tasks()
    {
        QFETCH(QList<TodayTask>, stored);
        QFETCH(QList<bool>, tickable);
        QFETCH(QList<TodayTask>, after);
        TodayDay day;
        day.tasks = stored;
        DayPictureRig rig(DayPictureRig::local(12), {{DayPictureRig::todayKey(), day}});
        QCOMPARE(rig.picture.taskTickable(), tickable);
        QCOMPARE(rig.picture.taskTexts().size(), 3);
        // Ticks: the first (written) toggles; the second (blank) and any row off the three do nothing.
        rig.picture.toggleTask(0);
        rig.picture.toggleTask(1);
        rig.picture.toggleTask(3);
        rig.picture.toggleTask(-1);
        rig.picture.editTask(2, u"Walk"_s);
        rig.picture.editTask(3, u"Over"_s);
        rig.picture.editTask(-1, u"Under"_s);
        if (stored.isEmpty())
            rig.picture.toggleTask(0);
        QCOMPARE(rig.today.today().tasks, after);
        QCOMPARE(rig.picture.taskTickable().at(2), true);
    }

    // "All done" turning true while shown raises the full-day moment once; a picture first drawn full, or a day
    // filled while the picture is hidden, raises nothing.
    void fullDay_data()
    {
        QTest::addColumn<bool>("startsFull");
        QTest::addColumn<bool>("shownWhileFilled");
        QTest::addColumn<int>("fullDays");
        QTest::newRow("filled while shown") << false << true << 1;
        QTest::newRow("first drawn full") << true << true << 0;
        QTest::newRow("filled while hidden") << false << false << 0;
    }
    void fullDay()
    {
        QFETCH(bool, startsFull);
        QFETCH(bool, shownWhileFilled);
        QFETCH(int, fullDays);
        DayPictureRig rig(DayPictureRig::local(21),
                          {{DayPictureRig::todayKey(), startsFull ? full() : allButClosed()}});
        rig.picture.setShown(shownWhileFilled);
        if (!startsFull)
            rig.today.closeDay(TodayOutcome::Kept, QString(), std::nullopt, QString());
        QVERIFY(DayStations::allDone(rig.picture.stationList()));
        rig.picture.setShown(true);
        QCOMPARE(rig.celebrations.current().has_value(), fullDays > 0);
        // Later changes of a full day raise nothing more.
        rig.today.setAlive(u"Music"_s);
        rig.clock.advance(60s);
        QCOMPARE(rig.defaults.integer(u"fullDays"_s).value_or(0), fullDays);
    }

    // While shown, "now" and the next station move on the clock's minute; hidden, no timer runs.
    void minute()
    {
        DayPictureRig rig(DayPictureRig::local(13, 59));
        const int idle = rig.clock.activeTimers();
        QCOMPARE(rig.picture.fraction(), 479.0 / 960);
        rig.picture.setShown(true);
        QCOMPARE(rig.clock.activeTimers(), idle + 1);
        QSignalSpy changed(&rig.picture, &DayPictureModel::changed);
        QSignalSpy moved(&rig.picture, &DayPictureModel::fractionChanged);
        QSignalSpy stations(&rig.picture, &DayPictureModel::stationsChanged);
        rig.clock.advance(60s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rig.picture.fraction(), 0.5);
        // "Now" moved and no station changed: the arc's dots are not rebound.
        QCOMPARE(moved.count(), 1);
        QCOMPARE(stations.count(), 0);
        // At 19:00 the missed stations fall behind: the evening journal is next.
        rig.clock.advance(5h);
        QCOMPARE(rig.picture.nextId(), u"pm"_s);
        QVERIFY(!stations.isEmpty());
        // A change that moves neither leaves the arc's shapes and dots alone.
        moved.clear();
        stations.clear();
        changed.clear();
        rig.essence.earn(EssenceKind::journalEntrySaved, u"Journal"_s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(moved.count(), 0);
        QCOMPARE(stations.count(), 0);
        rig.picture.open(u"tasks"_s);
        rig.picture.setShown(false);
        QCOMPARE(rig.clock.activeTimers(), idle);
        QCOMPARE(rig.picture.openId(), QString());
        changed.clear();
        rig.clock.advance(10min);
        QCOMPARE(changed.count(), 0);
    }

    // The side column's ring and chips.
    void side()
    {
        DayPictureRig rig(DayPictureRig::local(12));
        QVERIFY(!rig.picture.hasScore());
        QCOMPARE(rig.picture.ringTip(), u"Check in to see today's Ridid"_s);
        QCOMPARE(rig.picture.streak(), u"0"_s);
        QVERIFY(!rig.picture.streakLit());
        QCOMPARE(rig.picture.streakTip(), u"Day streak"_s);
        rig.today.checkIn(rated);
        QVERIFY(rig.picture.hasScore());
        QCOMPARE(rig.picture.score(), *rig.today.zovozScore(rig.today.today(), rig.clock.now()));
        QCOMPARE(rig.picture.ringTip(), u"See your Ridid line"_s);
        QCOMPARE(rig.picture.streak(), u"1"_s);
        QVERIFY(rig.picture.streakLit());
        QCOMPARE(rig.picture.streakTip(), u"Day streak, kept today"_s);
        QCOMPARE(rig.picture.essence(), QString::number(rig.essence.total()));
        QCOMPARE(rig.picture.essenceTip(), u"Essence, %1% balanced"_s.arg(rig.essence.balance()));
    }
};

QTEST_GUILESS_MAIN(TestDayPicture)
#include "tst_daypicture.moc"
