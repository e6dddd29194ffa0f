#include "SettingsRig.h"
#include "TestMain.h"

#include "../../companion/ChatFixture.h"
#include "Appearance.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "MemoryImportModel.h"
#include "MemoryImportPanels.h"
#include "RecordingPasteboard.h"
#include "MemoryDefaults.h"
#include "InterfaceLanguage.h"
#include "QmlHarness.h"
#include "ViewSetting.h"
#include "RecordingBrowserOpener.h"
#include "PageViews.h"
#include "SettingsPages.h"
#include "SteppedAnimations.h"
#include "TextSize.h"
#include "Typography.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The settings page's companion side: the memory import panel over a store of its own.
struct CompanionRig : ChatRig
{
    CompanionRig()
    {
        open();
        memoryImport = std::make_unique<MemoryImportPanels>(
            MemoryImportPanels::Services{*store, browser, pasteboard, [this] { ++chimes; }});
    }
    RecordingBrowserOpener browser;
    RecordingPasteboard pasteboard;
    int chimes = 0;
    std::unique_ptr<MemoryImportPanels> memoryImport; // over the store, once it is open
};

// The item with the name in the visual tree under root: delegates of repeaters are found there.
QQuickItem *findItem(QQuickItem *root, const QString &objectName)
{
    if (!root)
        return nullptr;
    if (root->objectName() == objectName)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, objectName))
            return found;
    }
    return nullptr;
}

// Scrolls the page so that the row of the section is near the top, or as far as the page goes.
void scrollTo(QQuickItem &scroller, QQuickItem &row)
{
    QQuickItem *content = scroller.property("contentItem").value<QQuickItem *>();
    const double y = row.mapToItem(content, QPointF(0, 0)).y() - 16;
    const double end = std::max(0.0, scroller.property("contentHeight").toDouble() - scroller.height());
    scroller.setProperty("contentY", std::clamp(y, 0.0, end));
}

} // namespace

class TestSettingsRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Typography::registerFonts(); }

    // Every section opens without a QML warning and with every text shown whole; the page is drawn scrolled to a
    // few of them, for a person to look at, in both appearances, at two text sizes and in a language of long words.
    void everySectionLoads_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");

        QTest::newRow("dark") << true << u"standard"_s << u"en"_s;
        QTest::newRow("light") << false << u"standard"_s << u"en"_s;
        QTest::newRow("dark, larger") << true << u"larger"_s << u"en"_s;
        QTest::newRow("light, larger") << false << u"larger"_s << u"en"_s;
        QTest::newRow("dark, larger, German") << true << u"larger"_s << u"de"_s;
    }
    void everySectionLoads()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);

        const ViewSetting setting(textSize, language);
        SettingsRig rig;
        rig.model.setSignedIn(true);
        rig.model.setAccountEmail(u"ada@example.org"_s);
        rig.model.setScreenRecording(true);
        rig.model.setSpeech(true);
        rig.model.setCalendar(false);
        rig.model.setDeniedBrowsers({u"firefox-esr.desktop"_s});
        rig.model.setServerOK(true);
        rig.rhythm.setDawnOn(true);
        rig.rhythm.setEveningOn(true);
        rig.settings.setMemoryCount(4);
        rig.settings.setNotification(u"dawn"_s, true);
        rig.essencePoints = 300;
        rig.defaults.setDate(PhoneSync::syncedAtKey, rig.clock.now().addSecs(-5 * 60));
        CompanionRig companion;

        // Built as the home window builds it: the page's view with its one view model, from the page registry.
        SettingsPageParts parts({rig.model, rig.settings, rig.privacy, rig.day, rig.persona, rig.about,
                                 *companion.memoryImport, rig.sync, rig.figures});
        PageViews views;
        views.add(Page::Id::Settings, SettingsPages::page(), parts);
        QmlHarness harness;
        QObject *root =
            harness.loadPage(SettingsPages::page().source, views.properties(int(Page::Id::Settings)), {760, 980});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *page = harness.item(u"settingsPage"_s);
        QVERIFY(page);
        auto *scroller = page->property("scroller").value<QQuickItem *>();
        QVERIFY(scroller);
        SteppedAnimations time;

        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',');
        QVERIFY(!harness.snapshot(u"settings-"_s + tag + u"-top.png"_s).isNull());

        const QStringList pictured{u"account"_s, u"vellmora"_s, u"memoryImport"_s, u"day"_s,
                                   u"sync"_s,    u"privacy"_s,  u"permissions"_s,  u"about"_s};
        for (const QString &id : rig.settings.sectionIds()) {
            rig.settings.setOpen(id);
            QTRY_VERIFY2(findItem(page, u"detail_"_s + id) &&
                             findItem(page, u"detail_"_s + id)->property("status").toInt() == 1 /* Loader.Ready */,
                         qPrintable(id));
            QVERIFY2(findItem(page, u"detail_"_s + id)->height() > 0, qPrintable(id));
            const QStringList cut = QmlHarness::cutTexts(page);
            QVERIFY2(cut.isEmpty(), qPrintable(id + u": "_s + cut.join(u"; "_s)));
            if (id == u"memoryImport"_s) {
                // The panel pictured on its second step; reopened below, it starts over.
                auto *panel = findItem(page, u"memoryImport"_s)->property("panelModel").value<MemoryImportModel *>();
                QVERIFY(panel);
                panel->choose(u"claude"_s);
                QCOMPARE(panel->stage(), MemoryImportModel::Stage::Asking);
            }
            if (!pictured.contains(id))
                continue;
            time.step(std::chrono::milliseconds(400));
            // A drawn frame lays the opened section out, so the page knows its new height.
            harness.window()->grabWindow();
            scrollTo(*scroller, *findItem(page, u"row_"_s + id));
            QVERIFY(!harness.snapshot(u"settings-"_s + tag + u'-' + id + u".png"_s).isNull());
        }
        // Opening one section closes the one before.
        int open = 0;
        for (const QString &id : rig.settings.sectionIds())
            open += findItem(page, u"detail_"_s + id)->property("active").toBool() ? 1 : 0;
        QCOMPARE(open, 1);
        rig.settings.setOpen(u"memoryImport"_s);
        QTRY_VERIFY(findItem(page, u"memoryImport"_s));
        auto *panel = findItem(page, u"memoryImport"_s)->property("panelModel").value<MemoryImportModel *>();
        QVERIFY(panel);
        QCOMPARE(panel->stage(), MemoryImportModel::Stage::Choosing);

        // "Choose Vellmora" shows the figure sheet over the page, at the stored figure; Esc's button closes it.
        rig.settings.setOpen(u"vellmora"_s);
        QTRY_VERIFY(findItem(page, u"chooseVellmora"_s));
        QVERIFY(QMetaObject::invokeMethod(findItem(page, u"chooseVellmora"_s), "clicked"));
        QTRY_VERIFY(findItem(page, u"vellmoraPicker"_s) && findItem(page, u"vellmoraPicker"_s)->isVisible());
        QCOMPARE(findItem(page, u"figurePosition"_s)->property("text").toString(),
                 language == u"en"_s ? u"1 of 14"_s : u"1 von 14"_s);
        QVERIFY(!findItem(page, u"chooseFigure"_s)->isEnabled()); // the lamp already walks with the user
        rig.figures.step(2);
        QVERIFY(findItem(page, u"chooseFigure"_s)->isEnabled());
        time.step(std::chrono::milliseconds(400));
        QVERIFY(!harness.snapshot(u"settings-"_s + tag + u"-figures.png"_s).isNull());
        // A click on the sheet's own margin keeps it open; only a click beside the sheet or its button closes it.
        QQuickItem *picker = findItem(page, u"vellmoraPicker"_s);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, picker->mapToScene(QPointF(6, 6)).toPoint());
        QCoreApplication::processEvents();
        QVERIFY(findItem(page, u"figureSheet"_s)->isVisible());
        QQuickItem *close = findItem(page, u"closePicker"_s);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
        QTRY_VERIFY(!findItem(page, u"figureSheet"_s)->isVisible());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // A text size chosen on the page builds the window's content again at the new size: the page comes back with the
    // text size section open, without a QML warning while the old page goes and the new one is built.
    void aTextSizeChangeRebuildsThePageQuietly()
    {
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        SettingsRig rig;
        CompanionRig companion;
        SettingsPageParts parts({rig.model, rig.settings, rig.privacy, rig.day, rig.persona, rig.about,
                                 *companion.memoryImport, rig.sync, rig.figures});
        PageViews views;
        views.add(Page::Id::Settings, SettingsPages::page(), parts);
        QmlHarness harness;
        // As the home window holds its pages: inside the content built again at each text size.
        QObject *root = harness.loadText("import QtQuick\nimport VellmoraQuibra.Design\n"
                                         "Item {\n id: root\n width: 760; height: 980\n"
                                         " required property url source\n required property var properties\n"
                                         " FollowsTextSize {\n  anchors.fill: parent\n"
                                         "  content: Component { Loader {\n"
                                         "   Component.onCompleted: setSource(root.source, root.properties) } }\n"
                                         " }\n}\n",
                                         {{u"source"_s, SettingsPages::page().source},
                                          {u"properties"_s, views.properties(int(Page::Id::Settings))}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.item(u"settingsPage"_s));
        rig.settings.setOpen(u"textSize"_s);
        QPointer<QQuickItem> before = harness.item(u"settingsPage"_s);

        design.textSize().choose(TextSize::Larger);
        QTRY_VERIFY(!before);
        QTRY_VERIFY(harness.item(u"settingsPage"_s));
        QCOMPARE(rig.settings.open(), u"textSize"_s);
        QVERIFY(!design.textSize().changedInSettings());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestSettingsRender)
#include "tst_settings_render.moc"
