/*
 * Checks the rank sheet and the level badge, two models that read the same essence total and
 * stored prestige. RankSheetRig writes both values into in-memory defaults, then builds the ledger
 * and the models on top, so a test picks a level by picking a total. From there the tests call the
 * models as a user would, by choosing a scene, ascending or opening the badge, and look at the
 * texts, the stored values and the signals. The scripted alert presenter supplies the answer to
 * the ascent question and records whether it was asked at all.
 */
#include "Ascendance.h"
#include "LevelBadgeModel.h"
#include "RankPresenter.h"
#include "RankSheetModel.h"
#include "TestMain.h"

#include "EssenceLedger.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "SceneSetting.h"
#include "ScriptedAlertPresenter.h"
#include "Theme.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Each persona has a name, a description and the level that opens it. The levels 10 and 20 return
// as the status texts newUser() expects.
const QList<RankPersona> personas{
    {u"Friend"_s, u"warm"_s, 1}, {u"Elder"_s, u"slow, deep, seen it all"_s, 10}, {u"Sage"_s, u"few words"_s, 20}};

// The rank sheet's and the badge's services over an essence total and a stored prestige (none: absent).
struct RankSheetRig
{
    // The values go into the defaults before the ledger and the models are built, so these find
    // them from the start. An absent prestige writes no key at all, which is a different case from
    // a stored 0.
    explicit RankSheetRig(qint64 total, std::optional<qint64> prestige = std::nullopt)
    {
        defaults.setReal(u"essenceDusa"_s, double(total));
        if (prestige)
            defaults.setInteger(Ascendance::prestigeKey, *prestige);
        essence = std::make_unique<EssenceLedger>(defaults, clock);
        sheet = std::make_unique<RankSheetModel>(RankSheetModel::Services{*essence, defaults, alerts, personas});
        badge = std::make_unique<LevelBadgeModel>(*essence, defaults, ranks);
    }

    // The order of the members matters: they are destroyed from the last to the first, so the
    // badge and the sheet go before the ledger they refer to, and the ledger before the defaults
    // and the clock.
    MemoryDefaults defaults;
    FakeClock clock;
    ScriptedAlertPresenter alerts;
    RankPresenter ranks;
    std::unique_ptr<EssenceLedger> essence;
    std::unique_ptr<RankSheetModel> sheet;
    std::unique_ptr<LevelBadgeModel> badge;
};

// An index past the end gives an empty map, so a list that is too short fails a comparison instead
// of crashing the test.
QVariantMap entryAt(const QVariantList &list, qsizetype index)
{
    return list.value(index).toMap();
}

// Collects one key from each entry in list order; an entry without the key adds an empty string,
// so the result keeps the length of the list.
QStringList field(const QVariantList &list, const QString &name)
{
    QStringList values;
    for (const QVariant &each : list)
        values.append(each.toMap().value(name).toString());
    return values;
}

} // namespace

class TestRankSheet : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A new user: level 1 of Seeker, only the first title and scene reached, the personas locked, no ascent.
    void newUser()
    {
        RankSheetRig rig(0);
        RankSheetModel &sheet = *rig.sheet;
        QCOMPARE(sheet.headline(), u"Level 1 · Seeker"_s);
        QCOMPARE(sheet.subline(), u"48 Essence to level 2. Earned only by what you do."_s);
        QCOMPARE(sheet.progress(), 0.0);

        const QVariantList titles = sheet.titles();
        QCOMPARE(titles.size(), 10);
        QCOMPARE(entryAt(titles, 0).value(u"title"_s).toString(), u"Seeker"_s);
        QCOMPARE(entryAt(titles, 0).value(u"level"_s).toString(), u"Level 1"_s);
        QCOMPARE(entryAt(titles, 9).value(u"title"_s).toString(), u"Mythic"_s);
        // Level 1 reaches the first title only, and that one is also the current one.
        for (qsizetype i = 0; i < titles.size(); ++i) {
            QCOMPARE(entryAt(titles, i).value(u"reached"_s).toBool(), i == 0);
            QCOMPARE(entryAt(titles, i).value(u"current"_s).toBool(), i == 0);
        }

        const QVariantList scenes = sheet.scenes();
        // The status shows "On" for the scene in use and the required level for a locked one.
        // Nothing is stored yet, so the starfield, open from level 1, is in use.
        QCOMPARE(field(scenes, u"status"_s), (QStringList{u"On"_s, u"Level 3"_s, u"Level 5"_s, u"Level 10"_s,
                                                          u"Level 20"_s, u"Level 35"_s, u"Level 50"_s}));
        QCOMPARE(entryAt(scenes, 0).value(u"help"_s).toString(), u"Use Starfield"_s);
        QCOMPARE(entryAt(scenes, 1).value(u"help"_s).toString(), u"Unlocks at level 3"_s);
        QVERIFY(entryAt(scenes, 0).value(u"selected"_s).toBool());
        QVERIFY(!entryAt(scenes, 1).value(u"unlocked"_s).toBool());

        // The persona of level 1 is not listed; the others wait for their levels.
        const QVariantList rows = sheet.personas();
        QCOMPARE(field(rows, u"text"_s), (QStringList{u"Elder · slow, deep, seen it all"_s, u"Sage · few words"_s}));
        QCOMPARE(field(rows, u"status"_s), (QStringList{u"Level 10"_s, u"Level 20"_s}));

        QCOMPARE(sheet.rankTitle(), u"Unascended"_s);
        QCOMPARE(sheet.rankLine(), u"At level 250 you can ascend, ten times, keeping your level."_s);
        QCOMPARE(sheet.rankSymbol(), u"—"_s);
        QVERIFY(!sheet.canAscend());
        QCOMPARE(sheet.ascendHelp(), u"Reach level 250 first"_s);
        const QVariantList ladder = sheet.ladder();
        QCOMPARE(ladder.size(), 10);
        for (const QVariant &rung : ladder)
            QVERIFY(!rung.toMap().value(u"reached"_s).toBool());
        QCOMPARE(entryAt(ladder, 0).value(u"help"_s).toString(), u"Bronze: Bronze emblem"_s);

        // Ascending is not open: no question is asked and nothing is stored.
        sheet.ascend();
        QVERIFY(rig.alerts.shown.isEmpty());
        QVERIFY(!rig.defaults.integer(Ascendance::prestigeKey));
    }

    // A scene is stored only once it is unlocked; the backdrop follows the stored name, the starfield for one no
    // scene has, whatever the level.
    void choosingAScene()
    {
        // Level 5 is just enough for the third scene, aurora, and too low for the fourth, which
        // needs level 10.
        RankSheetRig rig(Journey::floor(5));
        // The catalogue is set on the class, not on one object, so it would outlast this test; the
        // last line clears it again.
        SceneSetting::setCatalogue(&RankSheetModel::backdropFor);
        SceneSetting setting(&rig.defaults);
        QSignalSpy backdrop(&setting, &SceneSetting::sceneIDChanged);
        QSignalSpy sheet(rig.sheet.get(), &RankSheetModel::changed);

        rig.sheet->chooseScene(u"dusk"_s); // level 10
        rig.sheet->chooseScene(u"Dawn"_s); // no scene by that name
        // Both refused choices must leave the key unwritten, not merely keep the old backdrop.
        QVERIFY(!rig.defaults.text(u"scene"_s));
        QCOMPARE(backdrop.count(), 0);

        rig.sheet->chooseScene(u"aurora"_s);
        QCOMPARE(rig.defaults.text(u"scene"_s), std::optional(u"aurora"_s));
        QCOMPARE(backdrop.count(), 1);
        QCOMPARE(setting.sceneID(), u"aurora"_s);
        QVERIFY(sheet.count() >= 1);
        const QVariantList scenes = rig.sheet->scenes();
        // An open scene that is not in use has an empty status. Level 5 opens the first three, so
        // choosing aurora moves "On" from the first to the third.
        QCOMPARE(field(scenes, u"status"_s).mid(0, 3), (QStringList{QString(), QString(), u"On"_s}));
        QVERIFY(entryAt(scenes, 2).value(u"selected"_s).toBool());

        const BackdropScene aurora = SceneSetting::sceneFor(u"aurora"_s);
        QCOMPARE(aurora.top, QColor::fromRgbF(0.03f, 0.10f, 0.10f));
        QCOMPARE(aurora.glowA, QColor::fromRgbF(0.3f, 0.95f, 0.7f));
        const BackdropScene cosmos = SceneSetting::sceneFor(u"cosmos"_s);
        QCOMPARE(cosmos.glowB, Theme::colour(Theme::Colour::Violet, true));
        // A stored scene above the level still draws; an unknown name draws the starfield.
        QCOMPARE(SceneSetting::sceneFor(u"sanctum"_s).glowA, QColor(Qt::white));
        QCOMPARE(SceneSetting::sceneFor(u"Dawn"_s), SceneSetting::starfield());

        // An unknown stored name selects no cell.
        rig.defaults.setText(u"scene"_s, u"meadow"_s);
        // The name went straight into the defaults, since chooseScene() refuses names it does not
        // know, as it did with "Dawn". The cells must follow what is stored now.
        for (const QVariant &cell : rig.sheet->scenes())
            QVERIFY(!cell.toMap().value(u"selected"_s).toBool());
        SceneSetting::setCatalogue({});
    }

    // At the top the ascent is offered and asked for; "Ascend" raises the prestige by one, any other answer nothing.
    void ascending_data()
    {
        QTest::addColumn<std::optional<qint64>>("prestige");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("question");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("rankTitle");
        // The answer is the index of the button pressed: 0 is "Ascend", 1 another button, and -1
        // none. The question names the rank after the current one, so a stored 3, Gold, asks about
        // Platinum and stays 3 when the question is closed.
        QTest::newRow("first") << std::optional<qint64>() << 0 << u"Ascend to Bronze?"_s << qint64(1)
                               << u"Ascendance I · Bronze"_s;
        QTest::newRow("cancelled") << std::optional<qint64>() << 1 << u"Ascend to Bronze?"_s << qint64(0)
                                   << u"Unascended"_s;
        QTest::newRow("closed") << std::optional<qint64>(3) << -1 << u"Ascend to Platinum?"_s << qint64(3)
                                << u"Ascendance III · Gold"_s;
        QTest::newRow("last") << std::optional<qint64>(9) << 0 << u"Ascend to Transcendent?"_s << qint64(10)
                              << u"Ascendance X · Transcendent"_s;
        // A negative prestige counts as none: -4 leads to Bronze and stores 1, where simply adding
        // one would store -3.
        QTest::newRow("below zero") << std::optional<qint64>(-4) << 0 << u"Ascend to Bronze?"_s << qint64(1)
                                    << u"Ascendance I · Bronze"_s;
    }
    void ascending()
    {
        QFETCH(std::optional<qint64>, prestige);
        QFETCH(int, answer);
        RankSheetRig rig(Journey::floor(Journey::topLevel), prestige);
        QCOMPARE(rig.sheet->headline(), u"Level 250 · Mythic"_s);
        QCOMPARE(rig.sheet->subline(), u"The top level."_s);
        QCOMPARE(rig.sheet->progress(), 1.0);
        QVERIFY(rig.sheet->canAscend());
        QCOMPARE(rig.sheet->ascendHelp(), u"Cross to the next rank"_s);
        // The answer has to be queued before ascend(), which asks its question during the call.
        rig.alerts.answers = {answer};
        rig.sheet->ascend();
        QCOMPARE(rig.alerts.shown.size(), 1);
        QTEST(rig.alerts.shown.first().title, "question");
        QCOMPARE(rig.alerts.shown.first().text, u"You keep your level. Your emblem changes."_s);
        QCOMPARE(rig.alerts.shown.first().buttons.first(), u"Ascend"_s);
        // With nothing stored, a cancelled ascent still leaves no key, which is read as 0 here.
        QTEST(rig.defaults.integer(Ascendance::prestigeKey).value_or(0), "after");
        QTEST(rig.sheet->rankTitle(), "rankTitle");
        QFETCH(qint64, after);
        // Counts the reached rungs, each true adding 1. Their number must equal the prestige after
        // the answer, so a cancelled first ascent lights none.
        int lit = 0;
        for (const QVariant &rung : rig.sheet->ladder())
            lit += rung.toMap().value(u"reached"_s).toBool();
        QCOMPARE(lit, int(after));
        // The badge was built before the ascent, so this also shows that it picks up the new
        // prestige without being rebuilt.
        QCOMPARE(rig.badge->hasEmblem(), after > 0);
    }

    // Ten ascents close the ascent, read from the stored value as it stands: 10 and 15 alike.
    void ascentClosesAtTen_data()
    {
        QTest::addColumn<qint64>("prestige");
        // A stored value above ten is not written back as ten; it only reads as the tenth rank.
        // Both rows are at the top level, so the prestige alone closes the ascent.
        QTest::newRow("ten") << qint64(10);
        QTest::newRow("fifteen") << qint64(15);
    }
    void ascentClosesAtTen()
    {
        QFETCH(qint64, prestige);
        RankSheetRig rig(Journey::floor(Journey::topLevel), prestige);
        QVERIFY(!rig.sheet->canAscend());
        QCOMPARE(rig.sheet->ascendHelp(), u"Reach level 250 first"_s);
        QCOMPARE(rig.sheet->rankTitle(), u"Ascendance X · Transcendent"_s);
        QCOMPARE(rig.sheet->rankLine(), u"Max Ascendance: legendary status"_s);
        // Calling ascend() anyway must not even ask, so the rule holds in the model and not only
        // in a disabled button.
        rig.sheet->ascend();
        QVERIFY(rig.alerts.shown.isEmpty());
    }

    // The sheet and the badge follow the ledger live.
    void followsTheLedger()
    {
        // Level 2 starts at 48, so a total of 47 is one short and the ritual carries the user
        // across the border.
        RankSheetRig rig(47);
        QSignalSpy sheet(rig.sheet.get(), &RankSheetModel::changed);
        QSignalSpy badge(rig.badge.get(), &LevelBadgeModel::changed);
        QCOMPARE(rig.badge->levelText(), u"LV 1"_s);
        rig.essence->earn(EssenceKind::templeRitual, u"Temple ritual"_s);
        QVERIFY(rig.essence->total() >= 48);
        // One earning gives one signal from each model; a second would mean that a change is
        // announced twice.
        QCOMPARE(sheet.count(), 1);
        QCOMPARE(badge.count(), 1);
        // The expected level and progress are worked out from the new total, so the test does not
        // depend on how much a ritual earns, only on its being enough for level 2.
        const Journey::State state = Journey::state(rig.essence->total());
        QCOMPARE(rig.sheet->level(), state.level);
        QCOMPARE(rig.badge->levelText(), u"LV "_s + QString::number(state.level));
        QCOMPARE(rig.sheet->progress(), state.progress);
    }

    void badge_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("prestige");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("emblem"); // empty: none
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("help");
        QTest::newRow("new") << qint64(0) << qint64(0) << u"LV 1"_s << u"SEEKER"_s << QString() << 0.0
                             << u"Level 1 · Seeker. 48 Essence to level 2. Click for your rank."_s;
        // 120000 is exactly where level 100 begins, hence the progress of 0.0, and level 101
        // follows 2412 later, at 122412. The badge shows the title in capitals, while the help
        // keeps its normal spelling.
        QTest::newRow("100") << qint64(120'000) << qint64(0) << u"LV 100"_s << u"VELLMORA"_s << QString() << 0.0
                             << u"Level 100 · Vellmora. 2412 Essence to level 101. Click for your rank."_s;
        // At the top there is no next level to measure against, so the progress stays at 1.0 and
        // the help gives no amount.
        QTest::newRow("top") << qint64(800'000) << qint64(1) << u"LV 250"_s << u"MYTHIC"_s << u"⬡"_s << 1.0
                             << u"Level 250, the top. Click for your rank."_s;
        QTest::newRow("transcendent") << qint64(800'000) << qint64(10) << u"LV 250"_s << u"MYTHIC"_s << u"⟐"_s << 1.0
                                      << u"Level 250, the top. Click for your rank."_s;
    }
    void badge()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, prestige);
        QFETCH(QString, emblem);
        RankSheetRig rig(total, prestige);
        LevelBadgeModel &badge = *rig.badge;
        QTEST(badge.levelText(), "level");
        QTEST(badge.title(), "title");
        QCOMPARE(badge.hasEmblem(), !emblem.isEmpty());
        // Without an emblem only hasEmblem() is checked, as there is no sign or colour to compare.
        if (!emblem.isEmpty()) {
            QCOMPARE(badge.emblem(), emblem);
            QCOMPARE(badge.emblemColour(), Ascendance::rank(prestige).accent);
        }
        QTEST(badge.progress(), "progress");
        QTEST(badge.help(), "help");
        // The presenter must start closed, or the check after open() would prove nothing about the
        // badge.
        QVERIFY(!rig.ranks.open());
        badge.open();
        QVERIFY(rig.ranks.open());
    }
};

VQ_TEST_GUILESS_MAIN(TestRankSheet)
#include "tst_ranksheet.moc"
