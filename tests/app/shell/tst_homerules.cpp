/*
 * Checks the home window's rules and the shell's menus and launch arguments by passing in plain
 * values and comparing what comes back. The table-driven tests come in pairs: a method ending in
 * _data fills the rows, and Qt Test runs the method of the same name once for each row. The menu
 * tests build a menu as a list of entries and inspect its titles, commands and shortcuts. No test
 * leaves anything behind for another, so their order does not matter.
 */
#include "HomeRules.h"
#include "LaunchArguments.h"
#include "ShellMenus.h"
#include "TestMain.h"

#include <QTest>

#include <map>

using namespace Qt::StringLiterals;

class TestHomeRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void placement_data()
    {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("placed");

        // Too small a saved frame: the default size, centred on the visible screen.
        QTest::newRow("700 x 500 on 1280 x 800")
            << QRect(10, 10, 700, 500) << QRect(0, 0, 1280, 800) << QRect(110, 40, 1060, 720);
        // 759 is one short of the window's minimum width of 760, while the height is fine, so one
        // short side is enough to drop the whole saved frame. Centring gives x = (1280 - 1060) / 2
        // = 110 and y = (800 - 720) / 2 = 40.
        QTest::newRow("too narrow only") << QRect(0, 0, 759, 700) << QRect(0, 0, 1280, 800)
                                         << QRect(110, 40, 1060, 720);
        // A small screen: the screen less 24 on each axis.
        QTest::newRow("small screen") << QRect(0, 0, 600, 400) << QRect(0, 0, 1000, 700) << QRect(12, 12, 976, 676);
        // A good frame stays, only moved back inside the screen.
        QTest::newRow("good frame kept") << QRect(100, 80, 900, 600) << QRect(0, 0, 1280, 800)
                                         << QRect(100, 80, 900, 600);
        // The right edge would fall at 900 + 800 = 1700, so x moves back to 1280 - 800 = 480; y
        // and the size stay as saved.
        QTest::newRow("off the right edge")
            << QRect(900, 100, 800, 600) << QRect(0, 0, 1280, 800) << QRect(480, 100, 800, 600);
        // Too large both ways, the frame shrinks to the screen's own size. Its y becomes 30, not
        // 0, because the visible area starts there.
        QTest::newRow("larger than the screen")
            << QRect(-50, -50, 2000, 1200) << QRect(0, 30, 1280, 770) << QRect(0, 30, 1280, 770);
    }
    void placement()
    {
        QFETCH(QRect, saved);
        QFETCH(QRect, screen);
        QFETCH(QRect, placed);
        QCOMPARE(HomeRules::placed(saved, screen), placed);
    }

    void frameText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<bool>("readable");

        // The numbers are x, y, width and height, parted by single spaces.
        QTest::newRow("plain") << u"10 20 1060 720"_s << QRect(10, 20, 1060, 720) << true;
        // A screen to the left of the primary one has negative x positions, so the minus sign has
        // to survive.
        QTest::newRow("negative origin") << u"-1280 0 900 600"_s << QRect(-1280, 0, 900, 600) << true;
        QTest::newRow("three numbers") << u"10 20 1060"_s << QRect() << false;
        QTest::newRow("words") << u"a b c d"_s << QRect() << false;
        // Four numbers that parse are still refused when they describe an empty frame.
        QTest::newRow("zero width") << u"0 0 0 720"_s << QRect() << false;
    }
    void frameText()
    {
        QFETCH(QString, text);
        QFETCH(QRect, frame);
        QFETCH(bool, readable);
        const std::optional<QRect> read = HomeRules::frameFromText(text);
        QCOMPARE(read.has_value(), readable);
        // An unreadable text leaves the optional empty, and it must not be dereferenced. A
        // readable one must also be written back as exactly the same text, so that saving and
        // loading agree.
        if (readable) {
            QCOMPARE(*read, frame);
            QCOMPARE(HomeRules::frameText(*read), text);
        }
    }

    void appearance_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("systemDark");
        QTest::addColumn<bool>("dark");

        // Here and in the next row the system says the opposite of the expected result, so a rule
        // that only followed the system would fail.
        QTest::newRow("light") << u"light"_s << true << false;
        QTest::newRow("dark") << u"dark"_s << false << true;
        QTest::newRow("system light") << u"system"_s << false << false;
        QTest::newRow("system dark") << u"system"_s << true << true;
        // Text that is none of the three known settings means dark, even on a light system; the
        // two rows below hold the same for an empty text and for a capital letter.
        QTest::newRow("unknown text") << u"sepia"_s << false << true;
        QTest::newRow("empty") << QString() << false << true;
        QTest::newRow("case matters") << u"Light"_s << false << true;
    }
    void appearance()
    {
        QFETCH(QString, setting);
        QFETCH(bool, systemDark);
        QFETCH(bool, dark);
        QCOMPARE(HomeRules::isDark(setting, systemDark), dark);
    }

    void escape_data()
    {
        QTest::addColumn<bool>("immersive");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("sheet");
        QTest::addColumn<bool>("stat");
        QTest::addColumn<bool>("rank");
        QTest::addColumn<bool>("leaves");

        // The only row that leaves immersive mode. Each row below changes a single flag from this
        // one, so a failing row points at one condition.
        QTest::newRow("immersive, nothing open") << true << false << false << false << false << true;
        QTest::newRow("not immersive") << false << false << false << false << false << false;
        QTest::newRow("editing text") << true << true << false << false << false << false;
        QTest::newRow("sheet attached") << true << false << true << false << false << false;
        QTest::newRow("statistic open") << true << false << false << true << false << false;
        QTest::newRow("rank sheet open") << true << false << false << false << true << false;
    }
    void escape()
    {
        QFETCH(bool, immersive);
        QFETCH(bool, editing);
        QFETCH(bool, sheet);
        QFETCH(bool, stat);
        QFETCH(bool, rank);
        QFETCH(bool, leaves);
        // Five bools in a row: two swapped by mistake would still compile, so keep their order in
        // step with the columns.
        QCOMPARE(HomeRules::escapeLeavesImmersive(immersive, editing, sheet, stat, rank), leaves);
    }

    void launchArguments()
    {
        // The arguments take different paths: two flags that are recognised, a Qt option that must
        // land in neither list, an address for urls and a bare word for verbs.
        const LaunchArguments parsed = LaunchArguments::parse(
            {u"--login-item"_s, u"--dawn"_s, u"-platform"_s, u"torvanelquibra://auth-callback?c=1"_s, u"rudizov"_s});
        QVERIFY(parsed.loginItem);
        QVERIFY(parsed.dawn);
        QVERIFY(!parsed.evening);
        QCOMPARE(parsed.urls, QList<QUrl>{QUrl(u"torvanelquibra://auth-callback?c=1"_s)});
        QCOMPARE(parsed.verbs, QStringList{u"rudizov"_s});
        QVERIFY(!parsed.isReopen());
        QVERIFY(LaunchArguments::parse({}).isReopen());
        // A single flag is enough for a start not to count as a reopen; the empty list above does
        // count.
        QVERIFY(!LaunchArguments::parse({u"--island-demo"_s}).isReopen());
    }

    void mainMenuShortcuts()
    {
        // Ctrl stands for the command key; control-command-F becomes F11.
        std::map<MenuCommand, QString> shortcuts;
        QStringList titles;
        for (const MenuEntry &menu : ShellMenus::mainMenu()) {
            titles << menu.title;
            for (const MenuEntry &item : menu.children) {
                // Each item is either a separator or has a command, so a submenu without a command
                // would fail here.
                QCOMPARE(item.command.has_value(), !item.separator);
                // A separator's command is empty and must not be dereferenced. A command listed
                // twice would keep the shortcut of its last entry.
                if (item.command)
                    shortcuts[*item.command] = item.shortcut;
            }
        }
        QCOMPARE(titles, (QStringList{QString(), u"Edit"_s, u"View"_s, u"Window"_s, u"Help"_s}));
        // at() throws for a command that no menu holds. Using operator[] instead would insert an
        // empty shortcut, and the check for CheckForUpdates below would pass even with its item
        // gone.
        QCOMPARE(shortcuts.at(MenuCommand::OpenSettings), u"Ctrl+,"_s);
        QCOMPARE(shortcuts.at(MenuCommand::ShowHome), u"Ctrl+0"_s);
        QCOMPARE(shortcuts.at(MenuCommand::Terminate), u"Ctrl+Q"_s);
        QCOMPARE(shortcuts.at(MenuCommand::ToggleImmersive), u"F11"_s);
        QCOMPARE(shortcuts.at(MenuCommand::Cut), u"Ctrl+X"_s);
        QCOMPARE(shortcuts.at(MenuCommand::Close), u"Ctrl+W"_s);
        QCOMPARE(shortcuts.at(MenuCommand::CheckForUpdates), QString());
    }

    void statusMenuHasOnlyQuitAsKey()
    {
        // The current figure is the second of the two, so a menu that simply ticked the first
        // would fail below.
        const QList<MenuEntry> menu = ShellMenus::statusMenu({u"Vellmora"_s, u"Rumi"_s}, u"Rumi"_s, true);
        using C = MenuCommand;
        QList<std::optional<MenuCommand>> commands;
        for (const MenuEntry &entry : menu) {
            commands << entry.command;
            // The title goes into the failure message, so an entry with an unwanted key is named.
            if (entry.command != C::Terminate)
                QVERIFY2(entry.shortcut.isEmpty(), qPrintable(entry.title));
        }
        // Separators and the "Speak as" submenu carry no command.
        const std::nullopt_t none = std::nullopt;
        // By index, 4 and 7 are the separators and 5 is the submenu.
        QCOMPARE(commands, (QList<std::optional<MenuCommand>>{C::Quibra, C::StartRudizOv, C::VoiceMode, C::BlockFront,
                                                              none, none, C::ToggleVoice, none, C::ShowHome,
                                                              C::ContactSupport, C::Terminate}));
        // The positions used from here on rest on the comparison above: QCOMPARE returns from the
        // test on a mismatch, so these lines run only when all eleven entries are in place.
        QVERIFY(menu.at(4).separator && menu.at(7).separator);
        // The figure's name travels in the argument beside the PickFigure command, and the entries
        // keep the order of the list passed in, so index 1 is the current figure.
        QCOMPARE(menu.at(5).children.at(1).command, std::optional<MenuCommand>(C::PickFigure));
        QCOMPARE(menu.at(5).children.at(1).argument, u"Rumi"_s);
        QVERIFY(menu.at(5).children.at(1).checked);
        QVERIFY(!menu.at(5).children.at(0).checked);
        QVERIFY(menu.at(6).checked);
    }
};

VQ_TEST_GUILESS_MAIN(TestHomeRules)
#include "tst_homerules.moc"
