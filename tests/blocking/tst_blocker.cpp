/*
 * Runs the Blocker against a fake window system, a fake clock and settings held in memory, so that
 * no real window is hidden and no real time passes. A test sets the public lists, lets an app come
 * to the front or calls a method, then reads what was hidden, reported or announced as changed.
 * Blocked counts attempts to open something, while changed tells that the lists were altered; the
 * tests keep the two apart. The last test reads real desktop entries from temporary folders and
 * needs no Blocker object.
 */
#include "Blocker.h"
#include "FakeClock.h"
#include "OwnApp.h"
#include "SitePages.h"
#include "FakeWindowSystem.h"
#include "MemoryDefaults.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// An app is either regular or part of the shell, never both. With no name given, the code under
// test has to fall back on the id.
RunningApp app(const QString &id, const QString &name = {}, bool shell = false)
{
    RunningApp a;
    a.appID = id;
    a.name = name;
    a.shell = shell;
    a.regular = !shell;
    return a;
}

// A blocker over a fake desktop, with what it reported.
struct BlockerRig
{
    BlockerRig()
    {
        // Connected in the constructor's body, when the list and the counter declared after the
        // blocker already exist. The lambdas hold this rig's address, so it must stay where it is.
        QObject::connect(&blocker, &Blocker::blocked, &blocker, [this](const QString &name) { reported.append(name); });
        QObject::connect(&blocker, &Blocker::changed, &blocker, [this] { ++changes; });
    }

    // These three stand before the blocker because members are built in the order of declaration
    // and its constructor is given them.
    MemoryDefaults defaults;
    FakeClock clock;
    FakeWindowSystem windows;
    Blocker blocker{defaults, clock, windows, ownID};
    QStringList reported;
    int changes = 0;
};

// The file may carry a sub-folder, as in "apps/zeta.desktop", so the parent is made first. The
// file is closed on return, which puts the entry on disk before it is read.
void writeEntry(const QString &folder, const QString &file, const QString &body)
{
    QDir().mkpath(QFileInfo(QDir(folder).filePath(file)).absolutePath());
    QFile f(QDir(folder).filePath(file));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(body.toUtf8());
}

} // namespace

// Lets a RunningApp be a column of a test table. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(RunningApp)

class TestBlocker : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void activationHidesBlockedApps_data()
    {
        QTest::addColumn<RunningApp>("front");
        QTest::addColumn<QStringList>("listed");     // desktop ids blocked by hand
        QTest::addColumn<QStringList>("categories"); // switched on
        QTest::addColumn<QString>("reported");       // empty: left alone

        const QStringList none;
        QTest::newRow("listed app") << app(u"org.example.Game.desktop"_s, u"Game"_s)
                                    << QStringList{u"org.example.Game.desktop"_s} << none << u"Game"_s;
        QTest::newRow("listed app without a name: its id")
            << app(u"org.example.Game.desktop"_s) << QStringList{u"org.example.Game.desktop"_s} << none
            << u"org.example.Game.desktop"_s;
        QTest::newRow("not listed") << app(u"org.example.Editor.desktop"_s, u"Editor"_s)
                                    << QStringList{u"org.example.Game.desktop"_s} << none << QString();
        // Our own id is exempt even when it is on the list, so the user cannot lock himself out of
        // the application.
        QTest::newRow("own app listed by hand")
            << app(ownID, u"Ostrelle OS"_s) << QStringList{ownID} << none << QString();
        QTest::newRow("desktop shell listed by hand")
            << app(u"org.example.Panel.desktop"_s, u"Panel"_s, true) << QStringList{u"org.example.Panel.desktop"_s}
            << none << QString();
        // An empty id stands for a window that could not be tied to an app; it is left alone.
        QTest::newRow("window of no known app")
            << app(QString(), u"Game"_s) << none << QStringList{u"hookup"_s} << QString();
        QTest::newRow("category by desktop id") << app(u"io.freetubeapp.FreeTube.desktop"_s, u"FreeTube"_s) << none
                                                << QStringList{u"video"_s} << u"FreeTube"_s;
        // Hookup lists no desktop ids, so this can only match by name: "tinder" in any case, with
        // other words around it.
        QTest::newRow("category by name, any case") << app(u"com.example.tinder.desktop"_s, u"TINDER for Linux"_s)
                                                    << none << QStringList{u"hookup"_s} << u"TINDER for Linux"_s;
        QTest::newRow("category switched off") << app(u"io.freetubeapp.FreeTube.desktop"_s, u"FreeTube"_s) << none
                                               << QStringList{u"social"_s} << QString();
        QTest::newRow("category never blocks our own app")
            << app(ownID, u"YouTube"_s) << none << QStringList{u"video"_s} << QString();
    }
    void activationHidesBlockedApps()
    {
        QFETCH(RunningApp, front);
        QFETCH(QStringList, listed);
        QFETCH(QStringList, categories);
        QFETCH(QString, reported);
        BlockerRig rig;
        // The id doubles as the entry's name, so a reported "Game" must come from the window and
        // not from the list.
        for (const QString &id : listed)
            rig.blocker.apps.append({id, id});
        rig.blocker.categories = QSet<QString>(categories.cbegin(), categories.cend());
        rig.blocker.start();

        rig.windows.activate(front);
        // An attempt is both reported and hidden; an app left alone is neither.
        QCOMPARE(rig.reported, reported.isEmpty() ? QStringList() : QStringList{reported});
        QCOMPARE(rig.windows.hidden, reported.isEmpty() ? QStringList() : QStringList{front.appID});

        // Every activation is an attempt of its own.
        rig.windows.activate(front);
        QCOMPARE(rig.reported.size(), reported.isEmpty() ? 0 : 2);
    }

    void nothingIsWatchedBeforeStart()
    {
        BlockerRig rig;
        rig.blocker.apps.append({u"org.example.Game.desktop"_s, u"Game"_s});
        rig.windows.activate(app(u"org.example.Game.desktop"_s, u"Game"_s));
        QVERIFY(rig.reported.isEmpty());
        // The activation before the start is not made up for later: only the one that follows
        // counts.
        rig.blocker.start();
        rig.blocker.start(); // a second start adds no second watch
        rig.windows.activate(app(u"org.example.Game.desktop"_s, u"Game"_s));
        // Two watches would have reported the same activation twice.
        QCOMPARE(rig.reported, QStringList{u"Game"_s});
    }

    void thePagePollRunsOnlyWhileASiteIsBlocked()
    {
        // The page in front is read every few seconds only while there is a site to send away.
        struct CountingPages : SitePages
        {
            // Counts how often the blocker asks for the front page to be dealt with.
            int looks = 0;
            void enforceSite() override { ++looks; }
            std::optional<QString> frontPage() override { return std::nullopt; }
        } pages;
        BlockerRig rig;
        rig.blocker.setSitePages(pages);
        rig.blocker.start();
        QVERIFY(!rig.blocker.pollsPages());
        rig.clock.advance(std::chrono::hours(1));
        QCOMPARE(pages.looks, 0);
        // At rest there is no timer at all, rather than one that fires and finds nothing to do.
        QCOMPARE(rig.clock.activeTimers(), 0);

        rig.blocker.sites = QStringList{u"example.com"_s};
        // Changing the public list does not reach the poll by itself; save() is what makes the
        // blocker look again.
        rig.blocker.save();
        QVERIFY(rig.blocker.pollsPages());
        rig.clock.advance(std::chrono::seconds(10));
        QCOMPARE(pages.looks, 4);

        // The last site unblocked: the poll rests again.
        rig.blocker.sites.clear();
        rig.blocker.save();
        QVERIFY(!rig.blocker.pollsPages());
        // Taken after the poll has stopped, so one more timeout in the next hour would show.
        const int fired = rig.clock.firedTimeouts();
        rig.clock.advance(std::chrono::hours(1));
        QCOMPARE(rig.clock.firedTimeouts(), fired);

        // A focus session's categories poll until the session ends, and the poll then finds it over and rests.
        rig.blocker.sessionCategories = {u"video"_s};
        // The session ends at 60 seconds and nothing is saved afterwards. The poll has to notice
        // by itself, and the 65 seconds below leave time for a tick after the end.
        rig.blocker.sessionUntil = rig.clock.now().addSecs(60);
        rig.blocker.save();
        QVERIFY(rig.blocker.pollsPages());
        rig.clock.advance(std::chrono::seconds(65));
        QVERIFY(!rig.blocker.pollsPages());

        // Holding a session starts the poll at once, with nothing saved; letting it go stops it.
        QSignalSpy sessions(&rig.blocker, &Blocker::sessionChanged);
        rig.blocker.holdSession({u"social"_s}, rig.clock.now().addSecs(60));
        QVERIFY(rig.blocker.pollsPages());
        // An empty set with no end time lets the session go.
        rig.blocker.holdSession({}, std::nullopt);
        QVERIFY(!rig.blocker.pollsPages());
        // One signal for taking the session and one for letting it go. The spy was made after the
        // earlier session, so that one is not counted.
        QCOMPARE(sessions.size(), 2);
    }

    void focusSessionCountsUntilItEnds_data()
    {
        QTest::addColumn<int>("endsInSeconds");
        QTest::addColumn<bool>("blocked");

        QTest::newRow("running session") << 600 << true;
        QTest::newRow("ended session") << -1 << false;
        // The end itself no longer belongs to the session: with 0 seconds left it is over.
        QTest::newRow("ends this instant") << 0 << false;
    }
    void focusSessionCountsUntilItEnds()
    {
        QFETCH(int, endsInSeconds);
        QFETCH(bool, blocked);
        BlockerRig rig;
        rig.blocker.categories = {u"adult"_s};
        rig.blocker.sessionCategories = {u"video"_s, u"social"_s};
        rig.blocker.sessionUntil = rig.clock.now().addSecs(endsInSeconds);
        // A running session adds to the categories switched on by hand and does not replace them;
        // once over, only "adult" is left.
        const QSet<QString> expected =
            blocked ? QSet<QString>{u"adult"_s, u"video"_s, u"social"_s} : QSet<QString>{u"adult"_s};
        QCOMPARE(rig.blocker.activeCategories(), expected);
        // youtube.com belongs to video, which only the session blocks, so the answer follows the
        // session.
        QCOMPARE(rig.blocker.blockingCategory(u"youtube.com"_s).has_value(), blocked);
        // The same end time governs apps: FreeTube is caught through video only while the session
        // runs.
        rig.blocker.start();
        rig.windows.activate(app(u"io.freetubeapp.FreeTube.desktop"_s, u"FreeTube"_s));
        QCOMPARE(rig.reported.size(), blocked ? 1 : 0);
    }

    void firstActiveCategoryWins()
    {
        BlockerRig rig;
        // "pornhub.com" is adult; a made-up host with "casino" and "xxx" matches both adult and gambling.
        rig.blocker.categories = {u"gambling"_s, u"adult"_s};
        // The set has no order, so the winner comes from the catalogue, where adult stands before
        // gambling.
        QCOMPARE(rig.blocker.blockingCategory(u"xxxcasino.example"_s)->id, u"adult"_s);
        rig.blocker.categories = {u"gambling"_s};
        QCOMPARE(rig.blocker.blockingCategory(u"xxxcasino.example"_s)->id, u"gambling"_s);
        // Adult is switched off and no gambling rule fits this host, so there is no category to
        // return.
        QVERIFY(!rig.blocker.blockingCategory(u"pornhub.com"_s));
    }

    void blockFrontmost_data()
    {
        QTest::addColumn<std::optional<RunningApp>>("front");
        QTest::addColumn<QString>("result"); // empty: nothing blocked

        QTest::newRow("an app") << std::optional(app(u"org.example.Game.desktop"_s, u"Game"_s)) << u"Game"_s;
        QTest::newRow("an app without a name")
            << std::optional(app(u"org.example.Game.desktop"_s)) << u"org.example.Game.desktop"_s;
        QTest::newRow("nothing in front") << std::optional<RunningApp>() << QString();
        QTest::newRow("our own app") << std::optional(app(ownID, u"Ostrelle OS"_s)) << QString();
        QTest::newRow("the desktop shell")
            << std::optional(app(u"org.example.Desktop.desktop"_s, u"Desktop"_s, true)) << QString();
        // A browser is refused, although it is a regular app with a known id.
        QTest::newRow("a browser") << std::optional(app(u"firefox-esr.desktop"_s, u"Firefox ESR"_s)) << QString();
        QTest::newRow("a window of no known app") << std::optional(app(QString(), u"xterm"_s)) << QString();
    }
    void blockFrontmost()
    {
        QFETCH(std::optional<RunningApp>, front);
        QFETCH(QString, result);
        BlockerRig rig;
        // Setting the front app is not an activation, and the blocker is not started: the method
        // asks for the front window when it is called.
        rig.windows.front = front;
        QCOMPARE(rig.blocker.blockFrontmost().value_or(QString()), result);
        if (result.isEmpty()) {
            // A refusal leaves no trace: no entry, nothing hidden and no change announced.
            QVERIFY(rig.blocker.apps.isEmpty());
            QVERIFY(rig.windows.hidden.isEmpty());
            QCOMPARE(rig.changes, 0);
            return;
        }
        // The stored name is the one returned, so an app without a name is listed under its id.
        QCOMPARE(rig.blocker.apps, (QList<BlockedApp>{{front->appID, result}}));
        QCOMPARE(rig.windows.hidden, QStringList{front->appID});
        QCOMPARE(rig.changes, 1);
        // Blocking it again keeps one entry.
        rig.blocker.blockFrontmost();
        QCOMPARE(rig.blocker.apps.size(), 1);
    }

    void blockAppKeepsTheFirstName()
    {
        BlockerRig rig;
        rig.blocker.blockApp(u"org.example.Game.desktop"_s, u"Game"_s);
        QCOMPARE(rig.windows.hidden, QStringList{u"org.example.Game.desktop"_s});
        QCOMPARE(rig.changes, 1);
        rig.blocker.blockApp(u"org.example.Game.desktop"_s, u"Other name"_s);
        QCOMPARE(rig.blocker.apps, (QList<BlockedApp>{{u"org.example.Game.desktop"_s, u"Game"_s}}));
        // The second call finds the id already listed: the name stays "Game" and no change is
        // announced.
        QCOMPARE(rig.changes, 1);
        QVERIFY(rig.reported.isEmpty()); // blocking by hand is no attempt
    }

    void hideRunningBlockedApps_data()
    {
        QTest::addColumn<RunningApp>("running");
        QTest::addColumn<bool>("hidden");

        QTest::newRow("listed") << app(u"org.example.Game.desktop"_s, u"Game"_s) << true;
        QTest::newRow("not blocked") << app(u"org.example.Editor.desktop"_s, u"Editor"_s) << false;
        QTest::newRow("category by id") << app(u"io.freetubeapp.FreeTube.desktop"_s) << true;
        QTest::newRow("category by name") << app(u"org.example.yt.desktop"_s, u"YouTube Music"_s) << true;
        // The same id as in the row above, but without the name there is nothing to match.
        QTest::newRow("category name unknown") << app(u"org.example.yt.desktop"_s) << false;
        QTest::newRow("own app listed by hand") << app(ownID, u"Ostrelle OS"_s) << false;
        // The id is on the list, yet the shell stays: hiding it would take the desktop away.
        QTest::newRow("desktop shell") << app(u"org.example.Game.desktop"_s, u"Game"_s, true) << false;
        QTest::newRow("no desktop entry") << app(QString(), u"YouTube"_s) << false;
    }
    void hideRunningBlockedApps()
    {
        QFETCH(RunningApp, running);
        QFETCH(bool, hidden);
        BlockerRig rig;
        // Our own app is listed here too, so its row tests the exemption and not merely a missing
        // entry.
        rig.blocker.apps = {{u"org.example.Game.desktop"_s, u"Game"_s}, {ownID, u"Ostrelle OS"_s}};
        rig.blocker.categories = {u"video"_s};
        rig.windows.running = {running};
        rig.blocker.hideRunningBlockedApps();
        QCOMPARE(rig.windows.hidden, hidden ? QStringList{running.appID} : QStringList());
        // Hiding what already runs is not an attempt by the user, so nothing is reported.
        QVERIFY(rig.reported.isEmpty());
    }

    void blockSite_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("host"); // empty: refused

        QTest::newRow("address with blanks, scheme in capitals, www and a path")
            << u"  HTTPS://WWW.Example.com/a/b?c=d \n"_s << u"example.com"_s;
        // A host needs a dot and must hold no blank; otherwise it is refused and nothing is
        // stored.
        QTest::newRow("word without a dot") << u"youtube"_s << QString();
        QTest::newRow("www only once") << u"www.www.example.com"_s << u"www.example.com"_s;
        QTest::newRow("blank inside") << u"exam ple.com"_s << QString();
        // What does not read as an address is taken as typed and must pass the same test.
        QTest::newRow("not an address: the text itself") << u"HTTP://[Bad.Host"_s << u"http://[bad.host"_s;
        QTest::newRow("not an address, with a blank") << u"http://[bad host.com"_s << QString();
        // The scheme plays no part: only the host is kept.
        QTest::newRow("other scheme") << u"ftp://files.example.org/x"_s << u"files.example.org"_s;
        QTest::newRow("port dropped") << u"example.org:8080/x"_s << u"example.org"_s;
    }
    void blockSite()
    {
        QFETCH(QString, text);
        QFETCH(QString, host);
        BlockerRig rig;
        QCOMPARE(rig.blocker.blockSite(text).value_or(QString()), host);
        QCOMPARE(rig.blocker.sites, host.isEmpty() ? QStringList() : QStringList{host});
        QCOMPARE(rig.changes, host.isEmpty() ? 0 : 1);
        if (host.isEmpty())
            return;
        // The same site again: still one entry, and the change is announced again.
        rig.blocker.blockSite(text);
        // Unlike blockApp(), which stays silent for an app already listed, this announces a change
        // again: two calls, one entry, two changes.
        QCOMPARE(rig.blocker.sites.size(), 1);
        QCOMPARE(rig.changes, 2);
    }

    void storedAppsThatCannotBeReadAreDropped_data()
    {
        QTest::addColumn<QJsonArray>("stored");
        QTest::addColumn<int>("apps");

        // The key says bundleID, but it holds the desktop id.
        const QJsonObject game{{u"bundleID"_s, u"org.example.Game.desktop"_s}, {u"name"_s, u"Game"_s}};
        QTest::newRow("good") << QJsonArray{game} << 1;
        // One bad entry discards the whole list: the good game beside it is lost too, hence 0 and
        // not 1.
        QTest::newRow("an entry without a name") << QJsonArray{game, QJsonObject{{u"bundleID"_s, u"x.desktop"_s}}} << 0;
        QTest::newRow("an entry that is no object") << QJsonArray{game, 3} << 0;
        QTest::newRow("a name that is no text")
            << QJsonArray{QJsonObject{{u"bundleID"_s, u"x.desktop"_s}, {u"name"_s, 7}}} << 0;
    }
    void storedAppsThatCannotBeReadAreDropped()
    {
        QFETCH(QJsonArray, stored);
        QFETCH(int, apps);
        MemoryDefaults defaults;
        // The settings are filled before the blocker is built because its constructor reads them;
        // the rig would build it too early.
        defaults.setArray(u"blockedApps"_s, stored);
        defaults.setTextList(u"blockedSites"_s, {u"example.com"_s});
        defaults.setTextList(u"blockedCategories"_s, {u"social"_s});
        FakeClock clock;
        FakeWindowSystem windows;
        Blocker blocker(defaults, clock, windows, ownID);
        QCOMPARE(blocker.apps.size(), apps);
        // The unreadable apps do not take the sites and categories with them.
        QCOMPARE(blocker.sites, QStringList{u"example.com"_s});
        QCOMPARE(blocker.categories, QSet<QString>{u"social"_s});
    }

    void installedAppsFromTheEntryFolders()
    {
        QTemporaryDir user;
        QTemporaryDir system;
        // The game's Exec line would create this file, so its absence at the end shows that
        // nothing was run.
        const QString marker = user.filePath(u"ran"_s);
        writeEntry(user.path(), u"org.example.Game.desktop"_s,
                   u"[Desktop Entry]\nType=Application\nName=Game (mine)\nIcon=game\nExec=touch "_s + marker + u"\n"_s);
        // The same id in a later folder: the user's folder is given first, so its "Game (mine)"
        // wins.
        writeEntry(system.path(), u"org.example.Game.desktop"_s,
                   u"[Desktop Entry]\nType=Application\nName=Game\nExec=game\n"_s);
        // A sub-folder becomes part of the id, with a dash for the slash: "apps/zeta.desktop"
        // gives "apps-zeta.desktop".
        writeEntry(system.path(), u"apps/zeta.desktop"_s, u"[Desktop Entry]\nType=Application\nName=zeta\n"_s);
        // Only the main group counts. If later groups were read too, the app would be called
        // "Aaa".
        writeEntry(system.path(), u"alpha.desktop"_s,
                   u"[Desktop Entry]\nType=Application\nName=Alpha\n[Desktop Action New]\nName=Aaa\n"_s);
        // This entry and the three after it must not appear: one asks not to be shown, one is a
        // link, one is our own app and one has no group header.
        writeEntry(system.path(), u"hidden.desktop"_s,
                   u"[Desktop Entry]\nType=Application\nName=H\nNoDisplay=true\n"_s);
        writeEntry(system.path(), u"link.desktop"_s, u"[Desktop Entry]\nType=Link\nName=A link\n"_s);
        writeEntry(system.path(), ownID, u"[Desktop Entry]\nType=Application\nName=Ostrelle OS\n"_s);
        writeEntry(system.path(), u"broken.desktop"_s, u"Name=No group\n"_s);

        const QList<InstalledApp> found = Blocker::installedApps({user.path(), system.path()}, ownID);
        QStringList names;
        QStringList ids;
        for (const InstalledApp &a : found) {
            names.append(a.name);
            ids.append(a.bundleID);
        }
        // Sorted by name, not by id: by id, "apps-zeta.desktop" would come before
        // "org.example.Game.desktop".
        QCOMPARE(names, (QStringList{u"Alpha"_s, u"Game (mine)"_s, u"zeta"_s}));
        QCOMPARE(ids, (QStringList{u"alpha.desktop"_s, u"org.example.Game.desktop"_s, u"apps-zeta.desktop"_s}));
        QCOMPARE(found.at(1).icon, u"game"_s);
        // The address leads to the user's copy, so name, icon and file come from the same entry.
        QCOMPARE(found.at(1).url, QUrl::fromLocalFile(QDir(user.path()).filePath(u"org.example.Game.desktop"_s)));
        QVERIFY(!QFile::exists(marker)); // an entry's program is never started
    }
};

// The class has Q_OBJECT and lives in a .cpp file, so the moc output is included below; without it
// the meta-object would be missing at link time.
VQ_TEST_GUILESS_MAIN(TestBlocker)
#include "tst_blocker.moc"
