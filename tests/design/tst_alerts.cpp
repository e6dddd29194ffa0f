/*
 * Checks an alert at three depths: the sheet's rules called directly with keys and indices, the
 * QML view loaded with a sheet and driven through its window, and the presenter's present(), which
 * blocks until something answers. Tables of rows feed most tests, and one helper carries out the
 * user's act for both the view and the presenter. Answers are indices into the button list, 0 for
 * the default and -1 for closing without a button. Since present() does not return by itself, a
 * driver that acts on the shown window has to be made before the call.
 */
#include "AlertSheet.h"
#include "Appearance.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "Language.h"
#include "MemoryDefaults.h"
#include "QuickAlertPresenter.h"
#include "ScriptedAlertPresenter.h"
#include "TestMain.h"
#include "Typography.h"

#include "AlertDriver.h"
#include "QmlHarness.h"

#include <QGuiApplication>
#include <QProcess>
#include <QRasterWindow>
#include <QQmlEngine>
#include <QQuickItem>
#include <QStandardPaths>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <tuple>

using namespace Qt::StringLiterals;

// The alert in the app's design: its answers to keys and buttons as rules, its window driven by keys, clicks and its
// closing, and the presenter waiting for the answer while the window is up.
namespace {

// What the user does to a shown alert.
enum class Act { Return, Enter, Escape, ReturnOnSecond, ClickSecond, Close };

// The second button is looked up by name before the act is chosen and can be null for an alert
// with one button. Two acts use it, Return on it and a click on it, so rows with those acts must
// name at least two buttons.
void act(QQuickWindow &window, Act what)
{
    QQuickItem *second = QmlHarness::visualItem(window.contentItem(), u"alertButton1"_s);
    switch (what) {
    case Act::Return:
        QTest::keyClick(&window, Qt::Key_Return);
        break;
    case Act::Enter:
        QTest::keyClick(&window, Qt::Key_Enter);
        break;
    case Act::Escape:
        QTest::keyClick(&window, Qt::Key_Escape);
        break;
    case Act::ReturnOnSecond:
        // With the focus moved first, Return has to choose the button under it and not the
        // default: the same key gives 1 here where Act::Return gives 0.
        second->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&window, Qt::Key_Return);
        break;
    case Act::ClickSecond:
        QTest::mouseClick(&window, Qt::LeftButton, {},
                          second->mapToScene(QPointF(second->width() / 2, second->height() / 2)).toPoint());
        break;
    case Act::Close:
        window.close();
        break;
    }
}

// The question the tests share, with the first button as the default. A test that needs another
// style or text changes the returned value before using it.
Alert question(const QStringList &buttons)
{
    return {u"Share with your Vellmora?"_s, u"Nothing is sent unless you ask."_s, buttons, Alert::Style::Informational};
}

} // namespace

Q_DECLARE_METATYPE(Act)

class TstAlerts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Typography::registerFonts(); }

    void keysAnswer_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("key");
        // The index of the button that has the focus, or -1 for none. The choice column counts the
        // same way, and its -1 means that no button was chosen.
        QTest::addColumn<int>("focused");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("choice");
        const QStringList two{u"Share"_s, u"Not now"_s};
        QTest::newRow("Return chooses the default") << two << int(Qt::Key_Return) << -1 << true << 0;
        QTest::newRow("Enter chooses the default") << two << int(Qt::Key_Enter) << -1 << true << 0;
        QTest::newRow("Return chooses the focused button") << two << int(Qt::Key_Return) << 1 << true << 1;
        // Two buttons have the indices 0 and 1, so 2 is the first value out of range and falls
        // back to 0.
        QTest::newRow("a focus past the buttons gives the default") << two << int(Qt::Key_Return) << 2 << true << 0;
        QTest::newRow("Escape closes without a button") << two << int(Qt::Key_Escape) << -1 << true << -1;
        QTest::newRow("Escape on a focused button still closes") << two << int(Qt::Key_Escape) << 1 << true << -1;
        // With one button there is nothing to decline, so Escape answers 0 instead of the -1 it
        // gives for two.
        QTest::newRow("Escape of a single button chooses it")
            << QStringList{u"OK"_s} << int(Qt::Key_Escape) << -1 << true << 0;
        QTest::newRow("Escape of an alert naming no button chooses its OK")
            << QStringList() << int(Qt::Key_Escape) << -1 << true << 0;
        QTest::newRow("other keys are left to the view") << two << int(Qt::Key_Space) << -1 << false << -1;
    }
    void keysAnswer()
    {
        QFETCH(QStringList, buttons);
        QFETCH(int, key);
        QFETCH(int, focused);
        QFETCH(bool, taken);
        QFETCH(int, choice);
        AlertSheet sheet(question(buttons));
        QSignalSpy answered(&sheet, &AlertSheet::answeredWith);
        QCOMPARE(sheet.key(key, focused), taken);
        QCOMPARE(sheet.answered(), taken);
        // A choice of -1 alone does not tell a sheet closed by Escape from one still open, so the
        // answered state and the signal count are checked with it.
        QCOMPARE(sheet.choice(), choice);
        QCOMPARE(answered.size(), taken ? 1 : 0);
    }

    // The first answer stands: a later key, press or closing of the window changes nothing.
    void answersOnce()
    {
        // Three buttons make the answer 2 differ from the default 0 that Return would give and
        // from the -1 of a dismissal.
        AlertSheet sheet(question({u"Share"_s, u"Not now"_s, u"Later"_s}));
        QSignalSpy answered(&sheet, &AlertSheet::answeredWith);
        // For three buttons the valid indices are 0 to 2. Both 7 and -1 lie outside, and choosing
        // them must neither answer the sheet nor use up its one answer.
        sheet.choose(7);
        sheet.choose(-1);
        QVERIFY(!sheet.answered());
        sheet.choose(2);
        sheet.dismiss();
        sheet.key(Qt::Key_Return);
        QCOMPARE(sheet.choice(), 2);
        QCOMPARE(answered.size(), 1);
        QCOMPARE(answered.first().first().toInt(), 2);
        QCOMPARE(sheet.otherButtons(), (QList<int>{1, 2}));
    }

    void buttonsAndSymbol_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<Alert::Style>("style");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("information") << QStringList{u"Share"_s, u"Not now"_s} << Alert::Style::Informational
                                     << QStringList{u"Share"_s, u"Not now"_s} << QString();
        // An empty list is shown as one button with the translated OK, so the alert can still be
        // answered.
        QTest::newRow("a warning naming no button")
            << QStringList() << Alert::Style::Warning << QStringList{::tr("OK")} << u"exclamationmark.circle"_s;
        QTest::newRow("a failure") << QStringList{u"Quit"_s} << Alert::Style::Critical << QStringList{u"Quit"_s}
                                   << u"exclamationmark.circle"_s;
    }
    void buttonsAndSymbol()
    {
        QFETCH(QStringList, buttons);
        QFETCH(Alert::Style, style);
        QFETCH(QStringList, shown);
        QFETCH(QString, symbol);
        Alert alert = question(buttons);
        alert.style = style;
        const AlertSheet sheet(alert);
        QCOMPARE(sheet.buttons(), shown);
        QCOMPARE(sheet.symbol(), symbol);
    }

    // Lines keep their length in characters at every text size; a screen too short for the text leaves it room to
    // scroll in, never less than none.
    void sizesFollowTheText()
    {
        QCOMPARE(AlertSheet::width(13), 420.0);
        // Scaling the whole width by 1.3 would give 546. The expected 529 is less, so the width
        // grows with the text but not in full proportion.
        QCOMPARE(AlertSheet::width(13 * 1.3), 529.0);
        // Taking 150 from 900 leaves 750, and the result is 96 below that. On the screen 200 high,
        // holding back as much would give -46, and the room stops at 0.
        QCOMPARE(AlertSheet::textRoom(900, 150), 654.0);
        QCOMPARE(AlertSheet::textRoom(200, 150), 0.0);
    }

    void placedOverTheWindowInsideTheScreen_data()
    {
        QTest::addColumn<QRect>("over");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("placed");
        const QRect screen(0, 0, 1600, 1000);
        // The alert is 400 by 200. Centred across, x is 100 + (1000 - 400) / 2 = 400; a third of
        // the spare height down, y is 100 + (700 - 200) / 3 = 266 in whole pixels.
        QTest::newRow("over the window, a third down")
            << QRect(100, 100, 1000, 700) << screen << QRect(400, 266, 400, 200);
        QTest::newRow("no window: over the screen") << QRect() << screen << QRect(600, 266, 400, 200);
        // The same rule gives 1400 and 933 here, past the right and lower limits, so the alert is
        // moved back to 1600 - 400 = 1200 and 1000 - 200 = 800.
        QTest::newRow("a window half off the screen")
            << QRect(1300, 900, 600, 300) << screen << QRect(1200, 800, 400, 200);
        // Moving is not enough here: the size is cut to the screen's 300 by 150 as well.
        QTest::newRow("a screen smaller than the alert") << QRect() << QRect(0, 0, 300, 150) << QRect(0, 0, 300, 150);
    }
    void placedOverTheWindowInsideTheScreen()
    {
        QFETCH(QRect, over);
        QFETCH(QRect, screen);
        QFETCH(QRect, placed);
        QCOMPARE(AlertSheet::placed(QSize(400, 200), over, screen), placed);
    }

    void windowAnswers_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<Act>("act");
        QTest::addColumn<int>("choice");
        const QStringList two{u"Share and continue"_s, u"Not now"_s};
        QTest::newRow("Return") << two << Act::Return << 0;
        QTest::newRow("Enter") << two << Act::Enter << 0;
        QTest::newRow("Escape") << two << Act::Escape << -1;
        QTest::newRow("Return on the focused second button") << two << Act::ReturnOnSecond << 1;
        QTest::newRow("a click on the second button") << two << Act::ClickSecond << 1;
        QTest::newRow("the window closed") << two << Act::Close << -1;
        QTest::newRow("the window of a single button closed") << QStringList{u"OK"_s} << Act::Close << 0;
    }
    void windowAnswers()
    {
        QFETCH(QStringList, buttons);
        // The local variable hides the helper of the same name, which is why the call below is
        // written ::act.
        QFETCH(Act, act);
        QFETCH(int, choice);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        // Declared before the harness, so it is destroyed after it: the view works on this sheet
        // through a plain pointer.
        AlertSheet sheet(question(buttons));
        QmlHarness harness;
        QVERIFY2(harness.load(QuickAlertPresenter::view, {{u"sheet"_s, QVariant::fromValue(&sheet)}}),
                 qPrintable(harness.warningText()));
        QQuickWindow *window = harness.window();
        // A key goes to the item with the active focus, so acting before the window is exposed and
        // has such an item could lose it.
        window->requestActivate();
        QTRY_VERIFY(window->isExposed() && window->activeFocusItem());
        // The default button is the rightmost.
        QQuickItem *first = QmlHarness::visualItem(window->contentItem(), u"alertButton0"_s);
        QVERIFY(first);
        if (QQuickItem *second = QmlHarness::visualItem(window->contentItem(), u"alertButton1"_s))
            QVERIFY(second->mapToScene({}).x() < first->mapToScene({}).x());
        QSignalSpy answered(&sheet, &AlertSheet::answeredWith);
        ::act(*window, act);
        QTRY_COMPARE(answered.size(), 1);
        QCOMPARE(sheet.choice(), choice);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // present() returns only once the user answered, with that answer, and draws in the appearance it is given.
    void presentWaitsForTheAnswer_data()
    {
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<Act>("act");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("choice");
        const QStringList two{u"Share and continue"_s, u"Not now"_s};
        QTest::newRow("the default, dark") << two << Act::Return << true << 0;
        QTest::newRow("Escape, light") << two << Act::Escape << false << -1;
        QTest::newRow("the second button clicked") << two << Act::ClickSecond << true << 1;
        QTest::newRow("a single button's Escape") << QStringList{u"OK"_s} << Act::Escape << false << 0;
    }
    void presentWaitsForTheAnswer()
    {
        QFETCH(QStringList, buttons);
        QFETCH(Act, act);
        QFETCH(bool, dark);
        QFETCH(int, choice);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QmlHarness harness;
        ScriptedAlertPresenter fallback;
        QuickAlertPresenter presenter({harness.engine(), fallback, [dark] { return dark; }});
        // Starts as the opposite of the expected value, and the modality as non-modal, so the
        // checks fail if the driver never saw a window.
        bool drawnDark = !dark;
        Qt::WindowModality modality = Qt::NonModal;
        // Called with the alert's window while present() is waiting. The appearance and the
        // modality are read before the act, because the act ends the alert.
        AlertDriver driver([&](QQuickWindow &window) {
            drawnDark = Appearance::isDark(&window);
            modality = window.modality();
            ::act(window, act);
        });
        QCOMPARE(presenter.present(question(buttons)), choice);
        QCOMPARE(driver.acted(), 1);
        QCOMPARE(drawnDark, dark);
        QCOMPARE(modality, Qt::ApplicationModal);
        QVERIFY(fallback.shown.isEmpty());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // Under a window manager, the window shows the whole alert: a manager holds a window to the size limits it was
    // given when it first showed, so limits that followed the first, unfinished layout kept the buttons outside.
    void aWindowManagerShowsTheWholeAlert()
    {
        if (QGuiApplication::platformName() != u"xcb"_s)
            QSKIP("needs an X display (the run on a display of its own)");
        if (QStandardPaths::findExecutable(u"openbox"_s).isEmpty())
            QSKIP("openbox is not installed (scripts/setup.sh installs it)");
        // If a check returns early, the destructor of QProcess kills the manager that is still
        // running.
        QProcess manager;
        manager.start(u"openbox"_s, {u"--sm-disable"_s});
        QVERIFY(manager.waitForStarted());
        // The manager has taken the display once it names its check window on the root and keeps its list of
        // windows there, which it starts when it has finished starting.
        const auto managing = [] {
            QProcess xprop;
            xprop.start(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s, u"_NET_CLIENT_LIST"_s});
            if (!xprop.waitForFinished())
                return false;
            const QByteArray said = xprop.readAllStandardOutput();
            // One call asks for both properties. A missing one is reported as not found, so having
            // just one of them in place is not enough.
            return said.contains("window id") && !said.contains("not found");
        };
        QTRY_VERIFY_WITH_TIMEOUT(managing(), 15000);
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QmlHarness harness;
        ScriptedAlertPresenter fallback;
        QuickAlertPresenter presenter({harness.engine(), fallback, {}});
        // Over the window the user works in, as in the app.
        QRasterWindow front;
        front.resize(900, 700);
        front.show();
        QTRY_VERIFY_WITH_TIMEOUT(front.isExposed(), 10000);
        front.requestActivate();
        QTRY_VERIFY_WITH_TIMEOUT(front.isActive(), 10000);
        int shownHeight = 0;
        // Stays 0 if the driver never runs and becomes -1 if the content is not found. Either
        // fails the check that the whole height is above 0.
        int wholeHeight = 0;
        AlertDriver driver([&](QQuickWindow &window) {
            const auto *content = window.findChild<QQuickItem *>(u"alertContent"_s);
            // Whatever the manager allows once it has answered the resize the finished layout asked for.
            // A manager that never allows it shows in the heights compared below.
            std::ignore =
                QTest::qWaitFor([&] { return content && window.height() >= qCeil(content->implicitHeight()); }, 5000);
            shownHeight = window.height();
            wholeHeight = content ? qCeil(content->implicitHeight()) : -1;
            ::act(window, Act::Return);
        });
        Alert alert = question({u"Allow"_s, u"Not now"_s});
        alert.text = u"Ostrelle OS reads your calendars to place the day's plan around your events and writes the "
                     u"blocks you choose into the calendar you pick. Nothing leaves this computer."_s;
        QCOMPARE(presenter.present(alert), 0);
        manager.terminate();
        manager.waitForFinished();
        QVERIFY(wholeHeight > 0);
        QVERIFY2(shownHeight >= wholeHeight, qPrintable(u"%1 of %2"_s.arg(shownHeight).arg(wholeHeight)));
    }

    // A view that cannot be made (here: an engine that finds none of the app's modules) hands the question to the
    // fallback, whose answer counts.
    void aViewThatFailsFallsBack()
    {
        QQmlEngine bare;
        ScriptedAlertPresenter fallback;
        // An answer of 1 differs from the default and from closing, so it shows that the fallback
        // was the one to answer.
        fallback.answers = {1};
        QuickAlertPresenter presenter({bare, fallback, {}});
        // Has to stand before the call that warns. Qt Test also fails the test if the expected
        // warning does not come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"AlertWindow"_s));
        QCOMPARE(presenter.present(question({u"Share"_s, u"Not now"_s})), 1);
        QCOMPARE(fallback.shown.size(), 1);
        QCOMPARE(fallback.shown.first().title, u"Share with your Vellmora?"_s);
    }
};

VQ_TEST_MAIN(TstAlerts)
#include "tst_alerts.moc"
