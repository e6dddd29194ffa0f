/*
 * Runs the island's pill and tray form on a live X display while a window of another process moves
 * over the pill's place and away again. The executable plays both parts: started with --cover it
 * is that other process, a bare xcb window steered through stdin, and otherwise it runs the test.
 * Cover starts the second copy, writes positions to it and waits for the words it prints. The test
 * then keeps the event loop turning until the island has changed form.
 */
#include "IslandWindow.h"
#include "LiveIsland.h"
#include "QtIslandScreens.h"
#include "TestMain.h"
#include "X11WindowList.h"

#include "Clock.h"

#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "MemoryDefaults.h"
#include "TempHome.h"
#include "Typography.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSystemTrayIcon>
#include <QTest>

#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Run as "--cover X Y W H": another program's plain window at that place, moved by "X Y" lines on stdin, until
// stdin closes.
int coverWindow(int argc, char **argv)
{
    // The program name and --cover come first, so the four numbers make six arguments.
    if (argc < 6)
        return 2;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        return 3;
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t values[] = {screen->white_pixel};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(std::atoi(argv[2])),
                      int16_t(std::atoi(argv[3])), uint16_t(std::atoi(argv[4])), uint16_t(std::atoi(argv[5])), 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, values);
    xcb_map_window(connection, window);
    xcb_flush(connection);
    // std::endl also flushes: stdout is a pipe here, and a word left in the buffer would keep the
    // parent waiting in waitFor until it times out.
    std::cout << "ready" << std::endl;
    int x = 0;
    int y = 0;
    while (std::cin >> x >> y) {
        // The values must follow the order of the mask bits, x before y.
        const uint32_t place[] = {uint32_t(x), uint32_t(y)};
        xcb_configure_window(connection, window, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
        xcb_flush(connection);
        std::cout << "moved" << std::endl;
    }
    // Closing the connection makes the server destroy the window.
    xcb_disconnect(connection);
    return 0;
}

// Searches depth first and returns the first match, or null when there is none or the root is
// null. It follows childItems, the visual tree, which can differ from the QObject tree that
// findChild walks.
QQuickItem *findIslandItem(QQuickItem *item, const QString &name)
{
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QQuickItem *found = findIslandItem(child, name))
            return found;
    }
    return nullptr;
}

// The real screens, with a tray host taken as present (Xvfb runs none).
class ScreensWithTray : public QtIslandScreens
{
public:
    using QtIslandScreens::QtIslandScreens;
    bool trayAvailable() const override { return true; }
};

// Owns the second process and, through it, the covering window. The constructor does not wait for
// the start, so waitFor("ready") must succeed before the window is relied on.
class Cover
{
public:
    explicit Cover(const QRect &frame)
    {
        m_process.setProgram(QCoreApplication::applicationFilePath());
        m_process.setArguments({u"--cover"_s, QString::number(frame.x()), QString::number(frame.y()),
                                QString::number(frame.width()), QString::number(frame.height())});
        m_process.start();
    }
    ~Cover()
    {
        // End of input stops the child's read loop, so it leaves by itself; the wait allows it 5
        // s.
        m_process.closeWriteChannel();
        m_process.waitForFinished(5000);
    }
    // Collects output until the word appears, since a word may arrive in pieces. All that was
    // collected is then dropped, so the next wait for "moved" needs a fresh answer. Each read
    // waits up to 10 s, and false means that it timed out or the process ended.
    bool waitFor(const QByteArray &word)
    {
        while (!m_output.contains(word)) {
            if (!m_process.waitForReadyRead(10000))
                return false;
            m_output += m_process.readAllStandardOutput();
        }
        m_output.clear();
        return true;
    }
    // The line is only queued here; the waitFor that follows gets it sent. The newline lets the
    // child see where the second number ends.
    void moveTo(int x, int y) { m_process.write(QByteArray::number(x) + ' ' + QByteArray::number(y) + '\n'); }

private:
    QProcess m_process;
    QByteArray m_output;
};

} // namespace

// The pill on a real X display: placed at the top centre with a running countdown, giving way to the tray form
// (whose menu lists the countdown) while another program's window covers that place, and back once it moves away.
class TestIslandX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<TempHome>();
        Typography::registerFonts();
    }

    void pillGivesWayToACoveringWindow()
    {
        MemoryDefaults defaults;
        FakeMotionSettings motion;
        DesignSystem design(defaults, motion);
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        SystemClock clock;
        X11WindowList windows;
        ScreensWithTray screens;
        // The island takes the three objects above it and the view takes the island, so this order
        // also lets the view go first when the test ends.
        LiveIsland island(clock, windows, screens);
        IslandWindow view(island, engine);

        // Starts at y 500, far below the pill, so that the pill can appear first.
        Cover cover(QRect(100, 500, 260, 160));
        QVERIFY(cover.waitFor("ready"));

        LiveIsland::Activity focus;
        focus.id = u"focus"_s;
        focus.symbol = u"lock.fill"_s;
        focus.title = u"Blocks locked"_s;
        focus.ends = clock.now().addSecs(600);
        focus.total = 600;
        focus.endsLabel = u"Unlocks"_s;
        island.set(focus);

        QVERIFY(view.pill());
        // Exposure arrives through the event loop, so the position and the window list are read
        // after it.
        QTRY_VERIFY(view.pill()->isExposed());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The pill is 200 wide and centred: on a screen 1280 wide its x is 640 - 100 = 540.
        QCOMPARE(view.pill()->geometry(), QRect(screen.width() / 2 - 100, 6, 200, 30));
        // The display itself lists our pill where the island put it.
        bool listed = false;
        for (const WindowList::Window &window : windows.stacking())
            listed =
                listed || (window.pid == QCoreApplication::applicationPid() && window.frame == view.pill()->geometry());
        QVERIFY(listed);
        QVERIFY(!island.trayVisible());
        // The pill counts the activity down, second by second.
        QQuickItem *countdown = findIslandItem(view.pill()->rootObject(), u"islandCountdown"_s);
        QVERIFY(countdown);
        // With 600 s to go the text starts at 10:00 and may already be 9:59 when it is read, so
        // both forms pass.
        const QRegularExpression tenMinutes(u"^(10:00|9:[0-5][0-9])$"_s);
        const QString first = countdown->property("text").toString();
        QVERIFY2(tenMinutes.match(first).hasMatch(), qPrintable(first));
        QTRY_VERIFY_WITH_TIMEOUT(countdown->property("text").toString() != first, 3000);
        QVERIFY(tenMinutes.match(countdown->property("text").toString()).hasMatch());

        // A window moved over the top centre: the tray form takes over within the 2 s re-check.
        cover.moveTo(screen.width() / 2 - 50, 0);
        // On a screen 1280 wide the cover now spans x 590 to 850 and y 0 to 160, across the pill's
        // x 540 to 740 and y 6 to 36. The word says that the move was sent, not that the island
        // has seen it.
        QVERIFY(cover.waitFor("moved"));
        QTRY_VERIFY_WITH_TIMEOUT(island.trayVisible(), 5000);
        QVERIFY(!view.pill()->isVisible());
        QVERIFY(view.tray());
        QVERIFY2(view.tray()->toolTip().startsWith(u"Blocks locked\nBlocks locked  "_s),
                 qPrintable(view.tray()->toolTip()));
        // The tray's menu lists the activity with its countdown.
        QVERIFY(view.menu());
        // The menu is not opened here, so its signal is sent by hand to let whatever is connected
        // to it run before the actions are read.
        Q_EMIT view.menu()->aboutToShow();
        QStringList texts;
        for (const QAction *action : view.menu()->actions())
            texts << action->text();
        QVERIFY2(texts.contains(u"Blocks locked"_s), qPrintable(texts.join(u" | "_s)));
        // 10:00 is left out on purpose: the pill's text has already changed once, so less than ten
        // minutes remain.
        const QRegularExpression inCountdown(u"^Unlocks at .+, in 9:[0-5][0-9]$"_s);
        QVERIFY2(!texts.filter(inCountdown).isEmpty(), qPrintable(texts.join(u" | "_s)));

        // Moved away again: back to the pill.
        cover.moveTo(100, 500);
        QVERIFY(cover.waitFor("moved"));
        QTRY_VERIFY_WITH_TIMEOUT(island.panelVisible(), 5000);
        QTRY_VERIFY(view.pill()->isVisible());
        QVERIFY(!view.tray()->isVisible());
    }

private:
    std::unique_ptr<TempHome> m_home;
};

static int islandMain(int argc, char **argv)
{
    // Decided before QApplication exists, so the covering process stays a plain xcb client and its
    // arguments never reach the test runner.
    if (argc > 1 && std::string(argv[1]) == "--cover")
        return coverWindow(argc, argv);
    // The tray icon and its menu are widgets, so a QGuiApplication would not be enough.
    QApplication app(argc, argv);
    TestIslandX11 test;
    return QTest::qExec(&test, argc, argv);
}
VQ_TEST_ENTRY(islandMain)

#include "tst_island_x11.moc"
