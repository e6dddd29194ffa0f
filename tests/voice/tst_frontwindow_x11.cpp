/*
 * Checks how X11FrontWindow reads the application name and title of windows on a live X server.
 * The test keeps its own xcb connection, on which it creates windows, sets their properties and
 * names one of them as active; the reader is built separately and asked afterwards. Requests on
 * one connection have no fixed order relative to those on another, so the test makes a round trip
 * before asking. The active-window property is state shared through the root window and is removed
 * after each test.
 */
#include "TestMain.h"
#include "X11FrontWindow.h"

#include <QTest>

#include <xcb/xcb.h>

#include <cstdlib>

Q_DECLARE_METATYPE(FrontWindow::Info)

namespace {

// One text property to put on a window. The value carries its own length because WM_CLASS has NUL
// bytes inside it.
struct Property
{
    const char *name;
    const char *type;
    QByteArray value;
};

// One line per reading, so that a failure shows both sides.
QString shownWindow(const std::optional<FrontWindow::Info> &info)
{
    // A missing reading becomes "none" and an empty Info becomes " | ", so a comparison tells the
    // two apart.
    return info ? info->applicationName + QStringLiteral(" | ") + info->title : QStringLiteral("none");
}

} // namespace

// The macro has to stand at global scope and after the complete type, so it cannot move into the
// namespace above.
Q_DECLARE_METATYPE(Property)

// The front window read from a real X11 display. The virtual display has no window manager, so the tests
// set _NET_ACTIVE_WINDOW on the root window themselves, as a window manager does.
class TestX11FrontWindow : public QObject
{
    Q_OBJECT

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = XCB_WINDOW_NONE;

    // Asks the server for the number of a name, creating it if it is new because the second
    // argument is 0. A failed request gives XCB_ATOM_NONE. The reply is allocated for the caller
    // and must be released with free, which accepts null.
    xcb_atom_t atom(const char *name)
    {
        const auto cookie = xcb_intern_atom(m_connection, 0, uint16_t(qstrlen(name)), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(m_connection, cookie, nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return result;
    }

    // The window is never mapped, as its properties can be read without it being shown. The flush
    // sends the requests but does not wait for them, so sync() or setActive() must follow before
    // another connection looks at the window. The caller destroys it.
    xcb_window_t makeWindow(const QList<Property> &properties)
    {
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, m_root, 0, 0, 100, 100, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        // Format 8 makes the length count bytes, so the array's size is passed as it is and
        // embedded NULs survive.
        for (const Property &property : properties)
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, window, atom(property.name), atom(property.type),
                                8, uint32_t(property.value.size()), property.value.constData());
        xcb_flush(m_connection);
        return window;
    }

    void setActive(xcb_window_t window)
    {
        // Format 32 with a length of 1 stores a single window id. XCB_WINDOW_NONE is stored as id
        // 0, which leaves the property present rather than deleting it.
        xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW,
                            32, 1, &window);
        sync();
    }

    void sync()
    {
        // A round trip, so that what was sent has arrived before the reader asks.
        std::free(xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // A skip here passes over the test functions and leaves m_connection null, which the
        // cleanup functions check for.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X11 display (run under xvfb-run)");
        m_connection = xcb_connect(nullptr, nullptr);
        // xcb_connect returns a connection object even when it fails, so the error has to be asked
        // for.
        QVERIFY(!xcb_connection_has_error(m_connection));
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root;
    }

    // Runs after each data row too, so the next one starts with no active window;
    // followsTheActiveWindow relies on that for its first check.
    void cleanup()
    {
        if (m_connection) {
            xcb_delete_property(m_connection, m_root, atom("_NET_ACTIVE_WINDOW"));
            sync();
        }
    }

    void cleanupTestCase()
    {
        if (m_connection)
            xcb_disconnect(m_connection);
    }

    void describe_data()
    {
        QTest::addColumn<QList<Property>>("properties");
        QTest::addColumn<FrontWindow::Info>("expected");
        const QByteArray title = QStringLiteral("Notes – Größe (v2) ✓").toUtf8();
        // WM_CLASS holds the instance and then the class, each ended by NUL, and the class is the
        // application name. The length 12 is given because a plain string would stop at the first
        // NUL.
        QTest::newRow("EWMH title and class")
            << QList<Property>{{"_NET_WM_NAME", "UTF8_STRING", title},
                               {"WM_NAME", "STRING", "old"},
                               {"WM_CLASS", "STRING", QByteArray("gedit\0Gedit\0", 12)}}
            << FrontWindow::Info{QStringLiteral("Gedit"), QString::fromUtf8(title)};
        // The byte e9 is é in Latin-1 and is not valid UTF-8 here, so a wrong decoding would show.
        // The space after it also ends the hex escape.
        QTest::newRow("only the old title, Latin-1")
            << QList<Property>{{"WM_NAME", "STRING", QByteArray("Caf\xe9 menu")}}
            << FrontWindow::Info{QString(), QStringLiteral("Café menu")};
        // WM_CLASS has 11 bytes here, so the class lacks its closing NUL and must still be read.
        QTest::newRow("empty EWMH title falls back")
            << QList<Property>{{"_NET_WM_NAME", "UTF8_STRING", QByteArray()},
                               {"WM_NAME", "STRING", "xterm"},
                               {"WM_CLASS", "STRING", QByteArray("xterm\0XTerm", 11)}}
            << FrontWindow::Info{QStringLiteral("XTerm"), QStringLiteral("xterm")};
        // The instance does not stand in for a missing class: the name stays empty.
        QTest::newRow("class with the instance part only")
            << QList<Property>{{"WM_CLASS", "STRING", QByteArray("lonely")}} << FrontWindow::Info{};
        QTest::newRow("nothing said") << QList<Property>{} << FrontWindow::Info{};
    }

    void describe()
    {
        QFETCH(QList<Property>, properties);
        QFETCH(FrontWindow::Info, expected);
        X11FrontWindow front;
        QVERIFY(front.isAvailable());
        const xcb_window_t window = makeWindow(properties);
        sync();
        QCOMPARE(shownWindow(front.describe(window)), shownWindow(expected));
        xcb_destroy_window(m_connection, window);
    }

    void followsTheActiveWindow()
    {
        X11FrontWindow front;
        QCOMPARE(shownWindow(front.current()), QStringLiteral("none")); // no active window announced yet
        const xcb_window_t first = makeWindow(
            {{"_NET_WM_NAME", "UTF8_STRING", "Inbox"}, {"WM_CLASS", "STRING", QByteArray("mail\0Mail\0", 10)}});
        const xcb_window_t second = makeWindow({{"_NET_WM_NAME", "UTF8_STRING", "Budget 2024.ods"},
                                                {"WM_CLASS", "STRING", QByteArray("calc\0Calc\0", 10)}});
        // The same reader is asked throughout, so it must notice each change of the root property
        // rather than keep its first answer.
        setActive(first);
        QCOMPARE(shownWindow(front.current()),
                 shownWindow(FrontWindow::Info{QStringLiteral("Mail"), QStringLiteral("Inbox")}));
        setActive(second);
        QCOMPARE(shownWindow(front.current()),
                 shownWindow(FrontWindow::Info{QStringLiteral("Calc"), QStringLiteral("Budget 2024.ods")}));
        setActive(XCB_WINDOW_NONE);
        QCOMPARE(shownWindow(front.current()), QStringLiteral("none"));
        // An active window that is already gone.
        setActive(second);
        xcb_destroy_window(m_connection, second);
        // The root property still names the destroyed window, and that must give no reading at
        // all, not an empty Info.
        sync();
        QCOMPARE(shownWindow(front.current()), QStringLiteral("none"));
        xcb_destroy_window(m_connection, first);
    }

    void forSession_data()
    {
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<bool>("reads");
        const QString display = QStringLiteral("DISPLAY=") + qEnvironmentVariable("DISPLAY");
        QTest::newRow("x11") << QStringList{display, QStringLiteral("XDG_SESSION_TYPE=x11")} << true;
        QTest::newRow("display only") << QStringList{display} << true;
        // Either sign of Wayland, the session type or WAYLAND_DISPLAY, rules out reading even
        // though DISPLAY is set.
        QTest::newRow("wayland session with Xwayland")
            << QStringList{display, QStringLiteral("XDG_SESSION_TYPE=wayland")} << false;
        QTest::newRow("wayland display") << QStringList{display, QStringLiteral("WAYLAND_DISPLAY=wayland-0")} << false;
        QTest::newRow("no display") << QStringList{QStringLiteral("XDG_SESSION_TYPE=x11")} << false;
    }

    void forSession()
    {
        QFETCH(QStringList, variables);
        QFETCH(bool, reads);
        QProcessEnvironment environment;
        // The name ends at the first "=" and the value is all that follows, further "=" signs
        // included.
        for (const QString &variable : variables)
            environment.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        // A titled active window exists in every row, so an empty reading comes from the
        // environment given.
        const xcb_window_t window = makeWindow({{"_NET_WM_NAME", "UTF8_STRING", "Report"}});
        setActive(window);
        const auto front = X11FrontWindow::forSession(environment);
        QCOMPARE(front->current().has_value(), reads);
        xcb_destroy_window(m_connection, window);
    }
};

VQ_TEST_GUILESS_MAIN(TestX11FrontWindow)
#include "tst_frontwindow_x11.moc"
