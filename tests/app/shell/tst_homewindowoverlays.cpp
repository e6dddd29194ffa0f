/*
 * Opens the sheets and moments of the home window, checks how they close, and saves pictures of
 * the shell. Each test builds its own Rig, sets the state the window should start with, brings the
 * window up through the controller or the harness, and waits for it to be exposed before it grabs
 * or clicks. Apart from the palette, which opens by Ctrl+K, overlays are opened by changing state
 * on the rig's objects. Where a sheet or moment fades in, the test waits for full opacity first.
 * The pictures are compared with nothing: a picture fails its test only when it cannot be taken or
 * saved.
 */
#include "AccountPages.h"
#include "HomeWindowRig.h"
#include "NavFormat.h"
#include "Page.h"
#include "StatPresenter.h"
#include "TestMain.h"

#include <QDir>
#include <QImage>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

// The sheets and moments over the home window, and pictures of the shell with and without them.
class TestHomeWindowOverlays : public HomeWindowTest
{
    Q_OBJECT

private Q_SLOTS:
    // A picture of the window as it opens, for each appearance, kept beside the test.
    void rendersInEachAppearance_data()
    {
        QTest::addColumn<QString>("appearance");
        QTest::newRow("dark") << u"dark"_s;
        QTest::newRow("light") << u"light"_s;
    }
    void rendersInEachAppearance()
    {
        QFETCH(QString, appearance);
        Rig rig;
        // Set before the window is shown, so that its first frame is already in this appearance.
        // setOnboarded is not called here, unlike in the other tests, so the picture shows the
        // rig's own starting state.
        rig.model.setAppearance(appearance);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        const QImage image = window->grabWindow();
        // grabWindow returns a null image when it fails, which is caught here rather than as a
        // failed save.
        QVERIFY(!image.isNull());
        QVERIFY(
            image.save(QDir(QCoreApplication::applicationDirPath()).filePath(u"homewindow-%1.png"_s.arg(appearance))));
    }

    // Pictures of the shell in each sidebar and appearance, and with the palette and the shortcuts open.
    void rendersTheShell_data()
    {
        QTest::addColumn<QString>("appearance");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("overlay");
        // Fifteen rows in all: four for each appearance here (two sidebars, palette, plans), one
        // for the shortcuts, and three overlays in each appearance below. The overlay rows all use
        // the spaces sidebar.
        for (const QString &appearance : {u"dark"_s, u"light"_s}) {
            for (bool classic : {false, true}) {
                const QString name = appearance + (classic ? u"-classic"_s : u"-spaces"_s);
                QTest::newRow(qPrintable(name)) << appearance << classic << QString();
            }
            QTest::newRow(qPrintable(appearance + u"-palette"_s)) << appearance << false << u"palette"_s;
            QTest::newRow(qPrintable(appearance + u"-plans"_s)) << appearance << false << u"plans"_s;
        }
        QTest::newRow("dark-shortcuts") << u"dark"_s << false << u"shortcuts"_s;
        for (const QString &appearance : {u"dark"_s, u"light"_s}) {
            for (const QString &overlay : {u"stat"_s, u"celebration"_s, u"rank"_s})
                QTest::newRow(qPrintable(appearance + u"-"_s + overlay)) << appearance << false << overlay;
        }
    }
    void rendersTheShell()
    {
        QFETCH(QString, appearance);
        QFETCH(bool, classic);
        QFETCH(QString, overlay);
        Rig rig;
        rig.model.setAppearance(appearance);
        rig.model.setOnboarded(true);
        // The sidebar, the pinned pages, the intention, the check-in and the open page are all in
        // place before show(), so the picture has content and does not catch a change halfway.
        rig.defaults.setBoolean(NavFormat::classicKey, classic);
        rig.defaults.setText(NavFormat::pinnedKey, u"habits,vision"_s);
        rig.today.setIntention(u"Listen before answering"_s, std::nullopt);
        rig.today.checkIn({{u"stability"_s, 4}, {u"execution"_s, 3}});
        Page::show(rig.defaults, Page::Id::Journal);
        rig.pages.setGems(AccountPages::sidebarGems(), rig.gems);
        // The composition root gives the plan picker before the window exists.
        if (overlay == u"plans"_s)
            rig.pages.setPlans(AccountPages::plans(), rig.picker);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        if (overlay == u"palette"_s) {
            QTest::keyClick(window, Qt::Key_K, Qt::ControlModifier);
            // Looked up once, without waiting: the field has to exist as soon as the shortcut has
            // been handled, and only its becoming visible may take time.
            QQuickItem *field = window->findChild<QQuickItem *>(u"goToField"_s);
            QVERIFY(field);
            QTRY_VERIFY(field->isVisible());
            // The keys go to the window and not to the field, so "pr" arrives there only if the
            // palette gave its field the focus on opening.
            QTest::keyClick(window, Qt::Key_P);
            QTest::keyClick(window, Qt::Key_R);
            QTRY_VERIFY(field->property("text").toString() == u"pr"_s);
        } else if (overlay == u"shortcuts"_s) {
            rig.events.postShowShortcuts();
            QTRY_VERIFY(window->findChild<QQuickItem *>(u"shortcutGrid"_s));
        } else if (overlay == u"plans"_s) {
            rig.model.setShowPlans(true);
            // The view is looked up again on each try, and a timeout prints the QML warnings,
            // which can tell why it was not built.
            QTRY_VERIFY2(window->findChild<QQuickItem *>(u"plansView"_s), qPrintable(rig.harness.warningText()));
            QTRY_VERIFY(window->findChild<QQuickItem *>(u"plansScroll"_s)->isVisible());
        } else if (overlay == u"stat"_s) {
            rig.stats.setKind(StatPresenter::StatKind::Zovoz);
            // A grab before the opacity reaches 1 would picture the sheet half faded.
            QTRY_COMPARE(window->findChild<QQuickItem *>(u"statSheet"_s)->opacity(), 1.0);
        } else if (overlay == u"celebration"_s) {
            rig.celebrations.dayClosed(74, 62);
            QTRY_COMPARE(window->findChild<QQuickItem *>(u"celebrationMoment"_s)->opacity(), 1.0);
        } else if (overlay == u"rank"_s) {
            rig.ranks.setOpen(true);
            QTRY_COMPARE(window->findChild<QQuickItem *>(u"rankSheet"_s)->opacity(), 1.0);
        }
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        // For example dark, false and "palette" give homewindow-dark-spaces-palette.png, and an
        // empty overlay gives homewindow-dark-spaces.png. Each row has its own name, so none
        // overwrites another's picture or those of rendersInEachAppearance.
        const QString name = u"homewindow-%1%2%3.png"_s.arg(appearance, classic ? u"-classic"_s : u"-spaces"_s,
                                                            overlay.isEmpty() ? QString() : u"-"_s + overlay);
        QVERIFY(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(name)));
    }

    // The stat detail closes from a click on the dimmed window and from Escape, never from a click inside the sheet;
    // its range chips choose the days. The rank sheet closes from its button, a moment from a tap on it.
    void overlaysOpenAndClose()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        rig.controller.show();
        QQuickWindow *window = rig.controller.window();
        QTRY_VERIFY(window->isExposed());
        // Gives null for a layer that is not built, which is what the first checks below rely on.
        const auto find = [window](const QString &name) { return window->findChild<QQuickItem *>(name); };
        // The point is in the item's own coordinates and is mapped to the scene, which the
        // window's mouse events use.
        const auto clickAt = [window](QQuickItem *item, QPointF at) {
            QVERIFY(item);
            QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(at).toPoint());
        };
        // Nothing shows them yet: the stat's detail, the rank sheet and the palette are not built.
        for (const QString &layer : {u"statLayer"_s, u"rankLayer"_s, u"goToLayer"_s})
            QVERIFY2(!find(layer), qPrintable(layer));

        // The first showing builds the layer, which still fades in from hidden.
        rig.stats.setKind(StatPresenter::StatKind::Essence);
        // No wait before this lookup: setKind has to build the layer before it returns.
        QQuickItem *statLayer = find(u"statLayer"_s);
        QVERIFY(statLayer);
        QQuickItem *sheet = find(u"statSheet"_s);
        QVERIFY(sheet);
        // Must stay ahead of any wait, since a turn of the event loop could let the fade finish
        // and the check would fail.
        QVERIFY(sheet->opacity() < 1.0);
        QTRY_COMPARE(sheet->opacity(), 1.0);
        QCOMPARE(find(u"statTitle"_s)->property("text").toString(), u"Essence"_s);
        QVERIFY(find(u"statRanges"_s)->isVisible());
        const QList<QQuickItem *> chips = itemsNamed(find(u"statRanges"_s), u"rangeChip"_s);
        QCOMPARE(chips.size(), 3);
        clickAt(chips.at(2), QPointF(chips.at(2)->width() / 2, chips.at(2)->height() / 2));
        QTRY_VERIFY(chips.at(2)->property("chosen").toBool());
        // Halfway across and 20 above the bottom edge, so the click lands inside the sheet.
        clickAt(sheet, QPointF(sheet->width() / 2, sheet->height() - 20));
        QCOMPARE(rig.stats.kind(), StatPresenter::StatKind::Essence);
        clickAt(statLayer, QPointF(10, 10)); // the dimmed margin around the sheet
        // An empty kind means closed. The layer hides only afterwards, so its visibility gets a
        // wait of its own.
        QTRY_COMPARE(rig.stats.kind(), std::nullopt);
        QTRY_VERIFY(!statLayer->isVisible());

        // A streak has no range of days; Escape closes it.
        rig.stats.setKind(StatPresenter::StatKind::Streak);
        // The sheet pointer from the first showing is used again, which works only because the
        // layer is kept.
        QTRY_COMPARE(sheet->opacity(), 1.0);
        QVERIFY(!find(u"statRanges"_s)->isVisible());
        QTest::keyClick(window, Qt::Key_Escape);
        QTRY_COMPARE(rig.stats.kind(), std::nullopt);
        // Kept once built: a later showing shows the same layer again.
        QTRY_VERIFY(!statLayer->isVisible());
        QCOMPARE(find(u"statLayer"_s), statLayer);

        rig.ranks.setOpen(true);
        // Found right after setOpen, but clicked only once the sheet has fully faded in.
        QQuickItem *close = find(u"rankClose"_s);
        QTRY_COMPARE(find(u"rankSheet"_s)->opacity(), 1.0);
        clickAt(close, QPointF(close->width() / 2, close->height() / 2));
        QTRY_VERIFY(!rig.ranks.open());

        rig.celebrations.dayClosed(74, 62);
        QQuickItem *moment = find(u"celebrationMoment"_s);
        QTRY_COMPARE(moment->opacity(), 1.0);
        // The title carries the first number given to dayClosed.
        QCOMPARE(find(u"celebrationTitle"_s)->property("text").toString(), u"Your day: 74"_s);
        clickAt(moment, QPointF(moment->width() / 2, moment->height() / 2));
        QTRY_VERIFY(!rig.celebrations.current());
        // Comes last, so that a warning from any of the steps above fails the test.
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }

    // The stat sheet's talk button names the stat and the companion, and a click hands the stat over and closes
    // the sheet.
    void statSheetTalkButtonHandsTheStatOver()
    {
        Rig rig;
        rig.model.setOnboarded(true);
        // Set before the view loads; the button's label below must end with this name.
        rig.defaults.setText(u"vellmoraNickname"_s, u"Pip"_s);
        QObject *root = rig.loadView();
        QVERIFY2(root, qPrintable(rig.harness.warningText()));
        QQuickWindow *window = rig.harness.window();
        window->resize(1060, 800);
        QVERIFY(QTest::qWaitForWindowExposed(window));

        rig.stats.setKind(StatPresenter::StatKind::Essence);
        auto *sheet = rig.harness.find<QQuickItem>(u"statSheet"_s);
        QTRY_COMPARE(sheet->opacity(), 1.0);
        auto *talk = rig.harness.find<QQuickItem>(u"statTalk"_s);
        QVERIFY(talk && talk->isVisible());
        QCOMPARE(rig.harness.find(u"statTalkLabel"_s)->property("text").toString(),
                 u"Talk through your Essence line with Pip"_s);
        // Taken before the click, which closes the sheet.
        const QImage image = window->grabWindow();
        QVERIFY(image.save(QDir(QCoreApplication::applicationDirPath()).filePath(u"homewindow-stat-talk.png"_s)));

        const QPointF centre = talk->mapToScene(QPointF(talk->width() / 2, talk->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
        // The rig's talk object records each handover, so a size of 1 also shows that one click
        // hands the stat over once.
        QTRY_COMPARE(rig.talk.handed.size(), 1);
        QCOMPARE(rig.talk.handed.first().kind, StatPresenter::StatKind::Essence);
        QCOMPARE(rig.talk.handed.first().title, u"Essence"_s);
        // No range chip was clicked, so the facts have to be those for 30, the range the sheet is
        // expected to open with.
        QCOMPARE(rig.talk.handed.first().facts, rig.statFacts.facts(StatPresenter::StatKind::Essence, 30));
        // Checked without a wait: by the time the handover is seen, the same click must have
        // cleared the kind.
        QVERIFY(!rig.stats.kind());
        VERIFY_NO_QML_WARNINGS(rig.harness);
    }
};

VQ_TEST_MAIN(TestHomeWindowOverlays)
#include "tst_homewindowoverlays.moc"
