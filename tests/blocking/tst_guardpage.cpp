/*
 * Tests the guard page on two levels: the view model's answers and actions by themselves, and the
 * real QML page loaded on top of it. State goes in through AppModel's setters, GuardPageModel
 * derives texts, cards and switches from it, and its actions come out as lines in a recorder. The
 * recorder never writes back to AppModel, so a test that needs the effect of an action sets that
 * state itself. Loading the page folds every row, so rows are unfolded only after the load.
 */
#include "AppModel.h"
#include "Appearance.h"
#include "BlockingPages.h"
#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "GuardPageModel.h"
#include "MemoryDefaults.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "ScriptedAlertPresenter.h"
#include "SteppedAnimations.h"
#include "TestMain.h"
#include "Typography.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// The model's blocking hooks, recorded; blockSite accepts what has a dot, as the blocker would.
struct RecordingBlocking : BlockingActions
{
    // Each hook adds one line of verb and arguments, and the tests compare these lines exactly, so
    // changing a format here means changing the expected texts below. The name is recorded next to
    // the id because one test depends on which name is handed over.
    void unblockApp(BlockedApp app) override { calls.append(u"unblockApp "_s + app.bundleID + u' ' + app.name); }
    void unblockSite(QString host) override { calls.append(u"unblockSite "_s + host); }
    void setCategory(QString id, bool on) override
    {
        calls.append(u"setCategory "_s + id + (on ? u" on"_s : u" off"_s));
    }
    void blockApp(InstalledApp app) override { calls.append(u"blockApp "_s + app.bundleID + u' ' + app.name); }
    bool blockSite(QString site) override
    {
        calls.append(u"blockSite "_s + site);
        return site.contains(u'.');
    }
    void loadInstalledApps() override { calls.append(u"loadInstalledApps"_s); }
    // QString::number keeps six significant digits by default, so 90000 is recorded as "90000",
    // but a length of a million seconds would turn into "1e+06".
    void lockFor(double seconds) override { calls.append(u"lockFor "_s + QString::number(seconds)); }

    // Lines stand in the order of the calls, which lets a test check that categories are switched
    // on before the lock begins.
    QStringList calls;
};

// Member order matters: guard is built from the members above it and is destroyed before them, and
// blocking outlives the model that holds a pointer to it.
struct GuardPageRig
{
    // Only the blocking hooks are set; the other members of the installed struct keep their
    // defaults.
    GuardPageRig() { model.install({.blocking = &blocking}); }

    MemoryDefaults defaults;
    FakeClock clock;
    ScriptedAlertPresenter alerts;
    RecordingBlocking blocking;
    AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
    // The true is the flag that the "no X11" picture passes as false. The folder is the one the
    // browser note must end with.
    GuardPageModel guard{model, defaults, clock, alerts, true, u"/usr/share/vellmora-quibra/browser-extension"_s};
};

// Ids and names are numbered from 0, so entries never collide; n = 0 gives the empty list that the
// "nothing" row needs.
QList<BlockedApp> apps(int n)
{
    QList<BlockedApp> list;
    for (int i = 0; i < n; ++i)
        list.append({u"org.example.App%1.desktop"_s.arg(i), u"App %1"_s.arg(i)});
    return list;
}

QStringList sites(int n)
{
    QStringList list;
    for (int i = 0; i < n; ++i)
        list.append(u"site%1.example"_s.arg(i));
    return list;
}

// n must stay within 0 and 3, as the range is cut from three ids and a larger n would read past
// their end. n = 1 gives just "adult".
QSet<QString> categories(int n)
{
    const QStringList ids{u"adult"_s, u"social"_s, u"video"_s};
    return QSet<QString>(ids.cbegin(), ids.cbegin() + n);
}

// A tapped row: the faith guards, the user's own list, or a category with its id.
using RowTap = std::pair<GuardPageModel::Row, QString>;

// A category needs its id to be told from the others, so it has a toggle of its own; the remaining
// rows are known by their kind alone.
void tap(GuardPageModel &guard, const RowTap &row)
{
    if (row.first == GuardPageModel::Row::Category)
        guard.toggleCategory(row.second);
    else
        guard.toggleRow(row.first);
}

} // namespace

// The class has no fields: every test builds its own rig, so stored choices, recorded calls and
// the clock never leak from one row into the next.
class TestGuardPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the first test, so the fonts are registered by the time a page
    // is loaded.
    void initTestCase() { Typography::registerFonts(); }

    void summaryAndOwnStatus_data()
    {
        QTest::addColumn<int>("categoryCount");
        QTest::addColumn<int>("appCount");
        QTest::addColumn<int>("siteCount");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("ownStatus");
        QTest::addColumn<GuardFocusCard::Kind>("card");

        using K = GuardFocusCard::Kind;
        QTest::newRow("nothing") << 0 << 0 << 0 << u"0 guards on"_s << u"empty"_s << K::Start;
        // The guard count covers categories only and is shown even at 0, while apps and sites are
        // left out when there are none. Anything blocked is enough to move the card from Start to
        // Lock.
        QTest::newRow("two apps") << 0 << 2 << 0 << u"0 guards on \u00b7 2 apps"_s << u"2 apps"_s << K::Lock;
        QTest::newRow("one of each") << 1 << 1 << 1 << u"1 guard on \u00b7 1 app \u00b7 1 site"_s
                                     << u"1 app \u00b7 1 site"_s << K::Lock;
        QTest::newRow("sites only") << 3 << 0 << 2 << u"3 guards on \u00b7 2 sites"_s << u"2 sites"_s << K::Lock;
        // The own status looks at apps and sites alone, so it stays "empty" here although one
        // guard is on and a lock is on offer.
        QTest::newRow("a category only") << 1 << 0 << 0 << u"1 guard on"_s << u"empty"_s << K::Lock;
    }
    void summaryAndOwnStatus()
    {
        QFETCH(int, categoryCount);
        QFETCH(int, appCount);
        QFETCH(int, siteCount);
        QFETCH(QString, summary);
        QFETCH(QString, ownStatus);
        QFETCH(GuardFocusCard::Kind, card);
        GuardPageRig rig;
        rig.model.setCategories(categories(categoryCount));
        rig.model.setBlockedApps(apps(appCount));
        rig.model.setBlockedSites(sites(siteCount));
        QCOMPARE(rig.guard.summary(), summary);
        QCOMPARE(rig.guard.ownStatus(), ownStatus);
        // Only the "nothing" row expects the Start card, so the expected card also tells whether
        // anything is on.
        QCOMPARE(rig.guard.anythingOn(), card != GuardFocusCard::Kind::Start);
        QCOMPARE(rig.guard.focusCard().kind, card);

        // A running lock wins over everything.
        rig.model.setLockedUntil(rig.clock.now().addSecs(3600));
        // This runs for every row, so even a page with nothing blocked shows the lock.
        QCOMPARE(rig.guard.focusCard().kind, GuardFocusCard::Kind::Locked);
        QVERIFY(rig.guard.focusCard().headline.startsWith(u"Locked until "_s));
    }

    void tillMorningIsSevenOfTheNextDay_data()
    {
        QTest::addColumn<QTime>("now");
        QTest::addColumn<double>("hours");

        // Morning is taken from the next calendar day, not from the next seven o'clock: at 1:00
        // that is 23 hours to midnight plus 7, so 30 and not 6.
        QTest::newRow("after midnight") << QTime(1, 0) << 30.0;
        QTest::newRow("late evening") << QTime(23, 0) << 8.0;
        // At seven exactly the answer is a full day, never zero, so the lock length cannot come
        // out empty.
        QTest::newRow("seven sharp") << QTime(7, 0) << 24.0;
    }
    void tillMorningIsSevenOfTheNextDay()
    {
        QFETCH(QTime, now);
        QFETCH(double, hours);
        GuardPageRig rig;
        // The time is built as local time and then handed to the clock as UTC, so the expected
        // hours hold only if the model goes back to local time to find seven o'clock.
        rig.clock.setNow(QDateTime(QDate(2026, 1, 15), now).toUTC());
        // The model answers in seconds; 30 hours are 108000.
        QCOMPARE(rig.guard.untilMorning(), hours * 3600);
    }

    void openRowKeepsOneUnfolded_data()
    {
        using R = GuardPageModel::Row;
        QTest::addColumn<QList<RowTap>>("taps");
        QTest::addColumn<RowTap>("after");

        QTest::newRow("all folded") << QList<RowTap>{} << RowTap{R::None, {}};
        QTest::newRow("unfold") << QList<RowTap>{{R::Own, {}}} << RowTap{R::Own, {}};
        QTest::newRow("fold the unfolded") << QList<RowTap>{{R::Own, {}}, {R::Own, {}}} << RowTap{R::None, {}};
        // Leaving a category for another kind of row must also clear the category id, so the
        // expected id is empty.
        QTest::newRow("move to another") << QList<RowTap>{{R::Category, u"social"_s}, {R::Faith, {}}}
                                         << RowTap{R::Faith, {}};
        QTest::newRow("a category") << QList<RowTap>{{R::Own, {}}, {R::Category, u"social"_s}}
                                    << RowTap{R::Category, u"social"_s};
        // Both taps have the same row kind, so the id has to be compared too; by kind alone the
        // second tap would fold the page.
        QTest::newRow("another category")
            << QList<RowTap>{{R::Category, u"social"_s}, {R::Category, u"video"_s}} << RowTap{R::Category, u"video"_s};
        QTest::newRow("fold the category")
            << QList<RowTap>{{R::Category, u"social"_s}, {R::Category, u"social"_s}} << RowTap{R::None, {}};
    }
    void openRowKeepsOneUnfolded()
    {
        QFETCH(QList<RowTap>, taps);
        QFETCH(RowTap, after);
        GuardPageRig rig;
        QSignalSpy changed(&rig.guard, &GuardPageModel::openRowChanged);
        for (const RowTap &row : taps)
            tap(rig.guard, row);
        QCOMPARE(rig.guard.openRow(), after.first);
        QCOMPARE(rig.guard.openCategory(), after.second);
        // One signal per tap, also when a tap moves from one row to another: folding the old row
        // and unfolding the new one count as a single change.
        QCOMPARE(changed.size(), taps.size());
    }

    // The page is made anew on every showing (the home window lets a page's view go when it is left): built after
    // a row was left unfolded, it starts with every row folded.
    void aPageBuiltAgainStartsFolded()
    {
        // The design system and its sources are declared before the harness, so they are still
        // there while the loaded page is torn down.
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        GuardPageRig rig;
        rig.guard.toggleCategory(u"social"_s);
        // The spy starts after the category was unfolded, so the single signal counted below comes
        // from building the page.
        QSignalSpy folded(&rig.guard, &GuardPageModel::openRowChanged);

        PageViews views;
        views.add(Page::Id::GuardPage, BlockingPages::guard(), rig.guard);
        QmlHarness harness;
        QVERIFY2(
            harness.loadPage(BlockingPages::guard().source, views.properties(int(Page::Id::GuardPage)), {760, 900}),
            qPrintable(harness.warningText()));
        QCOMPARE(rig.guard.openRow(), GuardPageModel::Row::None);
        QCOMPARE(rig.guard.openCategory(), QString());
        QCOMPARE(folded.size(), 1);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void faithChoiceIsStoredAndToggles()
    {
        GuardPageRig rig;
        QCOMPARE(rig.guard.faithStatus(), u"optional"_s);
        // An unknown stored id is read as no choice rather than shown or failing.
        rig.defaults.setText(u"faithGuard"_s, u"stoicism"_s); // names no tradition
        QCOMPARE(rig.guard.faithStatus(), u"optional"_s);
        QVERIFY(!rig.guard.hasChosen());
        rig.guard.chooseTradition(u"sikhi"_s);
        QCOMPARE(rig.defaults.text(u"faithGuard"_s), std::optional<QString>(u"sikhi"_s));
        QCOMPARE(rig.guard.faithStatus(), u"Sikhi"_s);
        QVERIFY(!rig.guard.hasRestDay());
        // Choosing works as a toggle, so code that only wants to make sure of a tradition must not
        // choose it a second time.
        rig.guard.chooseTradition(u"sikhi"_s); // the chosen chip again clears the choice
        QCOMPARE(rig.guard.faith(), QString());
        QCOMPARE(rig.guard.faithStatus(), u"optional"_s);
    }

    void allOnButton()
    {
        GuardPageRig rig;
        rig.guard.chooseTradition(u"hinduism"_s);
        QCOMPARE(rig.guard.allOnTitle(), u"Turn on all Hinduism guards"_s);
        rig.guard.turnAllOn();
        // In item order, also for what is on already.
        QCOMPARE(rig.blocking.calls,
                 (QStringList{u"setCategory adult on"_s, u"setCategory alcohol on"_s, u"setCategory gambling on"_s}));
        // The recorder changed nothing in the model, so the result of turning all on is set by
        // hand before the finished state is checked.
        rig.model.setCategories({u"adult"_s, u"alcohol"_s, u"gambling"_s});
        QVERIFY(rig.guard.allOn());
        QCOMPARE(rig.guard.allOnTitle(), u"All Hinduism guards on"_s);
        // One missing item, here alcohol, is enough to make the button offer the rest again.
        rig.model.setCategories({u"adult"_s, u"gambling"_s});
        QVERIFY(!rig.guard.allOn());
    }

    void itemSwitchesDuringALock()
    {
        GuardPageRig rig;
        rig.guard.chooseTradition(u"islam"_s);
        rig.model.setCategories({u"adult"_s});
        QVERIFY(rig.guard.itemSwitchEnabled(u"adult"_s));
        // A lock only lets blocking grow: the switch of an item that is on freezes, one that is
        // off stays usable.
        rig.model.setLockedUntil(rig.clock.now().addSecs(60));
        QVERIFY(!rig.guard.itemSwitchEnabled(u"adult"_s));  // on stays on
        QVERIFY(rig.guard.itemSwitchEnabled(u"alcohol"_s)); // off can still go on
        // The page's own map has to agree with itemSwitchEnabled. Items keep their order, so the
        // first is adult, which is on, and the second is alcohol, which is off.
        const QVariantList items = rig.guard.chosen().toMap().value(u"items"_s).toList();
        QCOMPARE(items.first().toMap().value(u"enabled"_s).toBool(), false);
        QCOMPARE(items.at(1).toMap().value(u"enabled"_s).toBool(), true);
    }

    void restDayAsksThenLocks_data()
    {
        QTest::addColumn<QString>("faith");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("calls");

        // Answer 0 is the first button, the one that locks. 25 hours are 90000 seconds; the
        // Sabbath rest below is 24 hours, so 86400.
        QTest::newRow("Shabbat, locked") << u"judaism"_s << 0
                                         << QStringList{u"setCategory social on"_s, u"setCategory video on"_s,
                                                        u"lockFor 90000"_s};
        // A refusal must leave no trace: the categories are switched on only after the answer, not
        // before the question.
        QTest::newRow("Shabbat, cancelled") << u"judaism"_s << 1 << QStringList();
        QTest::newRow("Sabbath rest") << u"christianity"_s << 0
                                      << QStringList{u"setCategory social on"_s, u"setCategory video on"_s,
                                                     u"lockFor 86400"_s};
        // The scripted answer would agree, but without a rest day no question is shown and nothing
        // is called.
        QTest::newRow("no rest day") << u"islam"_s << 0 << QStringList();
    }
    void restDayAsksThenLocks()
    {
        QFETCH(QString, faith);
        QFETCH(int, answer);
        QFETCH(QStringList, calls);
        GuardPageRig rig;
        rig.guard.chooseTradition(faith);
        rig.alerts.answers = {answer};
        rig.guard.keepRestDay();
        // Compared right after the call with no event loop in between, so question, categories and
        // lock all happen inside keepRestDay().
        QCOMPARE(rig.blocking.calls, calls);
        QCOMPARE(rig.alerts.shown.size(), rig.guard.hasRestDay() ? 1 : 0);
        if (faith == u"judaism"_s) {
            QCOMPARE(rig.alerts.shown.first().title, u"Keep Shabbat for 25 hours?"_s);
            QCOMPARE(rig.alerts.shown.first().buttons.first(), u"Lock social, video and my blocks for 25 hours"_s);
            QVERIFY(
                rig.alerts.shown.first().text.endsWith(u" While locked, nothing can be unblocked until it ends."_s));
        }
    }

    void pickerSearchesNamesOnly_data()
    {
        QTest::addColumn<QString>("search");
        QTest::addColumn<QStringList>("names");

        QTest::newRow("empty") << QString() << QStringList{u"Discord"_s, u"Firefox"_s, u"Steam Link"_s};
        QTest::newRow("any case, anywhere") << u"CoR"_s << QStringList{u"Discord"_s};
        // The word occurs only in Steam Link's id, so a search that looked at ids would find it.
        QTest::newRow("not the id") << u"valve"_s << QStringList();
        // The blank is part of the search: "steam " is found inside "Steam Link", whereas "fire "
        // in the next row fails because Firefox has no blank after those letters.
        QTest::newRow("trailing blank kept") << u"steam "_s << QStringList{u"Steam Link"_s};
        QTest::newRow("blank matches none") << u"fire "_s << QStringList();
    }
    void pickerSearchesNamesOnly()
    {
        QFETCH(QString, search);
        QFETCH(QStringList, names);
        GuardPageRig rig;
        rig.model.setInstalledApps({{u"com.discordapp.Discord.desktop"_s, u"Discord"_s, {}, {}},
                                    {u"firefox-esr.desktop"_s, u"Firefox"_s, {}, {}},
                                    {u"com.valvesoftware.SteamLink.desktop"_s, u"Steam Link"_s, {}, {}}});
        rig.guard.setSearch(search);
        QStringList shown;
        for (const QVariant &app : rig.guard.shownApps())
            shown.append(app.value<AppPickerEntry>().name);
        QCOMPARE(shown, names);
    }

    void pickerSwitches()
    {
        GuardPageRig rig;
        // The first opening finds no installed apps in the model, which is what makes it ask for
        // them.
        rig.guard.pickerOpened();
        QCOMPARE(rig.blocking.calls, QStringList{u"loadInstalledApps"_s});
        rig.model.setInstalledApps({{u"org.example.Game.desktop"_s, u"Game"_s, {}, {}}});
        rig.guard.setSearch(u"x"_s);
        rig.guard.pickerOpened(); // known apps are not read again; the search starts empty
        QCOMPARE(rig.blocking.calls.size(), 1);
        QCOMPARE(rig.guard.search(), QString());

        rig.guard.setAppBlocked(u"org.example.Game.desktop"_s, true);
        QCOMPARE(rig.blocking.calls.last(), u"blockApp org.example.Game.desktop Game"_s);
        // Blocked by the hot key under another name: still on, and unblocked by that entry.
        rig.model.setBlockedApps({{u"org.example.Game.desktop"_s, u"The Game"_s}});
        // The match is made by id alone, as the installed name "Game" differs from the blocked
        // name "The Game".
        QVERIFY(rig.guard.shownApps().first().value<AppPickerEntry>().blocked);
        rig.guard.setAppBlocked(u"org.example.Game.desktop"_s, false);
        QCOMPARE(rig.blocking.calls.last(), u"unblockApp org.example.Game.desktop The Game"_s);
    }

    void siteField()
    {
        GuardPageRig rig;
        QVERIFY(!rig.guard.siteButtonEnabled(u"youtube"_s));
        QVERIFY(rig.guard.siteButtonEnabled(u"  youtube.com "_s));
        // The disabled button does not guard submitSite: the text reaches the hook, and the hook's
        // refusal is what comes back.
        QVERIFY(!rig.guard.submitSite(u"youtube"_s)); // Return still hands it on
        QVERIFY(rig.guard.submitSite(u"  youtube.com "_s));
        // The text is handed on untrimmed, so the second line has three blanks after the verb: one
        // from the recorder and two from the input. Trimming is left to whoever takes the site.
        QCOMPARE(rig.blocking.calls, (QStringList{u"blockSite youtube"_s, u"blockSite   youtube.com "_s}));
    }

    // The page in its states, drawn for a person to look at; no QML warning is allowed.
    // A browser without our extension shows the note, which says where the extension is.
    void browserNoteNamesTheExtensionFolder()
    {
        GuardPageRig rig;
        QVERIFY(!rig.guard.browserNoteShown());
        // One denied browser is enough to bring up the note.
        rig.model.setDeniedBrowsers({u"chromium"_s});
        QVERIFY(rig.guard.browserNoteShown());
        QVERIFY(rig.guard.browserNote().contains(u"Ostrelle OS extension"_s));
        QVERIFY(rig.guard.browserNote().endsWith(u"/usr/share/vellmora-quibra/browser-extension."_s));
    }

    void rendersWithoutWarnings_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");

        QTest::newRow("start") << u"start"_s << true;
        QTest::newRow("own list") << u"own"_s << true;
        QTest::newRow("own list, light") << u"own"_s << false;
        QTest::newRow("locked, category open") << u"locked"_s << true;
        QTest::newRow("faith") << u"faith"_s << true;
        QTest::newRow("picker") << u"picker"_s << true;
        QTest::newRow("no X11") << u"wayland"_s << true;
    }
    void rendersWithoutWarnings()
    {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        GuardPageRig rig;
        // A second view model over the same state, differing in the X11 flag and given no
        // extension folder. It is made for every row but shown only in the "wayland" one.
        GuardPageModel noX11(rig.model, rig.defaults, rig.clock, rig.alerts, false);
        // These two pictures show the page with nothing set up; the others share one filled state.
        if (state != u"start"_s && state != u"wayland"_s) {
            rig.model.setCategories({u"social"_s, u"video"_s});
            rig.model.setBlockedApps({{u"com.discordapp.Discord.desktop"_s, u"Discord"_s}});
            rig.model.setBlockedSites({u"reddit.com"_s, u"news.ycombinator.com"_s});
            rig.model.setDeniedBrowsers({u"firefox-esr.desktop"_s});
            // Filling in the installed apps beforehand keeps the opened picker from asking for
            // them, which the picker check below relies on.
            rig.model.setInstalledApps(
                {{u"com.discordapp.Discord.desktop"_s, u"Discord"_s, {}, {}},
                 {u"org.gnome.TextEditor.desktop"_s, u"Text Editor"_s, {}, u"org.gnome.TextEditor"_s},
                 {u"org.example.Game.desktop"_s, u"Game"_s, {}, {}}});
        }
        if (state == u"locked"_s)
            rig.model.setLockedUntil(rig.clock.now().addSecs(3 * 3600));
        if (state == u"faith"_s)
            rig.guard.chooseTradition(u"judaism"_s);

        // Built as the home window builds it: the page's view with its one view model, from the page registry.
        PageViews views;
        views.add(Page::Id::GuardPage, BlockingPages::guard(), state == u"wayland"_s ? noX11 : rig.guard);
        QmlHarness harness;
        QObject *root =
            harness.loadPage(BlockingPages::guard().source, views.properties(int(Page::Id::GuardPage)), {760, 1500});
        QVERIFY2(root, qPrintable(harness.warningText()));
        // The page lives in the home window, which follows the user's appearance.
        Appearance::setDark(*harness.window(), dark);
        QQuickItem *page = harness.item(u"guardPage"_s);
        QVERIFY(page);
        // Rows must be toggled on the model the page was given, or the picture would not change.
        GuardPageModel &shown = state == u"wayland"_s ? noX11 : rig.guard;
        // Unfolding waits until the page is loaded, since loading folds every row and would undo
        // an earlier toggle.
        if (state == u"own"_s)
            shown.toggleRow(GuardPageModel::Row::Own);
        if (state == u"locked"_s)
            shown.toggleCategory(u"social"_s);
        if (state == u"faith"_s)
            shown.toggleRow(GuardPageModel::Row::Faith);
        if (state == u"picker"_s)
            page->setProperty("showApps", true);
        QTRY_VERIFY(harness.window()->isExposed());
        // Every picture shows the unfolded detail after its entrance.
        SteppedAnimations time;
        // Animation time is stepped by hand, so the picture does not depend on how fast the
        // machine draws.
        time.step(std::chrono::milliseconds(400));

        if (state == u"own"_s) {
            QTRY_VERIFY(harness.item(u"siteField"_s));
            QVERIFY(!harness.item(u"blockSite"_s)->isEnabled()); // an empty field has no dot
        }
        if (state == u"picker"_s) {
            QTRY_VERIFY(harness.item(u"appPicker"_s));
            QCOMPARE(rig.blocking.calls, QStringList()); // apps are known: no second read
        }
        if (state == u"faith"_s)
            QTRY_VERIFY(harness.item(u"restDayButton"_s) && harness.item(u"restDayButton"_s)->isVisible());
        if (state == u"wayland"_s)
            QVERIFY(harness.item(u"unavailableNote"_s)->isVisible());
        // The row's tag becomes the file name: "locked, category open" gives
        // guardpage-locked-category-open.png. Tags must stay distinct after this, or one picture
        // would take the name of another.
        const QString name =
            u"guardpage-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        // Comes last, so that warnings raised by unfolding, by the picker and by drawing the
        // picture count as well as those from loading.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// Pages are loaded into a real window here, so this test does not take the guiless main that the
// list tests use.
VQ_TEST_MAIN(TestGuardPage)
#include "tst_guardpage.moc"
