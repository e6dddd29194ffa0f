/*
 * Checks the lookup tables and arithmetic behind the journey: which level, title and progress a
 * total of essence gives, how prestige maps to ranks and rises by ascending, and which level
 * unlocks a scene. Journey, Ascendance and Scene are called as plain functions, and only the
 * prestige cases need settings, held in memory. The rows sit on the edges, such as one below a
 * floor, the floor itself, negative input and values past the top, because that is where clamping
 * and rounding go wrong.
 */
#include "Ascendance.h"
#include "Journey.h"
#include "Scene.h"
#include "TestMain.h"

#include "MemoryDefaults.h"

#include <QTest>

using namespace Qt::StringLiterals;

// The journey's levels and floors, the ranks of ascending and the backdrop scenes.
class TestJourney : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The expected numbers fit a floor of 12 × level² from level 2 up, with level 1 starting at 0.
    // Progress is the part of the way from this floor to the next: 119,999 lies in level 99, from
    // 117,612 to 120,000, so it is 2,387 / 2,388.
    void state_data()
    {
        // The totals in the rows are wrapped in qint64() because Qt Test compares the type of a
        // cell with its column and aborts on a mismatch; a bare 48 would be an int.
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("progress");
        QTest::addColumn<qint64>("toNext");
        QTest::addColumn<bool>("isMax");
        QTest::newRow("nothing yet") << qint64(0) << 1 << u"Seeker"_s << 0.0 << qint64(48) << false;
        // Level and progress are clamped but the distance is not: from -20 it takes 48 + 20 = 68
        // to reach level 2.
        QTest::newRow("negative") << qint64(-20) << 1 << u"Seeker"_s << 0.0 << qint64(68) << false;
        // By the square rule alone, a total under 12 would be level 0; the lowest level is 1.
        QTest::newRow("just below 12") << qint64(11) << 1 << u"Seeker"_s << 11 / 48.0 << qint64(37) << false;
        QTest::newRow("47") << qint64(47) << 1 << u"Seeker"_s << 47 / 48.0 << qint64(1) << false;
        QTest::newRow("48") << qint64(48) << 2 << u"Seeker"_s << 0.0 << qint64(60) << false;
        QTest::newRow("explorer") << qint64(300) << 5 << u"Explorer"_s << 0.0 << qint64(132) << false;
        QTest::newRow("119,999") << qint64(119'999) << 99 << u"Mentor"_s << (119'999 - 117'612) / 2'388.0 << qint64(1)
                                 << false;
        QTest::newRow("120,000") << qint64(120'000) << 100 << u"Vellmora"_s << 0.0 << qint64(2'412) << false;
        QTest::newRow("749,999") << qint64(749'999) << 249 << u"Luminary"_s << 5'987 / 5'988.0 << qint64(1) << false;
        // Level 250 has no next floor to measure against, so progress is fixed at 1 and nothing is
        // left to gain.
        QTest::newRow("750,000") << qint64(750'000) << 250 << u"Mythic"_s << 1.0 << qint64(0) << true;
        // Nine billion does not fit in 32 bits, so this row also catches a total narrowed to int
        // on the way.
        QTest::newRow("far past the top") << qint64(9'000'000'000) << 250 << u"Mythic"_s << 1.0 << qint64(0) << true;
    }
    void state()
    {
        QFETCH(qint64, total);
        QFETCH(int, level);
        const Journey::State state = Journey::state(total);
        QCOMPARE(state.level, level);
        // The level can be asked for on its own or as part of the state; both ways must agree.
        QCOMPARE(Journey::level(total), level);
        QTEST(state.title, "title");
        // Qt Test compares doubles with a relative tolerance, which lets the fractions differ in
        // their last digits, but an expected 0.0 is met only by exactly zero.
        QTEST(state.progress, "progress");
        QTEST(state.toNext, "toNext");
        QTEST(state.isMax, "isMax");
        QVERIFY(state.progress >= 0 && state.progress <= 1);
    }

    // Levels outside 1 to 250 are clamped, not refused: -3 gives the floor of level 1 and 300 that
    // of level 250. Between them the square rule holds, as in 12 × 35² = 14,700.
    void floor_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<qint64>("floor");
        QTest::newRow("below 1") << -3 << qint64(0);
        QTest::newRow("0") << 0 << qint64(0);
        QTest::newRow("1") << 1 << qint64(0);
        QTest::newRow("2") << 2 << qint64(48);
        QTest::newRow("3") << 3 << qint64(108);
        QTest::newRow("35") << 35 << qint64(14'700);
        QTest::newRow("249") << 249 << qint64(744'012);
        QTest::newRow("250") << 250 << qint64(750'000);
        QTest::newRow("300 counts as 250") << 300 << qint64(750'000);
    }
    void floor()
    {
        QFETCH(int, level);
        QTEST(Journey::floor(level), "floor");
    }

    // Every floor is exactly where its level begins, and the ladder climbs from Seeker to Mythic.
    void floorsMeetLevels()
    {
        // Both sides of each border are checked, for level 3 that 108 gives 3 and 107 gives 2, so
        // a rounding slip at one level shows. The loop starts at 2 because level 1 has nothing
        // beneath it: a total of -1 is still level 1.
        for (int level = 2; level <= Journey::topLevel; ++level) {
            QCOMPARE(Journey::level(Journey::floor(level)), level);
            QCOMPARE(Journey::level(Journey::floor(level) - 1), level - 1);
        }
        const QList<Journey::Title> ladder = Journey::titles();
        QCOMPARE(ladder.size(), 10);
        QCOMPARE(ladder.first().title, u"Seeker"_s);
        QCOMPARE(ladder.last().minimumLevel, 250);
        // A rung's minimum level already carries its title. This also fails if two rungs overlap
        // or stand in an order that hides one of them.
        for (const Journey::Title &rung : ladder)
            QCOMPARE(Journey::title(rung.minimumLevel), rung.title);
    }

    // Prestige below 0 counts as unranked and above 10 as the tenth rank, while the numeral for
    // "no rank" is an empty string, not a zero.
    void ranks_data()
    {
        QTest::addColumn<qint64>("prestige");
        QTest::addColumn<QString>("roman");
        QTest::addColumn<QString>("label");
        QTest::newRow("negative") << qint64(-2) << QString() << u"Unranked"_s;
        QTest::newRow("none") << qint64(0) << QString() << u"Unranked"_s;
        QTest::newRow("first") << qint64(1) << u"I"_s << u"Bronze"_s;
        QTest::newRow("fourth") << qint64(4) << u"IV"_s << u"Platinum"_s;
        QTest::newRow("ninth") << qint64(9) << u"IX"_s << u"Mythic"_s;
        QTest::newRow("tenth") << qint64(10) << u"X"_s << u"Transcendent"_s;
        QTest::newRow("beyond") << qint64(15) << u"X"_s << u"Transcendent"_s;
    }
    void ranks()
    {
        QFETCH(qint64, prestige);
        QTEST(Ascendance::roman(prestige), "roman");
        QTEST(Ascendance::rank(prestige).label, "label");
        MemoryDefaults defaults;
        defaults.setInteger(Ascendance::prestigeKey, prestige);
        QTEST(Ascendance::rank(Ascendance::prestige(defaults)).label, "label");
        // storedPrestige() hands back the raw number, here even -2 or 15, although the rank
        // reached through prestige() above is that of a value within the range.
        QCOMPARE(Ascendance::storedPrestige(defaults), prestige);
    }

    // The stored value is brought into range as well as raised: -1 ends at 1, not 0, and 40 comes
    // down to 10. Ascending at 10 changes nothing.
    void ascend_data()
    {
        QTest::addColumn<std::optional<qint64>>("stored");
        QTest::addColumn<qint64>("after");
        QTest::newRow("absent") << std::optional<qint64>() << qint64(1);
        QTest::newRow("negative") << std::optional<qint64>(-1) << qint64(1);
        QTest::newRow("nine") << std::optional<qint64>(9) << qint64(10);
        QTest::newRow("ten stays") << std::optional<qint64>(10) << qint64(10);
        QTest::newRow("beyond") << std::optional<qint64>(40) << qint64(10);
    }
    void ascend()
    {
        QFETCH(std::optional<qint64>, stored);
        MemoryDefaults defaults;
        if (stored)
            defaults.setInteger(Ascendance::prestigeKey, *stored);
        Ascendance::ascend(defaults);
        // No row expects -99, so a key that was never written fails the comparison instead of
        // passing by chance.
        QTEST(defaults.integer(Ascendance::prestigeKey).value_or(-99), "after");
    }

    void rankTable()
    {
        const QList<Ascendance::Rank> &ranks = Ascendance::ranks();
        QCOMPARE(ranks.size(), 11);
        // Position and rank number must be the same, 0 for unranked up to 10, so that a prestige
        // can serve directly as an index.
        for (int i = 0; i < ranks.size(); ++i)
            QCOMPARE(ranks.at(i).rank, i);
        QCOMPARE(ranks.at(1).symbol, u"⬡"_s);
        // QColor's equality also looks at the colour model, so the same shade stored as HSV would
        // not match this RGB value.
        QCOMPARE(ranks.at(1).accent, QColor(0xB4, 0x53, 0x09));
        QCOMPARE(ranks.at(10).accent, QColor(Qt::white));
        QVERIFY(ranks.at(0).reward.isEmpty());
    }

    // Names are matched exactly, letter case included. In the unknown rows the name and level are
    // fillers, as the case returns before using them.
    void scenes_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("known");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minLevel");
        QTest::newRow("starfield") << u"starfield"_s << true << u"Starfield"_s << 1;
        QTest::newRow("dawn") << u"dawn"_s << true << u"Dawn"_s << 3;
        QTest::newRow("aurora") << u"aurora"_s << true << u"Aurora"_s << 5;
        QTest::newRow("dusk") << u"dusk"_s << true << u"Dusk"_s << 10;
        QTest::newRow("temple") << u"temple"_s << true << u"Temple"_s << 20;
        QTest::newRow("cosmos") << u"cosmos"_s << true << u"Cosmos"_s << 35;
        QTest::newRow("sanctum") << u"sanctum"_s << true << u"Sanctum"_s << 50;
        QTest::newRow("case matters") << u"Dawn"_s << false << QString() << 0;
        QTest::newRow("empty") << QString() << false << QString() << 0;
        QTest::newRow("unknown") << u"meadow"_s << false << QString() << 0;
    }
    void scenes()
    {
        QFETCH(QString, raw);
        QFETCH(bool, known);
        QFETCH(int, minLevel);
        const std::optional<Scene::Id> scene = Scene::named(raw);
        QCOMPARE(scene.has_value(), known);
        if (!scene)
            return;
        QCOMPARE(Scene::raw(*scene), raw);
        QTEST(Scene::name(*scene), "name");
        QCOMPARE(Scene::minLevel(*scene), minLevel);
        // The minimum level itself unlocks: dawn is locked at 2 and open at 3.
        QVERIFY(!Scene::unlocked(*scene, minLevel - 1));
        QVERIFY(Scene::unlocked(*scene, minLevel));
    }

    void sceneOrder()
    {
        QStringList order;
        for (const Scene::Id scene : Scene::all())
            order.append(Scene::raw(scene));
        // The order is also that of rising minimum levels, 1, 3, 5, 10, 20, 35 and 50, so a scene
        // added between these belongs at the place its level gives it.
        QCOMPARE(order, (QStringList{u"starfield"_s, u"dawn"_s, u"aurora"_s, u"dusk"_s, u"temple"_s, u"cosmos"_s,
                                     u"sanctum"_s}));
        QCOMPARE(Scene::look(Scene::Id::Dawn).top, QColor::fromRgbF(0.14f, 0.09f, 0.06f));
        QCOMPARE(Scene::look(Scene::Id::Cosmos).glowB.source, Scene::Colour::Source::Violet);
    }
};

VQ_TEST_GUILESS_MAIN(TestJourney)
#include "tst_journey.moc"
