#include "HomeOverlays.h"
#include "TestMain.h"

#include "Celebrations.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "InterfaceLanguage.h"
#include "Journey.h"
#include "KeptDays.h"
#include "Language.h"
#include "MemoryDefaults.h"
#include "RankPresenter.h"
#include "StatFacts.h"
#include "StatPresenter.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Keeps what the talk button hands over.
struct RecordingTalk : StatTalk
{
    QList<StatHandOver> handed;
    void talkThrough(const StatHandOver &handOver) override { handed.append(handOver); }
};

} // namespace

class TestHomeOverlays : public QObject
{
    Q_OBJECT

    struct HomeOverlaysRig
    {
        MemoryDefaults defaults;
        FakeClock clock;
        StatPresenter stats;
        RankPresenter ranks;
        Celebrations celebrations{defaults, clock};
        EssenceLedger essence{defaults, clock};
        TempHome home;
        TodayStore today{defaults, clock, home.paths(), essence};
        KeptDays keptDays{defaults, clock, today};
        StatFacts facts{today, keptDays, essence, clock};
        RecordingTalk talk;
        HomeOverlays overlays{{stats, ranks, celebrations, essence, facts, talk}};
    };

private Q_SLOTS:
    // A stat's stored name gives its kind only when spelt exactly; each kind names itself back, with its title and
    // whether its sheet offers a range of days.
    void statNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("ranges");
        QTest::newRow("zovoz") << u"zovoz"_s << true << u"Ridid"_s << true;
        QTest::newRow("essence") << u"essence"_s << true << u"Essence"_s << true;
        QTest::newRow("inner") << u"inner"_s << true << u"Inner world"_s << true;
        QTest::newRow("authenticity") << u"authenticity"_s << true << u"Authenticity"_s << true;
        QTest::newRow("streak") << u"streak"_s << true << u"Your streak"_s << false;
        QTest::newRow("momentum") << u"momentum"_s << true << u"Momentum"_s << false;
        QTest::newRow("capitalised") << u"Inner"_s << false << QString() << false;
        QTest::newRow("unknown") << u"balance"_s << false << QString() << false;
        QTest::newRow("empty") << QString() << false << QString() << false;
    }
    void statNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, known);
        QFETCH(QString, title);
        QFETCH(bool, ranges);
        const auto kind = HomeOverlays::kindNamed(name);
        QCOMPARE(kind.has_value(), known);

        HomeOverlaysRig rig;
        QSignalSpy changed(&rig.overlays, &HomeOverlays::statChanged);
        rig.overlays.showStat(name);
        QCOMPARE(rig.stats.kind(), kind);
        QCOMPARE(rig.overlays.stat(), known ? name : QString());
        QCOMPARE(rig.overlays.statTitle(), title);
        QCOMPARE(rig.overlays.statRanges(), ranges);
        QCOMPARE(changed.size(), known ? 1 : 0);
    }

    // Showing a stat while another is open replaces it; closing with none open changes nothing.
    void showReplacesAndCloseEnds()
    {
        HomeOverlaysRig rig;
        QSignalSpy changed(&rig.overlays, &HomeOverlays::statChanged);
        rig.overlays.closeStat();
        QCOMPARE(changed.size(), 0);
        rig.overlays.showStat(u"zovoz"_s);
        rig.overlays.showStat(u"streak"_s);
        QCOMPARE(rig.stats.kind(), StatPresenter::StatKind::Streak);
        QCOMPARE(rig.overlays.statTitle(), u"Your streak"_s);
        rig.overlays.closeStat();
        QCOMPARE(rig.stats.kind(), std::nullopt);
        QCOMPARE(rig.overlays.stat(), QString());
        QCOMPARE(changed.size(), 3);
        // A presenter raised by another part of the app shows here as well.
        rig.stats.setKind(StatPresenter::StatKind::Momentum);
        QCOMPARE(rig.overlays.stat(), u"momentum"_s);
    }

    // Every opening starts at 30 days; a choice lasts while the sheet is open, across a switch of stat, and only
    // the three offered ranges are taken.
    void rangeStartsAgainAtEachOpening()
    {
        HomeOverlaysRig rig;
        QCOMPARE(rig.overlays.range(), 30);
        QCOMPARE(HomeOverlays::rangeChoices(), (QVariantList{7, 30, 90}));
        rig.overlays.showStat(u"essence"_s);
        rig.overlays.setRange(12);
        QCOMPARE(rig.overlays.range(), 30);
        rig.overlays.setRange(7);
        QCOMPARE(rig.overlays.range(), 7);
        rig.overlays.showStat(u"inner"_s);
        QCOMPARE(rig.overlays.range(), 7);
        rig.overlays.closeStat();
        rig.overlays.showStat(u"inner"_s);
        QCOMPARE(rig.overlays.range(), 30);
    }

    void rankSheetFollowsItsPresenter()
    {
        HomeOverlaysRig rig;
        QSignalSpy changed(&rig.overlays, &HomeOverlays::rankOpenChanged);
        QVERIFY(!rig.overlays.rankOpen());
        rig.ranks.setOpen(true);
        QVERIFY(rig.overlays.rankOpen());
        rig.overlays.closeRank();
        QVERIFY(!rig.ranks.open());
        QCOMPARE(changed.size(), 2);
    }

    // The moment's texts come from the chosen language's table, filled with their figures.
    void momentsAreShownInTheChosenLanguage()
    {
        HomeOverlaysRig rig;
        const InterfaceLanguage german(rig.defaults, u"de"_s);
        rig.celebrations.dayClosed(74, 62);
        const QVariantMap moment = rig.overlays.moment();
        QCOMPARE(moment.value(u"title"_s).toString(), u"Dein Tag: 74"_s);
        QCOMPARE(moment.value(u"line"_s).toString(), u"12 über deinem üblichen Wert."_s);
    }

    // The moment shows as the announcer holds it, a tap sends it away at once, and its own timer, firing later,
    // leaves a newer moment alone.
    void momentFollowsTheAnnouncer()
    {
        HomeOverlaysRig rig;
        QSignalSpy changed(&rig.overlays, &HomeOverlays::momentChanged);
        QVERIFY(rig.overlays.moment().isEmpty());
        rig.celebrations.dayClosed(74, 62);
        QVariantMap moment = rig.overlays.moment();
        QCOMPARE(moment.value(u"title"_s).toString(), u"Your day: 74"_s);
        QCOMPARE(moment.value(u"line"_s).toString(), u"12 above your usual."_s);
        QCOMPARE(moment.value(u"big"_s).toBool(), true);
        QVERIFY(!moment.value(u"symbol"_s).toString().isEmpty());
        QVERIFY(!moment.value(u"id"_s).toString().isEmpty());
        rig.overlays.dismissMoment();
        QVERIFY(rig.overlays.moment().isEmpty());
        QCOMPARE(changed.size(), 2);
        rig.clock.advance(5s);
        QCOMPARE(changed.size(), 2);
    }

    // The talk button hands the open stat over with its English title and its facts over the chosen range, after
    // closing the sheet; with no sheet open it does nothing.
    void talkButtonHandsTheStatOver()
    {
        HomeOverlaysRig rig;
        rig.overlays.talkThroughStat();
        QVERIFY(rig.talk.handed.isEmpty());

        rig.today.checkIn({{u"stability"_s, 4}, {u"execution"_s, 3}});
        rig.overlays.showStat(u"zovoz"_s);
        rig.overlays.setRange(7);
        const QStringList facts = rig.facts.facts(StatPresenter::StatKind::Zovoz, 7);
        QVERIFY(facts.first().startsWith(u"Ridid over the last 7 days: 1 rated days"_s));
        QSignalSpy closed(&rig.overlays, &HomeOverlays::statChanged);
        rig.overlays.talkThroughStat();
        QCOMPARE(rig.overlays.stat(), QString());
        QCOMPARE(closed.size(), 1);
        QCOMPARE(rig.overlays.range(), HomeOverlays::initialRange);
        const StatHandOver expected{StatPresenter::StatKind::Zovoz, u"Ridid"_s, facts};
        QCOMPARE(rig.talk.handed.size(), 1);
        QVERIFY(rig.talk.handed.first() == expected);

        // The streak's title goes as it is, for the companion reads English.
        rig.overlays.showStat(u"streak"_s);
        rig.overlays.talkThroughStat();
        QCOMPARE(rig.talk.handed.last().title, u"Your streak"_s);
        QCOMPARE(rig.talk.handed.last().kind, StatPresenter::StatKind::Streak);
    }

    // The facts are plain sentences of what each stat shows now.
    void statFacts_data()
    {
        QTest::addColumn<QString>("stat");
        QTest::addColumn<bool>("filled");         // a questionnaire and a rating today
        QTest::addColumn<QList<int>>("checkIns"); // days back with the same check-in, a Ridid score of 56
        QTest::addColumn<QStringList>("facts");
        const QList<int> none;
        // Eight days ending today, after a run of two that broke.
        const QList<int> run{0, 1, 2, 3, 4, 5, 6, 7, 10, 11};
        QTest::newRow("zovoz, nothing yet")
            << u"zovoz"_s << false << none
            << QStringList{u"Ridid over the last 30 days: 0 rated days, average none (No read yet)."_s,
                           u"Today: not rated yet."_s};
        QTest::newRow("zovoz, rated days")
            << u"zovoz"_s << false << run
            << QStringList{u"Ridid over the last 30 days: 10 rated days, average 56 (Finding rhythm)."_s,
                           u"Today: 56."_s};
        QTest::newRow("essence, fresh") << u"essence"_s << false << none
                                        << QStringList{u"Essence 0, 100% balanced between human self (0) and higher "
                                                       "self (0)."_s};
        QTest::newRow("inner, none") << u"inner"_s << false << none << QStringList{u"No inner-world check yet."_s};
        QTest::newRow("inner") << u"inner"_s << true << none
                               << QStringList{u"Latest inner world (SPANE): positive 24/30, negative 6/30, "
                                              "balance 18."_s};
        QTest::newRow("authenticity, none")
            << u"authenticity"_s << false << none << QStringList{u"Authenticity today: not rated."_s};
        QTest::newRow("authenticity") << u"authenticity"_s << true << none
                                      << QStringList{u"Authenticity today: 4/5."_s};
        QTest::newRow("streak, none") << u"streak"_s << false << none
                                      << QStringList{u"Streak 0 days, best 0, 0 shields. Today still open."_s};
        QTest::newRow("streak") << u"streak"_s << false << run
                                << QStringList{u"Streak 8 days, best 8, 1 shields. Today kept."_s};
        QTest::newRow("momentum, none") << u"momentum"_s << false << none
                                        << QStringList{u"Daily: 0 of 1 days kept (0 before)."_s,
                                                       u"Weekly: 0 of 7 days kept (0 before)."_s,
                                                       u"Monthly: 0 of 30 days kept (0 before)."_s};
        QTest::newRow("momentum, a change of zero is signed")
            << u"momentum"_s << false << run
            << QStringList{u"Daily: 1 of 1 days kept (1 before), Ridid +0."_s,
                           u"Weekly: 7 of 7 days kept (3 before), Ridid +0."_s,
                           u"Monthly: 10 of 30 days kept (0 before), Ridid +0."_s};
    }

    void statFacts()
    {
        QFETCH(QString, stat);
        QFETCH(bool, filled);
        QFETCH(QList<int>, checkIns);
        HomeOverlaysRig rig;
        const QDateTime now = rig.clock.now();
        for (const int back : checkIns) {
            rig.clock.setNow(now.addDays(-back));
            rig.today.checkIn({{u"stability"_s, 4}, {u"execution"_s, 3}});
        }
        rig.clock.setNow(now);
        if (filled) {
            QMap<QString, int> answers;
            for (const QString &item : TodayStore::spanePositive())
                answers.insert(item, 4);
            for (const QString &item : TodayStore::spaneNegative())
                answers.insert(item, 1);
            rig.today.recordSpane(answers);
            rig.today.setAuthenticity(4);
        }
        QTEST(rig.facts.facts(*HomeOverlays::kindNamed(stat), 30), "facts");
    }

    // The essence total reaches the celebrations only while their layer is on screen: coming on screen catches up
    // with what was earned meanwhile, and a new total while shown celebrates a level rise at once, with its texts
    // filled in.
    void essenceFeedsTheCelebrationsWhileShown()
    {
        HomeOverlaysRig rig;
        const auto earnUntil = [&rig](int total) {
            // A day apart, so no credit is damped; the moment of the last one stays up.
            while (rig.essence.total() < total) {
                rig.clock.advance(24h);
                rig.essence.earn(EssenceLedger::Kind::osWisdomIntegrate, u"reflection"_s);
            }
        };
        // Nothing is looked at before the layer shows: the level is not even stored.
        earnUntil(1);
        QVERIFY(!rig.defaults.integer(u"journeyLevel"_s));

        // The first look stores the level the user already has, without a moment.
        rig.overlays.setCelebrationsShown(true);
        QCOMPARE(rig.defaults.integer(u"journeyLevel"_s), std::optional<qint64>(1));
        QVERIFY(rig.overlays.moment().isEmpty());

        earnUntil(48);
        const QVariantMap moment = rig.overlays.moment();
        QCOMPARE(moment.value(u"title"_s).toString(), u"Level 2"_s);
        QCOMPARE(moment.value(u"line"_s).toString(), u"Seeker, one level further."_s);
        QCOMPARE(moment.value(u"big"_s).toBool(), false);
        rig.overlays.dismissMoment();

        // Away from the screen nothing is celebrated; back on it, the rise shows once.
        rig.overlays.setCelebrationsShown(false);
        earnUntil(300);
        QVERIFY(rig.overlays.moment().isEmpty());
        QCOMPARE(rig.defaults.integer(u"journeyLevel"_s), std::optional<qint64>(2));
        rig.overlays.setCelebrationsShown(true);
        QCOMPARE(rig.overlays.moment().value(u"title"_s).toString(),
                 u"Level %1"_s.arg(Journey::level(rig.essence.total())));
        QCOMPARE(rig.overlays.moment().value(u"line"_s).toString(), u"You're an Explorer now."_s);
        QCOMPARE(rig.overlays.moment().value(u"big"_s).toBool(), true);
        rig.overlays.dismissMoment();
        rig.overlays.setCelebrationsShown(true);
        QVERIFY(rig.overlays.moment().isEmpty());
    }

    // The rays gather near the card, then fly out and fade: a big moment's reach further and are longer.
    void rays_data()
    {
        QTest::addColumn<bool>("burst");
        QTest::addColumn<bool>("big");
        QTest::addColumn<qreal>("length");
        QTest::addColumn<qreal>("distance");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("gathered") << false << false << 10.0 << 30.0 << 0.9;
        QTest::newRow("gathered, big") << false << true << 10.0 << 30.0 << 0.9;
        QTest::newRow("flung") << true << false << 80.0 << 90.0 << 0.0;
        QTest::newRow("flung, big") << true << true << 120.0 << 120.0 << 0.0;
    }
    void rays()
    {
        QFETCH(bool, burst);
        QFETCH(bool, big);
        QFETCH(qreal, length);
        QFETCH(qreal, distance);
        QFETCH(qreal, opacity);
        QCOMPARE(HomeOverlays::ray(burst, big), (HomeOverlays::Ray{length, distance, opacity}));
        const QVariantMap ray = HomeOverlays::rayOf(burst, big);
        QCOMPARE(ray.value(u"length"_s).toReal(), length);
        QCOMPARE(ray.value(u"distance"_s).toReal(), distance);
    }

    // The tile's tooltip names its caption with each word capitalised.
    void tipCaption_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tip");
        QTest::newRow("one word") << u"ESSENCE"_s << u"Essence"_s << u"See your Essence line"_s;
        QTest::newRow("the score") << u"ZOVOZ"_s << u"Zovoz"_s << u"See your Zovoz line"_s;
        QTest::newRow("two words") << u"INNER WORLD"_s << u"Inner World"_s << u"See your Inner World line"_s;
        QTest::newRow("mixed case") << u"bEST dAY"_s << u"Best Day"_s << u"See your Best Day line"_s;
        QTest::newRow("empty") << QString() << QString() << u"See your  line"_s;
    }
    void tipCaption()
    {
        QFETCH(QString, caption);
        QFETCH(QString, name);
        QFETCH(QString, tip);
        QCOMPARE(HomeOverlays::tipCaption(caption), name);
        QCOMPARE(HomeOverlays::statTip(caption), tip);
    }
};

VQ_TEST_GUILESS_MAIN(TestHomeOverlays)
#include "tst_homeoverlays.moc"
