/*
 * Tests the morning and evening panels in two ways: as QML views loaded with a model the test
 * makes, and through DayPanelHost, which supplies model and window when the rhythm presents a
 * panel. Control runs in a circle: the rhythm presents, an answer given through the view or model
 * is written to the day store, and the rhythm's panel returns to None. The tests read both the
 * screen and the store. Changes that may be animated are polled for, while those that must hold at
 * once are compared directly.
 */
#include "DawnModel.h"
#include "EveningModel.h"
#include "TestMain.h"

#include "DayPanelHost.h"
#include "DayRhythm.h"
#include "DesignSystem.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "FakeWakeEvents.h"
#include "Font.h"
#include "FullScreenPanel.h"
#include "LiveIsland.h"
#include "MemoryDefaults.h"
#include "QmlHarness.h"
#include "RhythmRig.h"
#include "TempHome.h"
#include "TodayStore.h"
#include "Typography.h"

#include <QLocale>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The point size a serif text of this nominal size has at the standard text size: the serif factor applied once.
qreal serifPoints(qreal nominal)
{
    return Typography::font(Font::serifFace(Font::SerifLight), Font::serifSize(nominal, 1.0)).pointSizeF();
}

// Reads the size the item really draws with, for comparison with serifPoints(). The item must
// exist, as a null pointer is not checked for.
qreal pointsOf(QQuickItem *text)
{
    return text->property("font").value<QFont>().pointSizeF();
}

// A Thursday with the day store, the rhythm and the design tokens the panels draw with.
struct RhythmPanelsRig : RhythmRig
{
    explicit RhythmPanelsRig(const QTime &time)
        : RhythmRig(QDateTime(QDate(2026, 1, 15), time, Qt::LocalTime))
    {}

    // Declared before the design system, which is built from it and from the base class's
    // defaults.
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
};

const QVariantMap screen{{u"width"_s, 1440}, {u"height"_s, 900}};

// Copies the screen size and adds the model under the given name, which has to match the panel's
// own property: dawn or evening.
QVariantMap with(const QString &name, QObject *model)
{
    QVariantMap properties = screen;
    properties.insert(name, QVariant::fromValue(model));
    return properties;
}

} // namespace

class TestRhythmPanels : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Typography::registerFonts();
    }

    void dawn()
    {
        RhythmPanelsRig rig(QTime(8, 0));
        // The store dates its entries by the clock, so yesterday is made by going back to 14
        // January, setting and closing that day, then returning to the 15th.
        rig.clock.setNow(rig.clock.now().addDays(-1));
        rig.today.setIntention(u"Ship the draft"_s, std::nullopt);
        rig.today.closeDay(TodayStore::Outcome::LetGo, u"too tired"_s, std::nullopt, QString());
        rig.clock.setNow(rig.clock.now().addDays(1));
        rig.today.addGoal(u"Run a 10k"_s, QString(), QString());
        rig.rhythm.presentDawn();
        DawnModel model(rig.rhythm, rig.today, {u"Honesty"_s, u"Care"_s});

        QmlHarness harness;
        QVERIFY2(harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Rhythm/DawnPanel.qml"_s), with(u"dawn"_s, &model)),
                 qPrintable(harness.warningText()));
        QVERIFY(harness.item(u"yesterdayCard"_s)->isVisible());
        // The body joins yesterday's intention and the reason it was let go with a full stop and a
        // space.
        QCOMPARE(harness.item(u"yesterdayBody"_s)->property("text").toString(), u"Ship the draft. too tired"_s);
        // The card wraps its two lines: a label and the body, padded.
        QVERIFY(harness.item(u"yesterdayCard"_s)->height() >= harness.item(u"yesterdayBody"_s)->height() + 24);
        // The implicit width is what the text would take unwrapped, so a wider card has room for
        // it on one line.
        QVERIFY(harness.item(u"yesterdayCard"_s)->width() > harness.item(u"yesterdayBody"_s)->implicitWidth());
        // No intention has been written yet, so there is nothing to set, and the hint says so.
        QVERIFY(!harness.item(u"setButton"_s)->isEnabled());
        QCOMPARE(harness.item(u"hint"_s)->property("text").toString(), u"Write one line above to set it."_s);
        QCOMPARE(pointsOf(harness.item(u"greeting"_s)), serifPoints(58));
        QCOMPARE(harness.item(u"closeMoment"_s)->property("help").toString(),
                 u"Close for now (Esc). I'll ask again later."_s);

        // Written to the model rather than typed, so the button below becomes enabled only if the
        // view follows the model.
        model.setText(u"Write the hard email"_s);
        model.toggleServes(u"Care"_s);
        QVERIFY(harness.item(u"setButton"_s)->isEnabled());
        QVERIFY(!harness.snapshot(u"rhythm-dawn.png"_s).isNull());
        QVERIFY2(harness.warnings().isEmpty(), qPrintable(harness.warningText()));

        // The field's Return sets the intention and the panel reports back.
        QMetaObject::invokeMethod(harness.item(u"intentionField"_s), "accepted");
        QCOMPARE(rig.today.today().intention, u"Write the hard email"_s);
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::None);
    }

    void evening()
    {
        RhythmPanelsRig rig(QTime(22, 5));
        // Set before the panel opens, because the evening asks about the day's intention.
        rig.today.setIntention(u"Write the hard email"_s, std::nullopt);
        rig.rhythm.presentEvening();
        EveningModel model(rig.rhythm, rig.today);

        QmlHarness harness;
        QVERIFY2(
            harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Rhythm/EveningPanel.qml"_s), with(u"evening"_s, &model)),
            qPrintable(harness.warningText()));
        QCOMPARE(harness.item(u"intention"_s)->property("text").toString(), u"Write the hard email"_s);
        QCOMPARE(pointsOf(harness.item(u"intention"_s)), serifPoints(28));
        QCOMPARE(harness.item(u"closeMoment"_s)->property("help").toString(),
                 u"Close for now (Esc). I'll ask again later."_s);
        // The follow-up questions wait for an outcome, and the day can't be closed without one.
        QVERIFY(!harness.item(u"reason"_s)->isVisible());
        QVERIFY(!harness.item(u"workQuestion"_s)->isVisible());
        QVERIFY(!harness.item(u"closeDay"_s)->isEnabled());

        // The signal is emitted directly, which runs the button's handler without a mouse event or
        // a position on screen.
        QMetaObject::invokeMethod(harness.item(u"half"_s), "clicked");
        QTRY_COMPARE(harness.item(u"reason"_s)->opacity(), 1.0);
        QTRY_COMPARE(harness.item(u"workQuestion"_s)->opacity(), 1.0);
        QVERIFY(harness.item(u"closeDay"_s)->isEnabled());
        model.setWhy(u"Meetings ran long"_s);
        model.setLine(u"Started late, finished the outline."_s);
        QVERIFY(!harness.snapshot(u"rhythm-evening.png"_s).isNull());

        QMetaObject::invokeMethod(harness.item(u"closeDay"_s), "clicked");
        QTRY_COMPARE(harness.item(u"closedColumn"_s)->opacity(), 1.0);
        // The questions stay visible until their fade has ended, so their going is polled for.
        QTRY_VERIFY(!harness.item(u"asking"_s)->isVisible());
        // Only the opening is compared, as it depends on the outcome chosen; the rest of the
        // summary is left free.
        QVERIFY(harness.item(u"summary"_s)->property("text").toString().startsWith(u"You got partway."_s));
        QCOMPARE(pointsOf(harness.item(u"summary"_s)), serifPoints(30));
        QCOMPARE(rig.today.today().outcome, u"half"_s);
        QVERIFY(!harness.snapshot(u"rhythm-evening-closed.png"_s).isNull());
        QVERIFY2(harness.warnings().isEmpty(), qPrintable(harness.warningText()));

        // Closing the day leaves the panel up with its closing words; this button is what ends the
        // presentation.
        QMetaObject::invokeMethod(harness.item(u"goodNight"_s), "clicked");
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::None);
    }

    void motion_data()
    {
        QTest::addColumn<bool>("reduce");
        QTest::newRow("moving") << false;
        QTest::newRow("reduce motion") << true;
    }

    // The ring breathes and the evening fades into its closing words, unless the desktop asks for less motion:
    // then the ring rests and every change is at once.
    void motion()
    {
        QFETCH(bool, reduce);
        RhythmPanelsRig rig(QTime(22, 5));
        // Set before the view is loaded, so the ring starts out under the chosen setting.
        rig.motion.setReduceMotion(reduce);
        rig.rhythm.presentDawn();
        DawnModel dawn(rig.rhythm, rig.today, {});
        QmlHarness morning;
        QVERIFY2(morning.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Rhythm/DawnPanel.qml"_s), with(u"dawn"_s, &dawn)),
                 qPrintable(morning.warningText()));
        QObject *driver = morning.item(u"breathRing"_s)->property("driver").value<QObject *>();
        QVERIFY(driver);
        // The loop starts once its window shows.
        QTRY_VERIFY(morning.window()->isExposed());
        QTRY_COMPARE(driver->property("running").toBool(), !reduce);
        // The resting scale is checked only with reduced motion; a breathing ring's scale would
        // depend on the moment it was read.
        if (reduce)
            QCOMPARE(driver->property("poseScale").toReal(), 0.86);
        VERIFY_NO_QML_WARNINGS(morning);
        // The morning is closed and its view unloaded before the evening is presented, so the two
        // don't overlap in one rhythm.
        dawn.closeForNow();
        morning.unload();

        rig.today.setIntention(u"Write the hard email"_s, std::nullopt);
        rig.rhythm.presentEvening();
        EveningModel evening(rig.rhythm, rig.today);
        QmlHarness harness;
        QVERIFY2(
            harness.load(QUrl(u"qrc:/qt/qml/VellmoraQuibra/Rhythm/EveningPanel.qml"_s), with(u"evening"_s, &evening)),
            qPrintable(harness.warningText()));
        evening.choose(EveningModel::Outcome::Kept);
        // Read straight after choose(), with no event loop in between: a fade can't have finished
        // yet, while with reduced motion the opacity must already be 1. The polled check that
        // follows expects the same end state from both.
        QCOMPARE(harness.item(u"workQuestion"_s)->opacity() == 1.0, reduce);
        QTRY_COMPARE(harness.item(u"workQuestion"_s)->opacity(), 1.0);
        evening.closeDay();
        // The same test for leaving: with motion the questions are still there while they fade,
        // without it they are gone at once.
        QCOMPARE(harness.item(u"asking"_s)->isVisible(), !reduce);
        QCOMPARE(harness.item(u"closedColumn"_s)->opacity() == 1.0, reduce);
        QTRY_VERIFY(!harness.item(u"asking"_s)->isVisible());
        QTRY_COMPARE(harness.item(u"closedColumn"_s)->opacity(), 1.0);
        VERIFY_NO_QML_WARNINGS(harness);
        evening.goodNight();
    }

    void theHostShowsEachPresentationAndTakesItDown()
    {
        RhythmPanelsRig rig(QTime(8, 0));
        QQmlEngine engine;
        // Lets the engine find the app's own QML modules among the compiled-in resources.
        engine.addImportPath(u"qrc:/qt/qml"_s);
        FullScreenPanel window(engine);
        DayPanelHost host(rig.rhythm, rig.today, window);
        // Creating the host shows nothing; the window waits for a presentation.
        QVERIFY(!window.isShown());

        rig.rhythm.presentDawn();
        QVERIFY(window.isShown());
        // The model's type tells which of the two panels the host has opened.
        auto *dawn = qobject_cast<DawnModel *>(host.model());
        QVERIFY(dawn);
        dawn->setText(u"Call the bank"_s);
        dawn->set();
        QVERIFY(!window.isShown());
        // The host has let its model go, so the dawn pointer must not be used after this.
        QVERIFY(!host.model());

        // Each presentation starts afresh.
        rig.rhythm.presentEvening();
        QVERIFY(window.isShown());
        auto *evening = qobject_cast<EveningModel *>(host.model());
        QVERIFY(evening);
        // The line set in the morning reaches the evening through the shared day store, though the
        // two models never meet.
        QCOMPARE(evening->intention(), u"Call the bank"_s);
        QVERIFY(!evening->outcome());
        // Putting the evening off takes the window down just as finishing does, without an outcome
        // being chosen.
        evening->later();
        QVERIFY(!window.isShown());
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::None);
    }

    // The morning panel offers the values the user holds when it opens, not those of the host's start.
    void theHostOffersTheCurrentValues()
    {
        RhythmPanelsRig rig(QTime(8, 0));
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        FullScreenPanel window(engine);
        QStringList values;
        // The host gets a function, not a list. The values are still empty here and filled in on
        // the next line, so a host that read them at its start would offer neither.
        DayPanelHost host(rig.rhythm, rig.today, window, [&values] { return values; });
        values = QStringList{u"Honesty"_s, u"Care"_s};
        rig.rhythm.presentDawn();
        auto *dawn = qobject_cast<DawnModel *>(host.model());
        QVERIFY(dawn);
        // Just the first two options are compared, so others may follow the user's own values.
        QCOMPARE(dawn->serveOptions().mid(0, 2), values);
        dawn->closeForNow();
    }

    void theViewKeepsItsModelUntilItIsGone()
    {
        // QML reports a TypeError when a binding reads a property of a missing object, so a view
        // that loses its model too early fails the test.
        QTest::failOnWarning(QRegularExpression(u"TypeError"_s));
        RhythmPanelsRig rig(QTime(8, 0));
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        FullScreenPanel window(engine);
        {
            // The inner block ends the host's life while the window, declared outside it, is still
            // showing the panel.
            DayPanelHost host(rig.rhythm, rig.today, window);
            rig.rhythm.presentDawn();
            QVERIFY(window.isShown());
        }
        // The composition root lets the host go before the window: the view on screen still has its model.
        QVERIFY(window.window()->rootObject()->property("dawn").value<QObject *>());
        // Lets queued events run, so a binding that reacts late to the host's end still gives its
        // warning inside this test.
        QCoreApplication::processEvents();
    }
};

VQ_TEST_MAIN(TestRhythmPanels)
#include "tst_rhythmpanels.moc"
