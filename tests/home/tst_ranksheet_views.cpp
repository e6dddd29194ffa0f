/*
 * Builds the rank sheet and the level badge as QML over one rig of stores, presenters and view
 * models, then checks what they draw and how they answer a click. The rig is seeded with an
 * essence total and a prestige. The sheet test opens the sheet through the rank presenter, steps
 * the animations until it is fully in, compares its header with the view model and clicks the last
 * scene. The badge test loads the badge in a small wrapper item and checks that a click opens the
 * same kind of presenter. Both take their cases from data rows and keep a picture per row.
 */
#include "Appearance.h"
#include "Ascendance.h"
#include "Celebrations.h"
#include "DesignSystem.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "HomeOverlays.h"
#include "InsightsViews.h"
#include "InterfaceLanguage.h"
#include "KeptDays.h"
#include "MemoryDefaults.h"
#include "NoTalk.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "TestMain.h"
#include "ViewSetting.h"
#include "RankPresenter.h"
#include "SceneSetting.h"
#include "ScriptedAlertPresenter.h"
#include "StatFacts.h"
#include "StatPresenter.h"
#include "SteppedAnimations.h"
#include "TempHome.h"
#include "TextSize.h"
#include "TodayStore.h"
#include "Vellmoras.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Copies name, note and minimum level of each Vellmoras persona into the type the sheet's services
// take.
QList<RankPersona> personas()
{
    QList<RankPersona> list;
    for (const Vellmoras::Persona &persona : Vellmoras::personas())
        list.append({persona.name, persona.note, persona.minLevel});
    return list;
}

// The rank sheet and the badge over an essence total and a stored prestige, with the home window's overlays.
struct RankSheetViewsRig
{
    RankSheetViewsRig(qint64 total, qint64 prestige)
    {
        // Stored before the ledger, the stores and the view models below are built, so they find
        // the values whether they read them at construction or later.
        defaults.setReal(u"essenceDusa"_s, double(total));
        defaults.setInteger(Ascendance::prestigeKey, prestige);
        // The order matters: each object is handed references to ones made above it, and
        // dereferencing a pointer that is still empty would be undefined.
        essence = std::make_unique<EssenceLedger>(defaults, clock);
        today = std::make_unique<TodayStore>(defaults, clock, home.paths(), *essence);
        keptDays = std::make_unique<KeptDays>(defaults, clock, *today);
        facts = std::make_unique<StatFacts>(*today, *keptDays, *essence, clock);
        overlays =
            std::make_unique<HomeOverlays>(HomeOverlays::Parts{stats, ranks, celebrations, *essence, *facts, talk});
        sheet = std::make_unique<RankSheetModel>(RankSheetModel::Services{*essence, defaults, alerts, personas()});
        badge = std::make_unique<LevelBadgeModel>(*essence, defaults, ranks);
        pages.setRankSheet(InsightsViews::rankSheet(), *sheet);
    }

    // Members are destroyed in reverse order, so the view models go first and the defaults and the
    // clock they refer to go last. The pointers are filled in the constructor body because the
    // defaults must be seeded first.
    MemoryDefaults defaults;
    FakeClock clock{QDateTime(QDate(2026, 3, 30), QTime(18, 0), Qt::LocalTime)};
    TempHome home;
    StatPresenter stats;
    RankPresenter ranks;
    Celebrations celebrations{defaults, clock};
    ScriptedAlertPresenter alerts;
    NoTalk talk;
    PageViews pages;
    std::unique_ptr<EssenceLedger> essence;
    std::unique_ptr<TodayStore> today;
    std::unique_ptr<KeptDays> keptDays;
    std::unique_ptr<StatFacts> facts;
    std::unique_ptr<HomeOverlays> overlays;
    std::unique_ptr<RankSheetModel> sheet;
    std::unique_ptr<LevelBadgeModel> badge;
};

// The current row's tag as part of a file name: "level 1 light" becomes "level-1-light". Distinct
// tags keep one row's picture from replacing another's.
QString tagName()
{
    return QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
}

} // namespace

// Qt Test runs each test slot once for every row its _data slot adds, and each run builds its own
// rig and harness.
class TestRankSheetViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The rank sheet with its body, as the home window builds it, draws without a QML warning at level 1 and at the
    // top; the pictures are kept for people to look at. A click on an unlocked scene chooses it, on a locked one
    // nothing.
    void sheet_data()
    {
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("prestige");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("level 1") << qint64(0) << qint64(0) << true << u"standard"_s << u"en"_s;
        QTest::newRow("level 1 light") << qint64(0) << qint64(0) << false << u"standard"_s << u"en"_s;
        QTest::newRow("level 12 German larger") << qint64(1800) << qint64(0) << true << u"larger"_s << u"de"_s;
        QTest::newRow("level 250") << qint64(800'000) << qint64(3) << true << u"standard"_s << u"en"_s;
        QTest::newRow("level 250 light German") << qint64(800'000) << qint64(10) << false << u"standard"_s << u"de"_s;
    }
    void sheet()
    {
        QFETCH(qint64, total);
        QFETCH(qint64, prestige);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        RankSheetViewsRig rig(total, prestige);
        // The sheet's own backdrop follows the stored scene, as the home window's do.
        SceneSetting::setCatalogue(&RankSheetModel::backdropFor);
        // Declared after the rig and before the harness, so it is destroyed before the defaults it
        // points to and after the QML that uses it.
        SceneSetting scene(&rig.defaults);

        QmlHarness harness;
        // Provided before the load, so that bindings evaluated while the view is being built
        // already find the scene.
        SceneSetting::provide(harness.engine(), scene);
        QObject *root = harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Home/RankLayer.qml"_s),
                                     {{u"overlays"_s, QVariant::fromValue<QObject *>(rig.overlays.get())},
                                      {u"pages"_s, QVariant::fromValue<QObject *>(&rig.pages)},
                                      {u"width"_s, 960},
                                      {u"height"_s, 1100}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        // Created before the sheet opens, so that the entrance is moved on by the steps below and
        // not by real time.
        SteppedAnimations time;
        rig.ranks.setOpen(true);
        QTRY_VERIFY(harness.root()->property("shown").toBool());
        // The sheet comes in fully before every picture.
        QQuickItem *card = QmlHarness::visualItem(harness.window()->contentItem(), u"rankSheet"_s);
        // At most 20 steps of 100 ms, two seconds of animation time. The loop ends early at full
        // opacity, and the comparison after it fails if the sheet never got there.
        for (int frame = 0; frame < 20 && card->opacity() < 1; ++frame) {
            time.step(std::chrono::milliseconds(100));
            QCoreApplication::processEvents();
        }
        QCOMPARE(card->opacity(), 1.0);
        QQuickItem *content = harness.window()->contentItem();
        QTRY_VERIFY(QmlHarness::visualItem(content, u"rankView"_s));

        // The header names where the user stands.
        QQuickItem *title = QmlHarness::visualItem(content, u"rankTitle"_s);
        QCOMPARE(title->property("text").toString(), rig.sheet->headline());
        QCOMPARE(QmlHarness::visualItem(content, u"rankSubline"_s)->property("text").toString(), rig.sheet->subline());
        QVERIFY(!harness.snapshot(u"ranksheet-"_s + tagName() + u".png"_s).isNull());

        // A click on the last scene: chosen only when it is unlocked.
        QList<QQuickItem *> cells;
        // The lambda takes itself as an argument because it cannot name itself while its own type
        // is being deduced. It walks the visual tree, parents before children, so cells are
        // gathered in tree order and the last one found is the last scene.
        const auto collect = [&cells](auto &&self, QQuickItem *item) -> void {
            if (item->objectName() == u"sceneCell"_s)
                cells.append(item);
            for (QQuickItem *child : item->childItems())
                self(self, child);
        };
        collect(collect, content);
        QCOMPARE(cells.size(), 7);
        QQuickItem *sanctum = cells.last();
        const QPointF centre = sanctum->mapToScene(QPointF(sanctum->width() / 2, sanctum->height() / 2));
        // 1100 is the height the layer was given. A cell whose bottom edge lies at or below it
        // cannot be clicked whole, so the click and its checks are left out for that row.
        if (sanctum->mapToScene(QPointF(0, sanctum->height())).y() < 1100) {
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
            const bool unlocked = total >= Journey::floor(50);
            // The rig stores no scene itself, so a value under this key can only come from the
            // click. With a locked scene the key must stay absent and the backdrop stay at the
            // starfield.
            QCOMPARE(rig.defaults.text(u"scene"_s).has_value(), unlocked);
            QTRY_COMPARE(QmlHarness::visualItem(content, u"rankBackdrop"_s)->property("sceneID").toString(),
                         unlocked ? u"sanctum"_s : u"starfield"_s);
            if (unlocked)
                QVERIFY(!harness.snapshot(u"ranksheet-"_s + tagName() + u"-sanctum.png"_s).isNull());
        }
        VERIFY_NO_QML_WARNINGS(harness);
        rig.overlays->closeRank();
        // The QML goes while the rig's objects, to which it holds plain pointers, still exist.
        harness.unload();
        // The catalogue is set on the class and not on the local scene, so it is emptied here to
        // keep it from reaching the next row.
        SceneSetting::setCatalogue({});
    }

    // The badge in its full form has the bar and in the compact one none; a click opens the rank sheet.
    void badge_data()
    {
        QTest::addColumn<bool>("compact");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<qint64>("prestige");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::newRow("full") << false << qint64(700) << qint64(0) << true << u"standard"_s;
        QTest::newRow("full light larger") << false << qint64(700) << qint64(0) << false << u"larger"_s;
        QTest::newRow("full ascended") << false << qint64(800'000) << qint64(4) << true << u"standard"_s;
        QTest::newRow("compact") << true << qint64(120'000) << qint64(0) << true << u"standard"_s;
    }
    void badge()
    {
        QFETCH(bool, compact);
        QFETCH(qint64, total);
        QFETCH(qint64, prestige);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        MemoryDefaults designDefaults;
        // The text size is stored before the design system is built over these defaults, which are
        // separate from the rig's.
        designDefaults.setText(TextSize::key, textSize);
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        RankSheetViewsRig rig(total, prestige);
        QmlHarness harness;
        // Required properties must be given at creation, so the wrapper declares them and passes
        // them to the badge through its parent.
        const QByteArray qml = "import QtQuick\nimport VellmoraQuibra.Design\nimport VellmoraQuibra.Insights\n"
                               "Item {\n width: 220; height: 60\n required property LevelBadgeModel model\n"
                               " required property bool compact\n SpaceBackdrop {}\n"
                               " LevelBadge { x: 16; y: 16; viewModel: parent.model; compact: parent.compact }\n}\n";
        QObject *root = harness.loadText(
            qml, {{u"model"_s, QVariant::fromValue<QObject *>(rig.badge.get())}, {u"compact"_s, compact}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        QQuickItem *bar = QmlHarness::visualItem(content, u"levelBadgeBar"_s);
        // The bar item exists in the compact form too and is merely hidden, so it must be found in
        // both before its visibility is compared.
        QVERIFY(bar);
        QCOMPARE(bar->isVisible(), !compact);
        QCOMPARE(QmlHarness::visualItem(content, u"levelBadgeEmblem"_s)->isVisible(), prestige > 0);
        // The full bar is 96 wide and its fill never narrower than 3: progress 0.5 gives 48, while
        // 0.01 would give 0.96 and is drawn as 3.
        if (!compact)
            QCOMPARE(QmlHarness::visualItem(content, u"levelBadgeFill"_s)->width(),
                     std::max(3.0, 96 * Journey::state(total).progress));
        QVERIFY(!harness.snapshot(u"levelbadge-"_s + tagName() + u".png"_s).isNull());

        QQuickItem *badge = QmlHarness::visualItem(content, u"levelBadge"_s);
        // Clicks 10 in from the left edge at half height, a point that does not depend on how wide
        // the badge is in either form.
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          badge->mapToScene(QPointF(10, badge->height() / 2)).toPoint());
        QVERIFY(rig.ranks.open());
        VERIFY_NO_QML_WARNINGS(harness);
        harness.unload();
    }
};

VQ_TEST_MAIN(TestRankSheetViews)
#include "tst_ranksheet_views.moc"
