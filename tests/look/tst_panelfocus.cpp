#include "ChildProcess.h"
#include "AskBox.h"
#include "AskPanel.h"
#include "DesignSystem.h"
#include "DictationHints.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "FileAudioInput.h"
#include "Listener.h"
#include "LookPanel.h"
#include "MemoryDefaults.h"
#include "OverlayController.h"
#include "SpeechRecognizer.h"
#include "TempHome.h"
#include "TestMain.h"
#include "X11GlobalKeys.h"
#include "X11Tools.h"

#include <QCoroTask>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRasterWindow>
#include <QTest>

#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

// The ask box's panel opened by the global key while another application has the keyboard, on the test's own
// display under real window managers that prevent focus stealing: the keys typed next must reach the box. The key
// press goes to the grab's own connection, so the window manager judges the panel's activation by what the
// application's own connection knows.
namespace {

using Result = std::optional<QString>;

const QString otherWindowArgument = u"--other-window"_s;
const QString otherTitle = u"Other application"_s;
const QRect otherFrame(60, 60, 500, 320);

const ScreenInfo wideScreen{u"screen"_s, QRect(0, 0, 1920, 1080), 1.0};

// Another application's window, run as a process of its own so that the window manager sees a different client.
// Writes every text typed into it to the standard output, so the test sees what reached it.
class TypedWindow : public QRasterWindow
{
protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        std::fputs(event->text().toLocal8Bit().constData(), stdout);
        std::fflush(stdout);
    }
};

int runOtherWindow(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TypedWindow window;
    window.setTitle(otherTitle);
    window.setGeometry(otherFrame);
    window.show();
    return app.exec();
}

// The window the window manager calls active, by _NET_ACTIVE_WINDOW; 0 when none is.
quint64 activeWindow()
{
    QByteArray output;
    if (!xdotool({u"getactivewindow"_s}, &output))
        return 0;
    return output.trimmed().toULongLong();
}

// The window of that title once it is on the screen: a click before the window manager has mapped it would land on
// the root, and the window would never become active.
quint64 windowNamed(const QString &title)
{
    QByteArray output;
    if (!xdotool({u"search"_s, u"--onlyvisible"_s, u"--name"_s, u"^"_s + title + u"$"_s}, &output))
        return 0;
    return output.split('\n').value(0).trimmed().toULongLong();
}

// Whether a window manager runs: the root names its check window, and that window names itself (the root keeps
// the property after a window manager has gone).
bool managerRunning()
{
    QByteArray root;
    if (!runX11Tool(u"xprop"_s, {u"-root"_s, u"_NET_SUPPORTING_WM_CHECK"_s}, &root) || !root.contains("window id # "))
        return false;
    const QByteArray child = root.mid(root.indexOf("window id # ") + 12).trimmed();
    QByteArray own;
    return runX11Tool(u"xprop"_s, {u"-id"_s, QString::fromLatin1(child), u"_NET_SUPPORTING_WM_CHECK"_s}, &own) &&
           own.trimmed().endsWith(child);
}

// A recogniser that never hears anything: the box stays as typed.
class SilentRecognizer : public SpeechRecognizer
{
public:
    struct Task : RecognitionTask
    {
        void append(const float *, qsizetype) override {}
        void endAudio() override {}
        void cancel() override {}
    };
    bool isAvailable() const override { return true; }
    bool supportsOnDeviceRecognition() const override { return true; }
    std::unique_ptr<RecognitionTask> recognize(const Request &, RecognitionTask::Handler) override
    {
        return std::make_unique<Task>();
    }
};

QCoro::Task<void> runAskUntilDone(OverlayController &overlay, Shot shot, std::shared_ptr<Result> returned,
                                  std::shared_ptr<bool> done)
{
    const Result result = co_await overlay.ask(shot, u"Vellmora"_s);
    *returned = result;
    *done = true;
}

} // namespace

class TestPanelFocus : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == u"xcb", "needs an X11 display");
        m_home = std::make_unique<TempHome>();
    }

    void keysTypedAfterTheGlobalKeyReachTheAskBox_data()
    {
        QTest::addColumn<QString>("manager");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("warmed");
        QTest::newRow("no window manager") << QString() << QStringList() << false;
        QTest::newRow("openbox") << u"openbox"_s << QStringList() << false;
        QTest::newRow("no window manager, first frame drawn at start") << QString() << QStringList() << true;
        QTest::newRow("openbox, first frame drawn at start") << u"openbox"_s << QStringList() << true;
    }

    void keysTypedAfterTheGlobalKeyReachTheAskBox()
    {
        QFETCH(QString, manager);
        QFETCH(QStringList, arguments);
        QFETCH(bool, warmed);

        QProcess managerProcess;
        ChildProcess::endsWithTest(managerProcess);
        if (!manager.isEmpty()) {
            managerProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            managerProcess.setStandardOutputFile(QProcess::nullDevice());
            managerProcess.start(manager, arguments);
            QVERIFY2(managerProcess.waitForStarted(), qPrintable(manager));
            QTRY_VERIFY_WITH_TIMEOUT(managerRunning(), 15000);
        }
        const auto stopManager = qScopeGuard([&] { ChildProcess::stop(managerProcess); });

        // The look's spine in short, built at start as in the application: the global key opens the ask, from the
        // event queue.
        X11GlobalKeys keys;
        QVERIFY(keys.isAvailable());
        QVERIFY(keys.grab(1, Qt::Key_Space, Qt::ControlModifier | Qt::AltModifier));
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design{defaults, motion};
        FakeClock clock;
        SilentRecognizer recognizer;
        DictationHints hints;
        OverlayController overlay{clock};
        overlay.setScreens([] { return QList<ScreenInfo>{wideScreen}; });
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        AskPanel panel{engine, overlay, [&] {
                           return std::make_unique<Listener>(
                               Listener::Services{clock, std::make_shared<FileAudioInput>(),
                                                  [&](const QString &) -> SpeechRecognizer * { return &recognizer; },
                                                  [] { return u"en-US"_s; }, hints});
                       }};
        if (warmed) {
            // As at the end of the start: the panel draws once out of sight and is put back as it was.
            QQuickWindow &window = *panel.window();
            const Qt::WindowFlags flags = window.flags();
            const QRect frame = window.geometry();
            bool swapped = false;
            const QMetaObject::Connection seen =
                connect(&window, &QQuickWindow::frameSwapped, this, [&swapped] { swapped = true; });
            LookPanel::warm(window);
            QTRY_VERIFY_WITH_TIMEOUT(swapped && !window.isVisible(), 10000);
            disconnect(seen);
            QCOMPARE(window.flags(), flags);
            QCOMPARE(window.geometry(), frame);
        }
        // Another application has the keyboard, given by the user's click on it.
        QProcess other;
        ChildProcess::endsWithTest(other);
        other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        other.start(QCoreApplication::applicationFilePath(), {otherWindowArgument});
        const auto stopOther = qScopeGuard([&] { ChildProcess::stop(other); });
        quint64 otherWindow = 0;
        QTRY_VERIFY_WITH_TIMEOUT((otherWindow = windowNamed(otherTitle)) != 0, 10000);
        QVERIFY(xdotool({u"mousemove"_s, QString::number(otherFrame.center().x()),
                         QString::number(otherFrame.center().y()), u"click"_s, u"1"_s}));
        if (!manager.isEmpty())
            QTRY_VERIFY_WITH_TIMEOUT(activeWindow() == otherWindow, 10000);
        QVERIFY(!QGuiApplication::focusWindow());
        // The user types there a while: that application's user time moves on, past anything this one has seen.
        QVERIFY(xdotool({u"type"_s, u"--delay"_s, u"20"_s, u"notes"_s}));
        QByteArray typed;
        QTRY_VERIFY_WITH_TIMEOUT((typed += other.readAllStandardOutput()).endsWith("notes"), 10000);

        auto returned = std::make_shared<Result>();
        auto done = std::make_shared<bool>(false);
        std::optional<QCoro::Task<void>> asking;
        connect(&keys, &GlobalKeys::pressed, this, [&](quint32) {
            QMetaObject::invokeMethod(
                this,
                [&] {
                    Shot shot;
                    shot.screen = wideScreen;
                    shot.cursorLocal = QPointF(900, 600);
                    asking.emplace(runAskUntilDone(overlay, shot, returned, done));
                },
                Qt::QueuedConnection);
        });

        QVERIFY(xdotool({u"key"_s, u"ctrl+alt+space"_s}));
        QTRY_VERIFY(panel.box());
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::focusWindow(), panel.window(), 10000);
        auto *field = panel.view()->findChild<QQuickItem *>(u"askField"_s);
        QVERIFY(field);
        QTRY_VERIFY(field->hasActiveFocus());

        QVERIFY(xdotool({u"type"_s, u"--delay"_s, u"20"_s, u"why blue?"_s}));
        QTRY_COMPARE(panel.box()->text(), u"why blue?"_s);
        QVERIFY(xdotool({u"key"_s, u"Return"_s}));
        QTRY_VERIFY(*done);
        QCOMPARE(*returned, Result(u"why blue?"_s));
        QTRY_VERIFY(!panel.box());
    }

private:
    std::unique_ptr<TempHome> m_home;
};

static int panelFocusMain(int argc, char **argv)
{
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == otherWindowArgument)
        return runOtherWindow(argc, argv);
    QGuiApplication app(argc, argv);
    TestPanelFocus test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
VQ_TEST_ENTRY(panelFocusMain)

#include "tst_panelfocus.moc"
