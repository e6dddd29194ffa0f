#include "ChildProcess.h"
#include "EndToEnd.h"
#include "SqliteDefaults.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TestSession.h"
#include "X11Properties.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// Blocking in the real application on an X display of the test's own, with a window manager: the app in front is
// blocked the way the guard page's button blocks it, it is iconified whenever it becomes active, and the blocked list
// holds across a restart.
namespace {

// A build with the sanitizers on a busy machine can take this long to launch.
constexpr int launchWaitMs = 90000;
const QString gameID = QStringLiteral("org.example.BlockedGame.desktop");
const QString gameClass = QStringLiteral("BlockedGame");
const QString gameName = QStringLiteral("Blocked Game");

// The test's own view of the display. It hears the root's active window change and the watched window's state
// change, with the X server's time stamps, so the time from becoming active to being iconified is the server's.
class DisplayWatch
{
public:
    explicit DisplayWatch(const QByteArray &display)
    {
        m_connection = xcb_connect(display.constData(), nullptr);
        if (xcb_connection_has_error(m_connection))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
        m_active = atom("_NET_ACTIVE_WINDOW");
        m_state = atom("WM_STATE");
        listen(m_root);
    }
    ~DisplayWatch() { xcb_disconnect(m_connection); }
    bool isValid() const { return m_root != XCB_WINDOW_NONE; }

    void watch(xcb_window_t window)
    {
        m_window = window;
        listen(window);
    }
    // The window manager has announced itself and published its client list, which it does once it manages.
    bool windowManagerRuns()
    {
        const bool listed =
            X11Properties::read(m_connection, m_root, atom("_NET_CLIENT_LIST"), 1).type != XCB_ATOM_NONE;
        return listed && word(m_root, atom("_NET_SUPPORTING_WM_CHECK")) != 0;
    }
    bool isIconic() { return word(m_window, m_state) == 3; }
    // The process whose window has the keyboard, where a key pressed now goes; 0 when none says.
    quint32 focusPid() { return word(focus(), atom("_NET_WM_PID")); }
    bool isManaged() { return word(m_window, m_state) != 0; }
    bool isActive() { return word(m_root, m_active) == m_window; }
    // What the display says of the watched window, for a failure's message.
    QString describe()
    {
        drain();
        QString text = QStringLiteral("game: state=%1 active=%2 keyboard=%3; changes since the measure began:")
                           .arg(word(m_window, m_state))
                           .arg(isActive() ? QStringLiteral("yes") : QStringLiteral("no"))
                           .arg(QStringLiteral("0x%1 (pid %2)").arg(focus(), 0, 16).arg(focusPid()));
        for (const Change &change : m_changes)
            text += QStringLiteral(" %1@%2")
                        .arg(change.active ? QStringLiteral("active") : QStringLiteral("state"))
                        .arg(change.time);
        return text;
    }

    // Reads the events so far and starts a new measure: the next iconify is timed from the activation before it.
    void startMeasure()
    {
        drain();
        m_changes.clear();
    }
    // Whether the active window or the watched window's state has changed since the measure began.
    bool changedSinceMeasure()
    {
        drain();
        return !m_changes.empty();
    }
    // Milliseconds from the watched window becoming active to its being iconified, once it is iconic again after a
    // change of its state. The state is asked first: every change before the answer is then among the events read.
    std::optional<qint64> iconifyMs()
    {
        const bool iconic = isIconic();
        drain();
        if (!iconic)
            return std::nullopt;
        const auto iconified =
            std::find_if(m_changes.crbegin(), m_changes.crend(), [](const Change &change) { return !change.active; });
        if (iconified == m_changes.crend())
            return std::nullopt;
        const auto activated =
            std::find_if(iconified, m_changes.crend(), [](const Change &change) { return change.active; });
        if (activated == m_changes.crend())
            return std::nullopt;
        return qint64(iconified->time - activated->time);
    }

private:
    xcb_atom_t atom(const char *name) { return X11Properties::atom(m_connection, name); }
    xcb_window_t focus()
    {
        xcb_get_input_focus_reply_t *reply =
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr);
        const xcb_window_t window = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(reply);
        return window;
    }
    quint32 word(xcb_window_t window, xcb_atom_t property)
    {
        return X11Properties::read(m_connection, window, property, 1).words().value(0);
    }
    void listen(xcb_window_t window)
    {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(m_connection, window, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_connection);
    }
    // The changes of the root's active window and of the watched window's state, in the server's order.
    void drain()
    {
        while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto *change = reinterpret_cast<xcb_property_notify_event_t *>(event);
                if (change->window == m_root && change->atom == m_active)
                    m_changes.push_back({change->time, true});
                else if (m_window && change->window == m_window && change->atom == m_state)
                    m_changes.push_back({change->time, false});
            }
            std::free(event);
        }
    }

    struct Change
    {
        xcb_timestamp_t time;
        bool active; // the active window changed; otherwise the watched window's state did
    };
    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_window_t m_window = XCB_WINDOW_NONE;
    xcb_atom_t m_active = XCB_ATOM_NONE;
    xcb_atom_t m_state = XCB_ATOM_NONE;
    std::vector<Change> m_changes;
};

} // namespace

class BlockEndToEnd : public QObject
{
    Q_OBJECT

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<DisplayWatch> m_watch;
    QProcess m_xvfb;
    QProcess m_windowManager;
    QProcess m_game;
    QProcess m_app;
    QByteArray m_appOutput;
    QProcessEnvironment m_session;
    quint32 m_gameWindow = 0;

    QString diagnosis()
    {
        QString text = QStringLiteral("\n--- ") + (m_watch ? m_watch->describe() : QString());
        text += QStringLiteral("\n--- app ");
        text += m_app.state() == QProcess::NotRunning ? QStringLiteral("ended, exit code %1").arg(m_app.exitCode())
                                                      : QStringLiteral("running");
        const QStringList log = m_home->logText().split(QLatin1Char('\n'));
        text += QStringLiteral("\n--- log tail:\n") + log.mid(qMax(0, log.size() - 30)).join(QLatin1Char('\n'));
        text += QStringLiteral("\n--- output tail:\n") + QString::fromLocal8Bit(m_appOutput.right(3000));
        return text;
    }

    // A program on the test's display; whether it ran and succeeded.
    bool run(const QString &program, const QStringList &arguments)
    {
        QProcess process;
        process.setProcessEnvironment(m_session);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool done =
            process.waitForFinished(waitMs) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!done)
            qWarning("%s failed: %s", qPrintable(program), process.readAll().constData());
        return done;
    }
    bool activateGame()
    {
        return run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QString::number(m_gameWindow)});
    }

    bool appRunning() const { return m_app.state() == QProcess::Running; }

    void startApp()
    {
        m_appOutput.clear();
        m_app.setProcessEnvironment(m_session);
        m_app.setProcessChannelMode(QProcess::MergedChannels);
        // Started as at login: the tray only, no home window in front of the game.
        m_app.start(TestSession::program("vellmora-quibra"), {QStringLiteral("--login-item")});
        QVERIFY2(m_app.waitForStarted(10000), qPrintable(m_app.errorString()));
        QVERIFY2(waitUntil(
                     [&] {
                         return m_home->logText().count(QStringLiteral("launch finished loginItem=yes")) > launches ||
                                !appRunning();
                     },
                     launchWaitMs) &&
                     appRunning(),
                 qPrintable(QStringLiteral("no \"launch finished\"") + diagnosis()));
        // The look's panels show for one frame once the start is over; the game is raised after that.
        QVERIFY2(waitUntil(
                     [&] {
                         return m_home->logText().count(QStringLiteral("look panels ready")) > launches ||
                                !appRunning();
                     },
                     launchWaitMs) &&
                     appRunning(),
                 qPrintable(QStringLiteral("no \"look panels ready\"") + diagnosis()));
        ++launches;
    }
    int launches = 0;

    // The redirect the block brought up is let go with Escape, as a user goes back to work.
    void closeRedirect()
    {
        const auto open = [&] {
            QString log = m_home->logText();
            log = log.mid(log.lastIndexOf(QStringLiteral(" launched ")));
            return log.count(QStringLiteral("redirect shown")) > log.count(QStringLiteral("redirect closed"));
        };
        if (!open())
            return;
        // The app logs the redirect as it asks for its panel; a key reaches the panel once the window manager has
        // mapped it and handed it the keyboard, which a busy display does later.
        QVERIFY2(waitUntil([&] { return m_watch->focusPid() == quint32(m_app.processId()) || !appRunning(); }),
                 qPrintable(QStringLiteral("the redirect did not take the keyboard") + diagnosis()));
        QVERIFY(run(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")}));
        QVERIFY2(waitUntil([&] { return !open(); }), qPrintable(QStringLiteral("the redirect stayed") + diagnosis()));
    }

    // Raises the game as a user would; it must go back to its icon. The window manager may turn a raise down while
    // the redirect's panel is still going away: the raise is asked again then, and only then, as a second raise
    // arriving late would bring the game back after the measure.
    void raisedGameIsIconified(const char *when)
    {
        closeRedirect();
        QVERIFY2(waitUntil([&] { return m_watch->isIconic(); }),
                 qPrintable(QStringLiteral("the blocked game was up before it was raised ") + QLatin1String(when) +
                            diagnosis()));
        m_watch->startMeasure();
        std::optional<qint64> ms;
        QElapsedTimer sinceRaise;
        QVERIFY2(waitUntil([&] {
                     if (!sinceRaise.isValid() || (sinceRaise.elapsed() > 2000 && !m_watch->changedSinceMeasure())) {
                         activateGame();
                         sinceRaise.start();
                     }
                     ms = m_watch->iconifyMs();
                     return ms.has_value() || !appRunning();
                 }),
                 qPrintable(QStringLiteral("the raised game stayed up ") + QLatin1String(when) + diagnosis()));
        // The figure only: the blocker's goal is measured by block-bench on a quiet display.
        std::printf("iconify_ms=%lld (%s)\n", static_cast<long long>(*ms), when);
        std::fflush(stdout);
        QVERIFY2(waitUntil([&] { return m_watch->isIconic(); }), qPrintable(diagnosis()));
        // The first raise after a start brings up the redirect after the hiding, later still on a busy machine. The
        // next raise closes it first, so it waits for it to be there.
        QVERIFY2(waitUntil([&] {
                     QString log = m_home->logText();
                     log = log.mid(log.lastIndexOf(QStringLiteral(" launched ")));
                     return log.contains(QStringLiteral("redirect shown")) ||
                            log.contains(QStringLiteral("redirect not shown")) || !appRunning();
                 }),
                 qPrintable(QStringLiteral("no redirect after the raise ") + QLatin1String(when) + diagnosis()));
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (const std::optional<QString> missing = ChildProcess::missingProgram({"Xvfb", "openbox", "xdotool"}))
            QSKIP(qPrintable(*missing));
        QVERIFY2(QFileInfo::exists(TestSession::program("vellmora-quibra")), "the application is not built");

        ChildProcess::endsWithTest(m_xvfb);
        ChildProcess::endsWithTest(m_windowManager);
        ChildProcess::endsWithTest(m_game);
        ChildProcess::endsWithTest(m_app);
        QString problem;
        const std::optional<QString> started = ChildProcess::startXServer(m_xvfb, QSize(1280, 800), problem);
        QVERIFY2(started, qPrintable(problem));
        const QString display = *started;

        m_home = std::make_unique<TempHome>();
        QVERIFY(m_home->isValid());
        m_session = ChildProcess::x11Session(display); // with the temporary home's XDG folders
        // The server is never asked for anything here; a closed port keeps the app off the network.
        m_session.insert(QStringLiteral("VELLMORA_SERVER_URL"), QStringLiteral("http://127.0.0.1:9"));

        // The game's entry, where the session's installed apps are listed.
        const QString applications = QDir(m_home->paths().dataHome()).filePath(QStringLiteral("applications"));
        QVERIFY(QDir().mkpath(applications));
        QFile entry(QDir(applications).filePath(gameID));
        QVERIFY(entry.open(QIODevice::WriteOnly));
        entry.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=%1\nExec=blocked-game\nStartupWMClass=%2\n")
                        .arg(gameName, gameClass)
                        .toUtf8());
        entry.close();

        m_windowManager.setProcessEnvironment(m_session);
        m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        m_watch = std::make_unique<DisplayWatch>(display.toLocal8Bit());
        QVERIFY(m_watch->isValid());
        QVERIFY2(waitUntil([&] { return m_watch->windowManagerRuns(); }, 15000), "openbox did not start");

        m_game.setProcessEnvironment(m_session);
        m_game.start(TestSession::program("x11client"), {QStringLiteral("game"), gameClass});
        QVERIFY2(m_game.waitForReadyRead(10000), "the game did not open its window");
        m_gameWindow = m_game.readLine().trimmed().toUInt();
        QVERIFY(m_gameWindow);
        m_watch->watch(m_gameWindow);
        QVERIFY2(waitUntil([&] { return m_watch->isManaged(); }, 10000), "the window manager did not take the game");

        startApp();
    }

    void cleanupTestCase()
    {
        ChildProcess::stop(m_app);
        ChildProcess::stop(m_game);
        ChildProcess::stop(m_windowManager);
        ChildProcess::stop(m_xvfb);
    }

    void blockingTheFrontAppIconifiesIt()
    {
        QVERIFY(activateGame());
        QVERIFY2(waitUntil([&] { return m_watch->isActive(); }, 10000), "the game did not become active");
        QVERIFY(!m_watch->isIconic());

        // The command-line verb reaches the running app, which blocks what is in front.
        QVERIFY(run(TestSession::program("vellmora-quibra"), {QStringLiteral("block-front")}));
        QVERIFY2(waitUntil([&] { return m_watch->isIconic() || !appRunning(); }),
                 qPrintable(QStringLiteral("the blocked game stayed up") + diagnosis()));
        QVERIFY2(m_home->logText().contains(QStringLiteral("blocked kind=app")), qPrintable(diagnosis()));
    }

    void raisedAgainItIsIconifiedAgain()
    {
        raisedGameIsIconified("after the block");
        raisedGameIsIconified("raised once more");
    }

    void theBlockedListSurvivesARestart()
    {
        // Ended as a session ends it: the app quits the ordinary way.
        m_app.terminate();
        QVERIFY2(m_app.waitForFinished(waitMs), qPrintable(diagnosis()));
        QCOMPARE(m_app.exitStatus(), QProcess::NormalExit);
        {
            SqliteDefaults stored(m_home->paths().settingsDatabase());
            const QJsonArray apps = stored.array(QStringLiteral("blockedApps")).value_or(QJsonArray());
            QCOMPARE(apps.size(), 1);
            QCOMPARE(apps.first().toObject().value(QStringLiteral("bundleID")).toString(), gameID);
            QCOMPARE(apps.first().toObject().value(QStringLiteral("name")).toString(), gameName);
        }

        startApp();
        raisedGameIsIconified("after a restart");
        QVERIFY2(appRunning(), qPrintable(diagnosis()));
    }
};

VQ_TEST_GUILESS_MAIN(BlockEndToEnd)
#include "tst_block_e2e.moc"
