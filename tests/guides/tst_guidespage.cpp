/*
 * Runs the guides page model over a real GuideStore whose catalog comes from a local HTTP server,
 * then draws the same page and its removal question in a real window. Tests that need a store
 * build a GuidesPageRig and, when they want a server catalog, call show(), which waits until the
 * store reports the server as its source. They then act through the model and read the results
 * back from its row maps, the store, the board and the recorded alerts and links. The detail texts
 * are built from a manifest alone, so their tests need neither rig nor server.
 */
#include "GuideDetailText.h"
#include "GuideStore.h"
#include "GuidesPageModel.h"
#include "GuidesPages.h"
#include "TestMain.h"

#include "AlertDriver.h"
#include "Appearance.h"
#include "BoardStore.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "MemoryDefaults.h"
#include "Page.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "QuickAlertPresenter.h"
#include "RecordingBrowserOpener.h"
#include "RequestAuthoriser.h"
#include "ScriptedAlertPresenter.h"
#include "TempHome.h"
#include "ViewSetting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Builds a manifest from a few JSON members. Version and title are filled in when members lacks
// them, while slug, summary, author and category are written last and win over what members holds.
// With {"version":4} and slug "full" the result is version 4, titled "Guide full". Text that does
// not parse as a JSON object counts as no members, so a typo in a literal shows up as a guide
// without sections.
GuideManifest categorisedGuide(const QString &slug, const QString &category, const char *members = "{}")
{
    QJsonObject object = QJsonDocument::fromJson(members).object();
    object.insert(u"slug"_s, slug);
    if (!object.contains(u"version"_s))
        object.insert(u"version"_s, 1);
    if (!object.contains(u"title"_s))
        object.insert(u"title"_s, u"Guide "_s + slug);
    object.insert(u"summary"_s, u"A short description of what it brings."_s);
    object.insert(u"author"_s, QJsonObject{{u"name"_s, u"Ann"_s}, {u"kind"_s, u"team"_s}});
    object.insert(u"category"_s, category);
    return *GuideManifest::fromJson(object);
}

// The list goes under a "guides" member because the store takes a 200 answer without one for a
// failure.
QByteArray catalog(const QList<GuideManifest> &guides)
{
    QJsonArray array;
    for (const GuideManifest &each : guides)
        array.append(each.toJson());
    return QJsonDocument(QJsonObject{{u"guides"_s, array}}).toJson();
}

// Takes one member from each row as text. A row without that member gives an empty string, so the
// result has as many entries as there are rows and a missing member shows up in the comparison.
QStringList titles(const QVariantList &rows, const QString &member = u"title"_s)
{
    QStringList texts;
    for (const QVariant &row : rows)
        texts.append(row.toMap().value(member).toString());
    return texts;
}

// The order of the members matters: they are built from top to bottom and destroyed in reverse, so
// the store and the model come after the services they are given, and the model is gone before the
// store.
struct GuidesPageRig
{
    GuidesPageRig() { clock.setNow(QDateTime(QDate(2026, 3, 4), QTime(9, 0))); }

    // Serves the catalog and shows the page, which fetches it.
    void show(const QList<GuideManifest> &guides)
    {
        // A standing reply, so a later shown() gets the same catalog until a test sets another one
        // for this path.
        server.on("GET", u"/api/guides"_s, FakeHttpServer::Reply::text(200, catalog(guides), "application/json"));
        // shown() returns before the answer has arrived. The wait below runs the event loop until
        // the store has taken the server's catalog, so tests can read the model right after
        // show().
        model.shown();
        QTRY_COMPARE(store.source(), GuideStore::Source::Server);
    }

    // Declared first, so it exists before the other members are built and outlives them.
    TempHome home;
    FakeHttpServer server;
    bool started = server.start(); // before the store takes its address
    QNetworkAccessManager network;
    FakeClock clock;
    MemoryDefaults defaults;
    RequestAuthoriser authoriser;
    BoardStore board{defaults, clock};
    ScriptedAlertPresenter alerts;
    RecordingBrowserOpener browser;
    GuideStore store{{defaults, clock, network, authoriser, board, server.url(), u":/guides.json"_s}};
    GuidesPageModel model{{store, defaults, alerts, browser}};
};

// A guide with every section the tests look at. Its seven sources differ in kind, in having a
// title, an id or an address, and in the form of that address; readingEntries() expects five of
// them to be kept.
const char *full =
    "{\"persona\":{\"name\":\"Maren\",\"manner\":\"Soft and unhurried.\",\"leads\":[\"Rest first.\",\"One breath.\"]}, "
    "\"protocol\":[{\"title\":\"Walk\",\"when\":\"after lunch\"},{\"title\":\"Read\"}], "
    "\"board\":[{\"title\":\"Places\",\"cards\":[\"River\",\"Park\"]},{\"title\":\"Later\"}], "
    "\"journal\":{\"morning\":[\"How rested am I?\"],\"evening\":[\"What went well?\",\"What can wait?\"]}, "
    "\"sources\":[{\"kind\":\"mind\",\"id\":\"lao-tzu\"},{\"kind\":\"mind\",\"title\":\"Marcus Aurelius\"}, "
    "{\"kind\":\"mind\",\"url\":\"https://example.org/a\"},{\"kind\":\"book\",\"url\":\"https://www.gutenberg.org/"
    "ebooks/216\"}, "
    "{\"kind\":\"book\",\"title\":\"Plain\",\"url\":\"http://example.org\"},{\"kind\":\"book\",\"url\":\"not a url at "
    "all\"}, {\"kind\":\"book\",\"title\":\"Titled\",\"url\":\"https://example.org/t\"}]}";

} // namespace

class TestGuidesPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The chips are not in catalog order: faith, calm and music are served, and the chips read
    // All, Calm, Faith. The music guide gets no chip of its own.
    void chipsFollowTheWholeCatalog()
    {
        GuidesPageRig rig;
        rig.show({categorisedGuide(u"a"_s, u"faith"_s), categorisedGuide(u"b"_s, u"calm"_s),
                  categorisedGuide(u"c"_s, u"music"_s)});
        QCOMPARE(titles(rig.model.chips()), (QStringList{u"All"_s, u"Calm"_s, u"Faith"_s}));
        rig.model.setCategory(u"faith"_s);
        QCOMPARE(titles(rig.model.covers(), u"slug"_s), QStringList{u"a"_s});
        // A refresh takes the last faith guide away: its chip goes, the filter stays.
        rig.server.on(
            "GET", u"/api/guides"_s,
            FakeHttpServer::Reply::text(200, catalog({categorisedGuide(u"b"_s, u"calm"_s)}), "application/json"));
        rig.model.shown();
        // Chosen again while the refresh may still be under way, so the checks below run with the
        // faith filter on, whatever shown() does to it.
        rig.model.setCategory(u"faith"_s);
        QTRY_COMPARE(rig.store.catalog().size(), 1);
        QCOMPARE(titles(rig.model.chips()), (QStringList{u"All"_s, u"Calm"_s}));
        QVERIFY(rig.model.covers().isEmpty());
        // No cover passes the filter, yet the empty state stays hidden, because the catalog itself
        // still holds a guide. anEmptyCatalog() has the opposite case.
        QVERIFY(!rig.model.emptyShown());
        rig.model.setCategory(GuidesPageModel::all);
        QCOMPARE(rig.model.covers().size(), 1);
    }

    // An empty list is still a valid answer: show() waits for the server to become the source even
    // with no guides to offer. What remains is the "All" chip and the empty state.
    void anEmptyCatalog()
    {
        GuidesPageRig rig;
        rig.show({});
        QCOMPARE(titles(rig.model.chips()), QStringList{u"All"_s});
        QVERIFY(rig.model.emptyShown());
        QCOMPARE(rig.model.sourceLine(), u"Made by the Torvanel team and reviewed before they appear."_s);
    }

    // Seven guides are the fewest that reach index 6, where the tint is back at that of index 0.
    // Index 3 lies halfway at 0.5, which fits a cycle of six steps: 3 / 6.
    void coversTintAndTellWhatIsAdded()
    {
        GuidesPageRig rig;
        QList<GuideManifest> guides;
        for (int i = 0; i < 7; ++i)
            guides.append(categorisedGuide(u"g%1"_s.arg(i), u"calm"_s, "{\"protocol\":[{\"title\":\"Walk\"}]}"));
        rig.show(guides);
        const QVariantList covers = rig.model.covers();
        QCOMPARE(covers[6].toMap().value(u"tint"_s), covers[0].toMap().value(u"tint"_s));
        QCOMPARE(covers[3].toMap().value(u"tint"_s).toDouble(), 0.5);
        QCOMPARE(covers[0].toMap().value(u"detail"_s).toString(), u"1 habit"_s);
        rig.model.install(u"g0"_s);
        QCOMPARE(rig.model.covers()[0].toMap().value(u"detail"_s).toString(), u"Added · 1 habit"_s);
        // The guide's protocol becomes one board list holding its habit as a card, hence one
        // column.
        QCOMPARE(rig.board.columnCount(), 1);
    }

    // An open cover detail and an open installed row exclude each other. The test opens the cover,
    // then the row, which closes the detail, then the cover again, which closes the row. Toggling
    // the same cover once more leaves nothing open.
    void oneThingOpenAtATime()
    {
        GuidesPageRig rig;
        rig.show({categorisedGuide(u"a"_s, u"calm"_s, full)});
        rig.model.toggleCover(u"a"_s);
        QVERIFY(rig.model.detailShown());
        QVERIFY(rig.model.covers()[0].toMap().value(u"on"_s).toBool());
        rig.model.install(u"a"_s);
        // Installing neither closes the detail nor leaves it stale: detail() is read afresh and
        // now reports the guide as installed.
        QVERIFY(rig.model.detail().value(u"installed"_s).toBool());
        rig.model.toggleInstalled(u"a"_s);
        QVERIFY(!rig.model.detailShown());
        QVERIFY(rig.model.installed()[0].toMap().value(u"open"_s).toBool());
        rig.model.toggleCover(u"a"_s);
        QVERIFY(!rig.model.installed()[0].toMap().value(u"open"_s).toBool());
        rig.model.toggleCover(u"a"_s);
        QVERIFY(!rig.model.detailShown());
    }

    void theAddedRowOffersWhatTheGuideHas()
    {
        GuidesPageRig rig;
        rig.show({categorisedGuide(u"full"_s, u"calm"_s, full), categorisedGuide(u"bare"_s, u"calm"_s)});
        rig.model.install(u"full"_s);
        rig.model.install(u"bare"_s);
        QVariantList rows = rig.model.installed();
        // The newest guide comes first: "bare" was installed last and is row 0, "full" is row 1.
        const QVariantMap bare = rows[0].toMap();
        QVERIFY(!bare.value(u"hasVoice"_s).toBool());
        QVERIFY(!bare.value(u"hasJournal"_s).toBool());
        QVERIFY(!bare.value(u"hasBoard"_s).toBool());
        QCOMPARE(bare.value(u"status"_s).toString(), u"added"_s);
        const QVariantMap added = rows[1].toMap();
        QCOMPARE(added.value(u"voiceLabel"_s).toString(), u"Your Vellmora speaks as Maren"_s);
        // "full" was the first guide with a persona to be installed, so its voice went on by
        // itself. "bare" has none and merely reads as added.
        QCOMPARE(added.value(u"status"_s).toString(), u"speaking through your Vellmora"_s);
        QVERIFY(added.value(u"hasJournal"_s).toBool());
        QVERIFY(added.value(u"hasBoard"_s).toBool());
        QCOMPARE(added.value(u"updateLabel"_s).toString(), QString());

        // Both guides were installed at the default version 1. The new catalog offers "full" at
        // version 4 and drops "bare", which stays installed, so "full" is still row 1 below.
        rig.server.on("GET", u"/api/guides"_s,
                      FakeHttpServer::Reply::text(200,
                                                  catalog({categorisedGuide(u"full"_s, u"calm"_s, "{\"version\":4}")}),
                                                  "application/json"));
        rig.model.shown();
        // The catalog shrinking from two guides to one is the sign that the refresh has arrived.
        QTRY_COMPARE(rig.store.catalog().size(), 1);
        QCOMPARE(rig.model.installed()[1].toMap().value(u"updateLabel"_s).toString(), u"Update to version 4"_s);
        rig.model.update(u"full"_s);
        QCOMPARE(rig.model.installed()[1].toMap().value(u"updateLabel"_s).toString(), QString());
        QCOMPARE(rig.store.installedGuide(u"full"_s)->manifest.version, 4);
    }

    void removalAsksFirst_data()
    {
        // The answer is the index of the button pressed, in the order the test below expects them:
        // 0 keeps the cards, 1 takes the lists, 2 cancels. Closing the alert without a choice
        // gives -1 and must act like a cancel.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<int>("listsLeft");
        QTest::newRow("keep its cards") << 0 << true << 2;
        QTest::newRow("take its lists") << 1 << true << 0;
        QTest::newRow("cancel") << 2 << false << 2;
        QTest::newRow("closed") << -1 << false << 2;
    }

    void removalAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(bool, removed);
        QFETCH(int, listsLeft);
        GuidesPageRig rig;
        // Two board entries and no protocol make exactly two lists, the number that must be left
        // unless the second button is pressed.
        rig.show({categorisedGuide(u"a"_s, u"calm"_s, "{\"board\":[{\"title\":\"One\"},{\"title\":\"Two\"}]}")});
        rig.model.install(u"a"_s);
        // The answer has to be in place before remove(), which asks and acts on the reply before
        // it returns.
        rig.alerts.answers = {answer};
        rig.model.remove(u"a"_s);
        QCOMPARE(rig.alerts.shown.size(), 1);
        QCOMPARE(rig.alerts.shown[0].title, u"Remove this guide?"_s);
        // The order is part of the check, since the model tells the answers apart by index.
        // Swapping the first two would delete lists the user chose to keep.
        QCOMPARE(rig.alerts.shown[0].buttons, (QStringList{u"Remove the guide, keep its cards"_s,
                                                           u"Remove the guide and its board lists"_s, u"Cancel"_s}));
        QCOMPARE(rig.store.installed().isEmpty(), removed);
        QCOMPARE(rig.board.columnCount(), listsLeft);
    }

    void detailSections()
    {
        const GuideManifest manifest = categorisedGuide(u"a"_s, u"calm"_s, full);
        QCOMPARE(GuideDetailText::eyebrow(categorisedGuide(u"v"_s, u"calm"_s, "{\"version\":12}")),
                 u"Ann · version 12"_s);
        // A habit without a "when" is its bare title, and likewise a board list without cards
        // below, with no separator left hanging.
        QCOMPARE(GuideDetailText::protocolBullets(manifest), (QStringList{u"Walk · after lunch"_s, u"Read"_s}));
        QCOMPARE(GuideDetailText::boardBullets(manifest), (QStringList{u"Places: River, Park"_s, u"Later"_s}));
        // A question is one bullet with its half of the day in front, so the two evening questions
        // repeat the prefix and do not share a line.
        QCOMPARE(
            GuideDetailText::journalBullets(manifest),
            (QStringList{u"Morning: How rested am I?"_s, u"Evening: What went well?"_s, u"Evening: What can wait?"_s}));
        const QVariantMap nothing = GuideDetailText::detail(categorisedGuide(u"n"_s, u"calm"_s), false);
        QVERIFY(!nothing.value(u"hasVoice"_s).toBool());
        QVERIFY(nothing.value(u"protocol"_s).toStringList().isEmpty());
        QVERIFY(nothing.value(u"journal"_s).toStringList().isEmpty());
        QVERIFY(nothing.value(u"reading"_s).toList().isEmpty());
        QCOMPARE(GuideDetailText::detail(manifest, true).value(u"voiceHeading"_s).toString(),
                 u"Your Vellmora, as Maren"_s);
    }

    void readingEntries()
    {
        using R = GuideDetailText::Reading;
        // A mind is named by its title or, lacking one, by its id. A mind with just a web address
        // becomes a link instead. Links are labelled by title, else by host. The plain http source
        // and the one that is no address at all are left out, which takes seven sources down to
        // five entries.
        const QList<R> entries = GuideDetailText::reading(categorisedGuide(u"a"_s, u"calm"_s, full));
        QCOMPARE(entries,
                 (QList<R>{{R::Kind::Mind, u"Ask lao-tzu in Minds"_s, {}},
                           {R::Kind::Mind, u"Ask Marcus Aurelius in Minds"_s, {}},
                           {R::Kind::Link, u"example.org"_s, QUrl(u"https://example.org/a"_s)},
                           {R::Kind::Link, u"www.gutenberg.org"_s, QUrl(u"https://www.gutenberg.org/ebooks/216"_s)},
                           {R::Kind::Link, u"Titled"_s, QUrl(u"https://example.org/t"_s)}}));
        // With a single slash the address has the https scheme but no host, so the label falls
        // back to the whole address.
        const QList<R> hostless = GuideDetailText::reading(
            categorisedGuide(u"b"_s, u"calm"_s, "{\"sources\":[{\"kind\":\"book\",\"url\":\"https:/path-only\"}]}"));
        // value(0) yields a default entry if the list is empty, so a lost source fails the
        // comparison and does not stop the run on a bad index.
        QCOMPARE(hostless.value(0).label, u"https:/path-only"_s);
    }

    void actionsLeaveThePage()
    {
        GuidesPageRig rig;
        // Leaving the page is just a write of the target's name under Page::key, which is why
        // neither call needs a catalog or a window.
        rig.model.openMinds();
        QCOMPARE(rig.defaults.text(Page::key), u"minds"_s);
        rig.model.openBoard();
        QCOMPARE(rig.defaults.text(Page::key), u"vision"_s);
        // The http link must not reach the browser: the list below holds the https one alone.
        rig.model.openLink(u"http://example.org"_s);
        rig.model.openLink(u"https://example.org/x"_s);
        QCOMPARE(rig.browser.opened, QList<QUrl>{QUrl(u"https://example.org/x"_s)});
    }

    void renders_data()
    {
        QTest::addColumn<bool>("rowOpen");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("detail, dark") << false << true << u"standard"_s << u"en"_s;
        QTest::newRow("detail, light") << false << false << u"standard"_s << u"en"_s;
        QTest::newRow("added row, dark") << true << true << u"standard"_s << u"en"_s;
        QTest::newRow("detail, larger text, German") << false << true << u"larger"_s << u"de"_s;
    }

    // The page with the shipped catalog and a guide added, with its row or another guide's detail open.
    void renders()
    {
        QFETCH(bool, rowOpen);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        // Declared first and given a name, so it is in force before the rig and the page are built
        // and lasts until they are gone.
        const ViewSetting setting(textSize, language);
        GuidesPageRig rig;
        // After a 404 the store stays with the bundled catalog, so a fetch started by the page
        // cannot change the guides picked below.
        rig.server.on("GET", u"/api/guides"_s, FakeHttpServer::Reply::text(404, {}));
        const QList<GuideManifest> shipped = rig.store.catalog();
        // Guards the indexes used below as well: guide 1 is installed and guide 0 stays
        // uninstalled for the cover detail.
        QVERIFY(shipped.size() >= 5);
        rig.store.install(shipped[1]);

        PageViews views;
        views.add(Page::Id::Guides, GuidesPages::page(), rig.model);
        QmlHarness harness;
        QObject *root =
            harness.loadPage(GuidesPages::page().source, views.properties(int(Page::Id::Guides)), {1000, 1900});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        if (rowOpen) {
            rig.model.toggleInstalled(shipped[1].slug);
            QTRY_VERIFY(QmlHarness::visualItem(content, u"guideVoiceSwitch"_s)->isVisible());
            QTRY_COMPARE(QmlHarness::visualItem(content, u"guideRowDetail"_s)->opacity(), 1.0); // faded in
        } else {
            rig.model.toggleCover(shipped[0].slug);
            QTRY_VERIFY(QmlHarness::visualItem(content, u"guideDetail"_s));
        }
        QCOMPARE(QmlHarness::cutTexts(content), QStringList());
        // The name carries all four settings, so the data rows do not overwrite one another's
        // picture. "added row, dark" gives guides-row-dark-standard-en.png.
        const QImage image = harness.snapshot(u"guides-%1-%2-%3-%4.png"_s.arg(
            rowOpen ? u"row"_s : u"detail"_s, dark ? u"dark"_s : u"light"_s, textSize, language));
        QVERIFY(!image.isNull());
        // The page is taken down before the check, so warnings raised during its destruction count
        // too.
        harness.unload();
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The removal question in the app's own alert, drawn and then cancelled.
    void theRemovalDialog()
    {
        const ViewSetting setting(u"standard"_s, u"en"_s);
        GuidesPageRig rig;
        rig.store.install(rig.store.catalog().first());
        QmlHarness harness;
        QuickAlertPresenter presenter({harness.engine(), rig.alerts, [] { return true; }});
        // A second model over the rig's store, because rig.model is tied to the scripted alerts
        // and would answer without drawing anything.
        GuidesPageModel model{{rig.store, rig.defaults, presenter, rig.browser}};
        QImage drawn;
        // The driver must exist before remove(), which does not return until the question is
        // answered. It grabs the picture first, since Escape then ends the alert.
        AlertDriver driver([&](QQuickWindow &window) {
            drawn = window.grabWindow();
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        model.remove(rig.store.catalog().first().slug);
        QCOMPARE(driver.acted(), 1);
        QVERIFY(!drawn.isNull());
        QVERIFY(drawn.save(QCoreApplication::applicationDirPath() + u"/guides-remove-dialog.png"_s));
        // Escape counts as cancel, so the guide is still installed. The scripted presenter handed
        // to the real one must not have been asked in its place.
        QCOMPARE(rig.store.installed().size(), 1);
        QVERIFY(rig.alerts.shown.isEmpty());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestGuidesPage)
#include "tst_guidespage.moc"
