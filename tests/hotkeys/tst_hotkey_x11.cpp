#include "FakeGlobalKeys.h"
#include "HotKey.h"
#include "TempHome.h"
#include "TestMain.h"
#include "X11GlobalKeys.h"
#include "X11Tools.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

const QString press = QStringLiteral("press");
const QString release = QStringLiteral("release");
const QString block = QStringLiteral("block");

} // namespace

class HotKeyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- Dispatch, over the fake key source ---

    void idsCountUpAndAreNeverReused()
    {
        FakeGlobalKeys keys;
        auto first = std::make_unique<HotKey>(keys, Qt::Key_Space, HotKey::controlOption, [] {});
        HotKey second(keys, Qt::Key_B, HotKey::controlOption, [] {});
        QCOMPARE(second.id(), first->id() + 1);
        const quint32 dropped = first->id();
        first.reset();
        QVERIFY(!keys.grabs.contains(dropped));
        HotKey third(keys, Qt::Key_Escape, {}, [] {});
        QCOMPARE(third.id(), second.id() + 1);
        QVERIFY(third.isRegistered());
        QCOMPARE(keys.grabs.value(third.id()), (FakeGlobalKeys::Combination{Qt::Key_Escape, {}}));
    }

    void actionsRunLaterOnTheQueue()
    {
        FakeGlobalKeys keys;
        QStringList events;
        HotKey look(
            keys, Qt::Key_Space, HotKey::controlOption, [&] { events << press; }, [&] { events << release; });
        HotKey block(keys, Qt::Key_B, HotKey::controlOption, [&] { events << QStringLiteral("block"); });

        keys.press(Qt::Key_Space, HotKey::controlOption);
        keys.release(Qt::Key_Space, HotKey::controlOption);
        QVERIFY(events.isEmpty()); // nothing runs inside the key source's handling
        QCoreApplication::processEvents();
        QCOMPARE(events, (QStringList{press, release}));

        // A key without a release action runs nothing when let go.
        keys.press(Qt::Key_B, HotKey::controlOption);
        keys.release(Qt::Key_B, HotKey::controlOption);
        QCoreApplication::processEvents();
        QCOMPARE(events, (QStringList{press, release, QStringLiteral("block")}));
    }

    void aPressQueuedForADroppedKeyDoesNothing()
    {
        FakeGlobalKeys keys;
        int runs = 0;
        auto escape = std::make_unique<HotKey>(keys, Qt::Key_Escape, Qt::KeyboardModifiers(), [&] { ++runs; });
        keys.press(Qt::Key_Escape, {});
        escape.reset();
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
        // An id nobody holds (the source reports it anyway) is ignored too.
        Q_EMIT keys.pressed(999999);
        QCoreApplication::processEvents();
        QCOMPARE(runs, 0);
    }

    void unavailableKeysAreLoggedOnce()
    {
        TempHome home;
        FakeGlobalKeys keys;
        keys.available = false;
        HotKey look(keys, Qt::Key_Space, HotKey::controlOption, [] {});
        HotKey block(keys, Qt::Key_B, HotKey::controlOption, [] {});
        QVERIFY(!look.isRegistered());
        QVERIFY(!block.isRegistered());
        QCOMPARE(home.logText().count(QStringLiteral("hot keys unavailable")), 1);
    }

    void sessionDecidesAvailability_data()
    {
        QTest::addColumn<QString>("sessionType");
        QTest::addColumn<QString>("waylandDisplay");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("reasonPart");

        QTest::newRow("wayland session") << QStringLiteral("wayland") << QStringLiteral("wayland-0")
                                         << QStringLiteral(":0") << QStringLiteral("Wayland");
        QTest::newRow("wayland socket, session unknown")
            << QString() << QStringLiteral("wayland-0") << QStringLiteral(":0") << QStringLiteral("Wayland");
        QTest::newRow("no display") << QStringLiteral("x11") << QString() << QString() << QStringLiteral("display");
        QTest::newRow("display that cannot be reached")
            << QStringLiteral("x11") << QString() << QStringLiteral(":4097") << QStringLiteral("display");
    }

    void sessionDecidesAvailability()
    {
        QFETCH(QString, sessionType);
        QFETCH(QString, waylandDisplay);
        QFETCH(QString, display);
        QFETCH(QString, reasonPart);

        QProcessEnvironment environment;
        if (!sessionType.isEmpty())
            environment.insert(QStringLiteral("XDG_SESSION_TYPE"), sessionType);
        if (!waylandDisplay.isEmpty())
            environment.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
        if (!display.isEmpty())
            environment.insert(QStringLiteral("DISPLAY"), display);
        const auto keys = X11GlobalKeys::forSession(environment);
        QVERIFY(!keys->isAvailable());
        QVERIFY(keys->unavailableReason().contains(reasonPart));
        QVERIFY(!keys->grab(1, Qt::Key_Space, HotKey::controlOption));
    }

    // --- Real key events on an X display (run under Xvfb) ---

    void initTestCase()
    {
        // A bare X server resets when its last client leaves, dropping every grab; one connection held for
        // the whole run keeps it up between the cases, as a desktop session would.
        if (!qEnvironmentVariableIsEmpty("DISPLAY"))
            m_session = std::make_unique<X11GlobalKeys>();
    }

    void init()
    {
        if (QByteArray(QTest::currentTestFunction()).startsWith("x11") && qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (run under xvfb-run)");
    }

    void x11TapGivesPressThenRelease_data()
    {
        QTest::addColumn<QStringList>("locks");
        QTest::newRow("plain") << QStringList();
        QTest::newRow("NumLock on") << QStringList{QStringLiteral("Num_Lock")};
        QTest::newRow("CapsLock on") << QStringList{QStringLiteral("Caps_Lock")};
        QTest::newRow("both on") << QStringList{QStringLiteral("Num_Lock"), QStringLiteral("Caps_Lock")};
    }

    void x11TapGivesPressThenRelease()
    {
        QFETCH(QStringList, locks);
        X11GlobalKeys keys;
        QVERIFY(keys.isAvailable());
        QStringList events;
        HotKey look(
            keys, Qt::Key_Space, HotKey::controlOption, [&] { events << press; }, [&] { events << release; });
        QVERIFY(look.isRegistered());
        // Keys arrive in order on one connection: once this one is seen, anything the tap caused is too.
        HotKey sentinel(keys, Qt::Key_B, HotKey::controlOption, [&] { events << block; });

        for (const QString &lock : locks)
            QVERIFY(xdotool({QStringLiteral("key"), lock})); // toggles the lock on
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")}));
        for (const QString &lock : locks)
            QVERIFY(xdotool({QStringLiteral("key"), lock})); // and off again for the next case

        QTRY_COMPARE(events, (QStringList{press, release}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+b")}));
        QTRY_COMPARE(events, (QStringList{press, release, block}));
    }

    void x11HeldKeyGivesOnePressAndOneRelease()
    {
        X11GlobalKeys keys;
        QVERIFY(keys.hasDetectableAutoRepeat());
        QStringList events;
        HotKey look(
            keys, Qt::Key_Space, HotKey::controlOption, [&] { events << press; }, [&] { events << release; });
        // Escape counts during the look key's grab, and ctrl+alt+b after it: each shows what came before it.
        HotKey escape(keys, Qt::Key_Escape, Qt::NoModifier, [&] { events << QStringLiteral("escape"); });
        HotKey sentinel(keys, Qt::Key_B, HotKey::controlOption, [&] { events << block; });

        // Held past the server's auto-repeat delay: repeats arrive, on the same path as a press would.
        QSignalSpy repeats(&keys, &X11GlobalKeys::repeatDropped);
        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+space")}));
        QTRY_VERIFY_WITH_TIMEOUT(repeats.size() >= 3, 10000);
        QCOMPARE(repeats.first().first().value<quint32>(), look.id());
        QCOMPARE(events, QStringList{press});

        // The user lets go of the modifiers first: their releases reach us during the grab and are not ours.
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl")}));
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("alt")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_COMPARE(events, (QStringList{press, QStringLiteral("escape")}));

        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("space")}));
        QTRY_COMPARE(events, (QStringList{press, QStringLiteral("escape"), release}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+b")}));
        QTRY_COMPARE(events, (QStringList{press, QStringLiteral("escape"), release, block}));
    }

    void x11EscapeCountsWhileTheLookKeyIsHeld()
    {
        X11GlobalKeys keys;
        QStringList events;
        HotKey look(
            keys, Qt::Key_Space, HotKey::controlOption, [&] { events << press; }, [&] { events << release; });
        HotKey escape(keys, Qt::Key_Escape, Qt::NoModifier, [&] { events << QStringLiteral("escape"); });

        // The look key's grab holds the keyboard; Escape comes with its modifiers still down.
        QVERIFY(xdotool({QStringLiteral("keydown"), QStringLiteral("ctrl+alt+space")}));
        QTRY_COMPARE(events, QStringList{press});
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        QTRY_COMPARE(events, (QStringList{press, QStringLiteral("escape")}));
        QVERIFY(xdotool({QStringLiteral("keyup"), QStringLiteral("ctrl+alt+space")}));
        QTRY_COMPARE(events, (QStringList{press, QStringLiteral("escape"), release}));

        // Without a held combination the modifiers still count: ctrl+Escape is not Escape.
        HotKey sentinel(keys, Qt::Key_B, HotKey::controlOption, [&] { events << block; });
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Escape")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+b")}));
        QTRY_COMPARE(events, (QStringList{press, QStringLiteral("escape"), release, block}));
    }

    void x11OnlyTheRegisteredCombinationFires()
    {
        X11GlobalKeys keys;
        QStringList events;
        HotKey look(
            keys, Qt::Key_Space, HotKey::controlOption, [&] { events << press; }, [&] { events << release; });
        HotKey block(keys, Qt::Key_B, HotKey::controlOption, [&] { events << QStringLiteral("block"); });

        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+space")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+shift+space")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+b")}));
        // The combination that fires came last: whatever the others caused has arrived before it.
        QTRY_COMPARE(events, QStringList{QStringLiteral("block")});
    }

    void x11DestroyingTheObjectFreesTheKey()
    {
        X11GlobalKeys keys;
        X11GlobalKeys otherProgram;
        int presses = 0;
        auto look = std::make_unique<HotKey>(keys, Qt::Key_Space, HotKey::controlOption, [&] { ++presses; });
        int blocks = 0;
        HotKey sentinel(keys, Qt::Key_B, HotKey::controlOption, [&] { ++blocks; });
        QVERIFY(look->isRegistered());
        // While held, another client cannot have the combination.
        QVERIFY(!otherProgram.grab(1, Qt::Key_Space, HotKey::controlOption));

        look.reset();
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+b")}));
        QTRY_COMPARE(blocks, 1);
        QCOMPARE(presses, 0);
        QVERIFY(otherProgram.grab(1, Qt::Key_Space, HotKey::controlOption));
        otherProgram.ungrab(1);

        // A later registration of the same combination gets a new id and works again.
        QStringList events;
        HotKey again(
            keys, Qt::Key_Space, HotKey::controlOption, [&] { events << press; }, [&] { events << release; });
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+space")}));
        QTRY_COMPARE(events, (QStringList{press, release}));
    }

private:
    std::unique_ptr<X11GlobalKeys> m_session;
};

VQ_TEST_GUILESS_MAIN(HotKeyTest)
#include "tst_hotkey_x11.moc"
