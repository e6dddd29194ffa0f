#include "BlockCatalog.h"
#include "Blocker.h"
#include "BrowserPages.h"
#include "FakeBrowserScripting.h"
#include "FakeClock.h"
#include "FakeWindowSystem.h"
#include "MemoryDefaults.h"
#include "NativeMessaging.h"
#include "PageEnforcer.h"
#include "SiteRules.h"
#include "TestMain.h"

#include <QTest>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// What a browser's domain rule does with a page address as the browser writes it: the host, or a host below it.
bool ruleSendsAway(const SiteRules &rules, const QString &address)
{
    const QString host = QUrl(address).host(QUrl::FullyEncoded);
    return std::any_of(rules.domains.cbegin(), rules.domains.cend(),
                       [&host](const QString &domain) { return host == domain || host.endsWith(u'.' + domain); });
}

struct SiteRulesRig
{
    MemoryDefaults defaults;
    FakeClock clock;
    FakeWindowSystem windows;
    Blocker blocker{defaults, clock, windows, u"app.torvanel.VellmoraQuibra.desktop"_s};
    FakeBrowserScripting browsers;
};

} // namespace

class TestSiteRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each listed site becomes the domain a browser rule names, or no rule where the browser would match other
    // hosts than the app does. Pages are given as a browser writes their address.
    void sitesBecomeDomains_data()
    {
        QTest::addColumn<QStringList>("sites");
        QTest::addColumn<QStringList>("domains");
        QTest::addColumn<QStringList>("sentAway");     // by the browser's rule, and so by the app too
        QTest::addColumn<QStringList>("leftToTheApp"); // blocked by the app's check only
        QTest::addColumn<QStringList>("open");         // blocked by neither

        QTest::newRow("a host and the hosts below it")
            << QStringList{u"example.com"_s} << QStringList{u"example.com"_s}
            << QStringList{u"http://example.com/"_s, u"https://www.example.com/a?b"_s, u"http://a.b.example.com/"_s}
            << QStringList()
            << QStringList{u"http://notexample.com/"_s, u"http://example.com.other.test/"_s, u"http://com/"_s};
        QTest::newRow("a listed sub-domain, not its parent")
            << QStringList{u"news.example.com"_s} << QStringList{u"news.example.com"_s}
            << QStringList{u"http://news.example.com/"_s, u"http://www.news.example.com/"_s} << QStringList()
            << QStringList{u"http://example.com/"_s, u"http://www.example.com/"_s};
        QTest::newRow("ports of the page do not matter")
            << QStringList{u"example.com"_s} << QStringList{u"example.com"_s}
            << QStringList{u"http://example.com:8080/"_s, u"https://www.example.com:8443/x"_s} << QStringList()
            << QStringList();
        QTest::newRow("a listed www. covers only the hosts below it")
            << QStringList{u"www.example.com"_s} << QStringList() << QStringList()
            << QStringList{u"http://www.www.example.com/"_s, u"http://a.www.example.com/"_s}
            << QStringList{u"http://www.example.com/"_s, u"http://example.com/"_s};
        QTest::newRow("international name in its letters")
            << QStringList{u"b\u00fccher.de"_s} << QStringList{u"xn--bcher-kva.de"_s}
            << QStringList{u"http://xn--bcher-kva.de/"_s, u"https://www.xn--bcher-kva.de/"_s,
                           u"http://shop.xn--bcher-kva.de:81/"_s}
            << QStringList() << QStringList{u"http://bcher.de/"_s};
        QTest::newRow("international name as the browser writes it")
            << QStringList{u"xn--bcher-kva.de"_s} << QStringList() << QStringList() << QStringList()
            << QStringList{u"http://xn--bcher-kva.de/"_s};
        QTest::newRow("entries that name no host")
            << QStringList{u"example.com:8080"_s, u"example.com/news"_s, u"Example.com"_s,
                           u"example.com."_s,     u"exa mple.com"_s,     u""_s}
            << QStringList() << QStringList() << QStringList()
            << QStringList{u"http://example.com:8080/"_s, u"http://example.com/news"_s, u"http://example.com/"_s};
        QTest::newRow("each domain once, in the list's order")
            << QStringList{u"b.example"_s, u"a.example"_s, u"b.example"_s}
            << QStringList{u"b.example"_s, u"a.example"_s} << QStringList{u"http://a.example/"_s} << QStringList()
            << QStringList();
    }

    void sitesBecomeDomains()
    {
        QFETCH(QStringList, sites);
        QFETCH(QStringList, domains);
        QFETCH(QStringList, sentAway);
        QFETCH(QStringList, leftToTheApp);
        QFETCH(QStringList, open);

        const SiteRules rules = SiteRules::of(sites, {}, blank);
        QCOMPARE(rules.domains, domains);
        QCOMPARE(rules.target, blank);
        QVERIFY(rules.keywords.isEmpty());

        // The app's own check over the same list agrees: the browser never sends away a page the app keeps open.
        SiteRulesRig rig;
        rig.blocker.sites = sites;
        PageEnforcer pages(rig.blocker, rig.browsers);
        for (const QString &page : sentAway) {
            QVERIFY2(ruleSendsAway(rules, page), qPrintable(page));
            QVERIFY2(pages.blockedBy(page), qPrintable(page));
        }
        for (const QString &page : leftToTheApp) {
            QVERIFY2(!ruleSendsAway(rules, page), qPrintable(page));
            QVERIFY2(pages.blockedBy(page), qPrintable(page));
        }
        for (const QString &page : open) {
            QVERIFY2(!ruleSendsAway(rules, page), qPrintable(page));
            QVERIFY2(!pages.blockedBy(page), qPrintable(page));
        }
    }

    // A category adds its domains after the user's sites, and those of its keywords a browser rule reads alike.
    void categoriesAddDomainsAndKeywords()
    {
        BlockCategory category;
        category.domains = {u"cat.example"_s, u"example.com"_s};
        category.hostKeywords = {u"casino"_s, u"w"_s, u"www"_s, u"bet."_s, u"Poker"_s, u"casino"_s, u"slot-s"_s};
        const SiteRules rules = SiteRules::of({u"example.com"_s}, {category}, blank);
        QCOMPARE(rules.domains, (QStringList{u"example.com"_s, u"cat.example"_s}));
        QCOMPARE(rules.keywords, (QStringList{u"casino"_s, u"slot-s"_s}));
    }

    // A long list is cut where its message would grow past what the host accepts; the message still passes.
    void longListsStayOneMessage()
    {
        QStringList sites;
        for (int i = 0; i < 6000; ++i)
            sites.append(u"site-%1.a-rather-long-name-for-a-blocked-host.example"_s.arg(i));
        const SiteRules rules = SiteRules::of(sites, {}, blank);
        QVERIFY(!rules.domains.isEmpty());
        QVERIFY(rules.domains.size() < sites.size());
        QCOMPARE(rules.domains, sites.first(rules.domains.size()));
        QVERIFY(NativeMessaging::frame(NativeMessaging::rulesMessage(rules)).size() <= NativeMessaging::maxMessage);
        QCOMPARE(NativeMessaging::readRules(NativeMessaging::rulesMessage(rules)), rules);
    }

    // The blocker's rules: its sites, then the categories in force, a focus session's only while it runs.
    void blockerRulesFollowItsCategories()
    {
        SiteRulesRig rig;
        const BlockCategory *social = BlockCatalog::find(u"social"_s);
        QVERIFY(social && !social->domains.isEmpty());
        rig.blocker.sites = {u"example.com"_s};
        rig.blocker.sessionCategories = {u"social"_s};
        rig.blocker.sessionUntil = rig.clock.now().addSecs(60);

        const SiteRules during = SiteRules::of(rig.blocker, blank);
        QCOMPARE(during.domains.first(), u"example.com"_s);
        QVERIFY(during.domains.contains(social->domains.first()));

        rig.clock.advance(std::chrono::seconds(61));
        QCOMPARE(SiteRules::of(rig.blocker, blank), SiteRules::of({u"example.com"_s}, {}, blank));
    }
};

VQ_TEST_GUILESS_MAIN(TestSiteRules)
#include "tst_siterules.moc"
