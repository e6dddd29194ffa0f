#include "Blocker.h"
#include "ChildProcess.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "OwnApp.h"
#include "TestMain.h"
#include "TestSession.h"
#include "X11Properties.h"
#include "X11Tools.h"
#include "X11WindowSystem.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <poll.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the display the way a desktop would: a connection of the test's own.
class TestDisplay
{
public:
    TestDisplay()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        m_root = screens.data->root;
    }
    ~TestDisplay() { xcb_disconnect(m_connection); }

    xcb_atom_t atom(const char *name) { return X11Properties::atom(m_connection, name); }
    // The first 32-bit value of a property; 0 when it is missing.
    quint32 word(xcb_window_t window, const char *property)
    {
        return X11Properties::read(m_connection, window, atom(property), 1).words().value(0);
    }
    bool has(xcb_window_t window, const char *property)
    {
        return X11Properties::read(m_connection, window, atom(property), 1).type != XCB_ATOM_NONE;
    }
    // The window manager has announced itself and published its client list, which it does once it manages.
    bool windowManagerRuns()
    {
        return word(m_root, "_NET_SUPPORTING_WM_CHECK") != 0 && has(m_root, "_NET_CLIENT_LIST");
    }
    bool isIconic(xcb_window_t window) { return word(window, "WM_STATE") == 3; }
    bool isActive(xcb_window_t window) { return word(m_root, "_NET_ACTIVE_WINDOW") == window; }
    bool isManaged(xcb_window_t window) { return word(window, "WM_STATE") != 0; }

    // Waits, without running this process's event loop (so the window system under test reads nothing meanwhile),
    // until the condition holds; it is asked again at each change of a property of the root or of the window.
    template <typename Condition> bool waitWithoutEvents(xcb_window_t window, Condition condition)
    {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        for (const xcb_window_t watched : {m_root, window})
            xcb_change_window_attributes(m_connection, watched, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
        const QDeadlineTimer deadline(10000);
        while (!condition()) {
            if (xcb_generic_event_t *queued = xcb_poll_for_queued_event(m_connection)) {
                std::free(queued);
                continue;
            }
            pollfd readable{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            if (deadline.hasExpired() || ::poll(&readable, 1, int(deadline.remainingTime())) <= 0)
                return condition();
            std::free(xcb_poll_for_event(m_connection));
        }
        return true;
    }

private:
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
};

} // namespace

// A blocker started on the real window system, with what it reports and every activation the window system announces.
struct BlockingDesk
{
    explicit BlockingDesk(const QString &entries)
        : windows(ownID, {entries})
        , blocker(defaults, clock, windows, ownID)
    {
        QObject::connect(&blocker, &Blocker::blocked, &blocker, [this](const QString &name) { reported.append(name); });
        blocker.start();
        QObject::connect(&windows, &WindowSystem::activated, &windows,
                         [this](const RunningApp &app) { activated.append(app.appID); });
    }
    TestDisplay display;
    X11WindowSystem windows;
    MemoryDefaults defaults;
    FakeClock clock;
    Blocker blocker;
    QStringList reported;
    QStringList activated;
};

class TestX11WindowSystem : public QObject
{
    Q_OBJECT

    QProcess m_windowManager;
    QTemporaryDir m_entries;

    // Starts a client with that WM_CLASS and waits for the window manager to take its window.
    quint32 startClient(QProcess &client, const QString &instance, const QString &windowClass, TestDisplay &display)
    {
        ChildProcess::endsWithTest(client);
        client.start(TestSession::program("x11client"), {instance, windowClass});
        if (!client.waitForReadyRead(10000))
            return 0;
        const quint32 window = client.readLine().trimmed().toUInt();
        if (!QTest::qWaitFor([&] { return display.isManaged(window); }, 10000)) {
            qWarning("window %u not managed", window);
            return 0;
        }
        return window;
    }

    void writeEntry(const QString &file, const QString &body)
    {
        QFile f(QDir(m_entries.path()).filePath(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(body.toUtf8());
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(u"openbox"_s).isEmpty())
            QSKIP("openbox is not installed (scripts/setup.sh installs it)");
        writeEntry(u"org.example.Blocked.desktop"_s,
                   u"[Desktop Entry]\nType=Application\nName=Blocked Game\nExec=blocked-game %U\n"
                   "StartupWMClass=BlockedGame\n"_s);
        writeEntry(u"org.example.Editor.desktop"_s, u"[Desktop Entry]\nType=Application\nName=Editor\nExec=editor\n"_s);
        ChildProcess::endsWithTest(m_windowManager);
        m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_windowManager.start(u"openbox"_s, {u"--sm-disable"_s});
        TestDisplay display;
        QTRY_VERIFY_WITH_TIMEOUT(display.windowManagerRuns(), 15000);
    }
    void cleanupTestCase() { ChildProcess::stop(m_windowManager); }

    void identifiesWindowsByTheirDesktopEntries_data()
    {
        QTest::addColumn<QString>("instance");
        QTest::addColumn<QString>("windowClass");
        QTest::addColumn<QString>("appID");
        QTest::addColumn<QString>("name");

        QTest::newRow("StartupWMClass") << u"game"_s << u"BlockedGame"_s << u"org.example.Blocked.desktop"_s
                                        << u"Blocked Game"_s;
        QTest::newRow("file name") << u"editor"_s << u"Editor"_s << u"org.example.Editor.desktop"_s << u"Editor"_s;
        QTest::newRow("no entry") << u"unknown"_s << u"Unknown"_s << QString() << QString();
    }
    void identifiesWindowsByTheirDesktopEntries()
    {
        QFETCH(QString, instance);
        QFETCH(QString, windowClass);
        QFETCH(QString, appID);
        QFETCH(QString, name);
        TestDisplay display;
        X11WindowSystem windows(ownID, {m_entries.path()});
        QVERIFY(windows.isAvailable());
        QProcess client;
        const quint32 window = startClient(client, instance, windowClass, display);
        QVERIFY(window);
        const RunningApp app = windows.appOf(window);
        QCOMPARE(app.appID, appID);
        QCOMPARE(app.name, name);
        QVERIFY(!app.shell);
        if (!appID.isEmpty()) {
            const auto listed = [&] {
                for (const RunningApp &running : windows.runningApps()) {
                    if (running.appID == appID)
                        return true;
                }
                return false;
            };
            QTRY_VERIFY(listed());
        }
        ChildProcess::stop(client);
    }

    // The path a real block takes: the window manager makes the window active, the blocker hears of it at
    // once and the window is iconified; raising it again is caught again.
    void blockedAppIsIconifiedWhenItBecomesActive()
    {
        BlockingDesk desk(m_entries.path());
        TestDisplay &display = desk.display;
        Blocker &blocker = desk.blocker;
        const QStringList &reported = desk.reported;
        const QStringList &activated = desk.activated;

        QProcess editor;
        const quint32 editorWindow = startClient(editor, u"editor"_s, u"Editor"_s, display);
        QVERIFY(editorWindow);
        QProcess game;
        const quint32 gameWindow = startClient(game, u"game"_s, u"BlockedGame"_s, display);
        QVERIFY(gameWindow);
        QVERIFY(!display.isIconic(gameWindow));
        // The game in front and then the other app, each seen there, before the block: the window manager's own
        // focus of the new window is over by then.
        QVERIFY(xdotool({u"windowactivate"_s, QString::number(gameWindow)}));
        QTRY_VERIFY(!activated.isEmpty() && activated.last() == u"org.example.Blocked.desktop"_s);
        QVERIFY(xdotool({u"windowactivate"_s, QString::number(editorWindow)}));
        QTRY_VERIFY(!activated.isEmpty() && activated.last() == u"org.example.Editor.desktop"_s);

        blocker.blockApp(u"org.example.Blocked.desktop"_s, u"Blocked Game"_s);
        QTRY_VERIFY(display.isIconic(gameWindow)); // hidden at once when blocked while running
        QCOMPARE(reported, QStringList());

        QVERIFY(xdotool({u"windowactivate"_s, QString::number(gameWindow)}));
        QTRY_COMPARE(reported, QStringList{u"Blocked Game"_s});
        QTRY_VERIFY(display.isIconic(gameWindow));

        // The other app is left alone.
        QVERIFY(xdotool({u"windowactivate"_s, QString::number(editorWindow)}));
        QTRY_VERIFY(activated.last() == u"org.example.Editor.desktop"_s);
        QVERIFY(!display.isIconic(editorWindow));

        QVERIFY(xdotool({u"windowactivate"_s, QString::number(gameWindow)}));
        QTRY_COMPARE(reported.size(), 2);
        QTRY_VERIFY(display.isIconic(gameWindow));
        QVERIFY(!display.isIconic(editorWindow));
        ChildProcess::stop(game);
        ChildProcess::stop(editor);
    }

    // On a busy desktop the app may read the display only after the hidden window has been raised again: the active
    // window then reads as before, and it is still a new activation.
    void raisedBeforeItsHidingIsReadItIsHiddenAgain()
    {
        BlockingDesk desk(m_entries.path());
        TestDisplay &display = desk.display;
        Blocker &blocker = desk.blocker;
        const QStringList &reported = desk.reported;
        const QStringList &activated = desk.activated;

        QProcess game;
        const quint32 gameWindow = startClient(game, u"game"_s, u"BlockedGame"_s, display);
        QVERIFY(gameWindow);
        QVERIFY(xdotool({u"windowactivate"_s, QString::number(gameWindow)}));
        QTRY_VERIFY(!activated.isEmpty() && activated.last() == u"org.example.Blocked.desktop"_s);

        // Blocked, hidden and raised again while the app's event loop stands still: the app reads only the end.
        blocker.blockApp(u"org.example.Blocked.desktop"_s, u"Blocked Game"_s);
        QVERIFY(display.waitWithoutEvents(gameWindow, [&] { return display.isIconic(gameWindow); }));
        QVERIFY(xdotool({u"windowactivate"_s, QString::number(gameWindow)}));
        QVERIFY(display.waitWithoutEvents(
            gameWindow, [&] { return display.isActive(gameWindow) && !display.isIconic(gameWindow); }));

        QTRY_COMPARE(reported, QStringList{u"Blocked Game"_s});
        QTRY_VERIFY(display.isIconic(gameWindow));
        ChildProcess::stop(game);
    }
};

VQ_TEST_GUILESS_MAIN(TestX11WindowSystem)
#include "tst_x11windowsystem.moc"
