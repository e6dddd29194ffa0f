/*
 * Checks the built-in catalogue of block categories as data and as a matcher. Hosts are run
 * through the category found by its id, list sizes and order are held against a fixed table, and
 * the vice texts are looked up from an id. The faith guards refer to categories by id, so the last
 * test resolves those references through the same lookup.
 */
#include "BlockCatalog.h"
#include "TestMain.h"

#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test runs the private slots in the order they are declared. A slot ending in _data fills the
// table for its namesake, which then runs once for each row.
class TestBlockCatalog : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesHost_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("matches");

        // A host matches when it is a listed domain, ends in a dot and a listed domain, or
        // contains one of the category's keywords.
        QTest::newRow("listed domain") << u"social"_s << u"reddit.com"_s << true;
        QTest::newRow("sub-domain") << u"social"_s << u"old.reddit.com"_s << true;
        QTest::newRow("deep sub-domain") << u"video"_s << u"m.media.youtube.com"_s << true;
        // The ending is compared together with its dot: "notreddit.com" ends in "reddit.com" but
        // not in ".reddit.com".
        QTest::newRow("same ending without a dot") << u"social"_s << u"notreddit.com"_s << false;
        // Matching goes downwards only: a listed domain covers the names below it, not the ones
        // above.
        QTest::newRow("parent of a listed domain") << u"alcohol"_s << u"co.uk"_s << false;
        QTest::newRow("short domain") << u"social"_s << u"t.co"_s << true;
        QTest::newRow("other category's domain") << u"social"_s << u"youtube.com"_s << false;
        QTest::newRow("keyword inside a word") << u"gambling"_s << u"grandcasinoshop.net"_s << true;
        QTest::newRow("keyword in a sub-domain") << u"adult"_s << u"nsfw.example.org"_s << true;
        // Keywords are compared as they stand, so callers must pass the host in lower case.
        QTest::newRow("keyword case-sensitive") << u"adult"_s << u"NSFW.example.org"_s << false;
        // The host contains "casino", but that counts only for a category that has it as a
        // keyword, and social has none.
        QTest::newRow("no keywords: domains only") << u"social"_s << u"socialcasino.com"_s << false;
        QTest::newRow("tobacco keyword") << u"tobacco"_s << u"bestvapeshop.co"_s << true;
        QTest::newRow("unrelated host") << u"hookup"_s << u"example.com"_s << false;
    }
    void matchesHost()
    {
        QFETCH(QString, category);
        QFETCH(QString, host);
        QFETCH(bool, matches);
        const BlockCategory *found = BlockCatalog::find(category);
        // An unknown id gives a null pointer, so this must hold before the category is used.
        QVERIFY(found);
        QCOMPARE(found->matches(host), matches);
    }

    void vice_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("meaningStart");

        // Adult and hookup share the name "Lust"; only the start of the meaning tells them apart.
        QTest::newRow("adult") << u"adult"_s << u"Lust"_s << u"Desire that uses"_s;
        QTest::newRow("hookup") << u"hookup"_s << u"Lust"_s << u"Faithlessness"_s;
        QTest::newRow("social") << u"social"_s << u"Envy \u00b7 Pride"_s << u"Comparing"_s;
        QTest::newRow("gambling") << u"gambling"_s << u"Greed"_s << u"Wanting more"_s;
        QTest::newRow("trading") << u"trading"_s << u"Greed"_s << u"The pull"_s;
        QTest::newRow("video") << u"video"_s << u"Sloth"_s << u"Letting the hours"_s;
        QTest::newRow("alcohol") << u"alcohol"_s << u"Gluttony \u00b7 Intoxication"_s << u"Clouding"_s;
        QTest::newRow("tobacco") << u"tobacco"_s << u"Gluttony \u00b7 Dependence"_s << u"A body"_s;
        // An id without a vice of its own falls back to a general text, so the result is never
        // empty.
        QTest::newRow("unknown id") << u"chess"_s << u"Distraction"_s << u"What pulls you from who you're becoming."_s;
    }
    void vice()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, meaningStart);
        // Only the id is set: the vice depends on nothing else in the category.
        BlockCategory category;
        category.id = id;
        QCOMPARE(category.vice().name, name);
        QVERIFY2(category.vice().meaning.startsWith(meaningStart), qPrintable(category.vice().meaning));
    }

    // The sizes of the matching lists are part of the catalogue's design: a lost or doubled entry shows here.
    void categoriesInOrderWithTheirLists_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("domains");
        QTest::addColumn<int>("keywords");
        QTest::addColumn<int>("appIDs");
        QTest::addColumn<int>("appNames");

        // The order matters beyond display: when a host matches several active categories, the
        // earlier one is reported, so adult at 0 wins over gambling at 2.
        QTest::newRow("adult") << 0 << u"adult"_s << 31 << 4 << 0 << 0;
        QTest::newRow("social") << 1 << u"social"_s << 14 << 0 << 3 << 5;
        QTest::newRow("gambling") << 2 << u"gambling"_s << 20 << 2 << 0 << 3;
        QTest::newRow("video") << 3 << u"video"_s << 10 << 0 << 1 << 3;
        QTest::newRow("trading") << 4 << u"trading"_s << 14 << 0 << 0 << 7;
        QTest::newRow("alcohol") << 5 << u"alcohol"_s << 14 << 1 << 0 << 2;
        QTest::newRow("tobacco") << 6 << u"tobacco"_s << 13 << 2 << 0 << 0;
        QTest::newRow("hookup") << 7 << u"hookup"_s << 12 << 0 << 0 << 3;
    }
    void categoriesInOrderWithTheirLists()
    {
        QFETCH(int, index);
        QFETCH(QString, id);
        QFETCH(int, domains);
        QFETCH(int, keywords);
        QFETCH(int, appIDs);
        QFETCH(int, appNames);
        // Checked in every row, so a ninth category fails here even if nobody adds a row for it.
        QCOMPARE(BlockCatalog::all().size(), 8);
        const BlockCategory &category = BlockCatalog::all().at(index);
        QCOMPARE(category.id, id);
        QCOMPARE(category.domains.size(), domains);
        // A set drops repeats: 14 domains with one doubled would leave 13.
        QCOMPARE(QSet<QString>(category.domains.cbegin(), category.domains.cend()).size(), domains);
        QCOMPARE(category.hostKeywords.size(), keywords);
        QCOMPARE(category.appBundleIDs.size(), appIDs);
        QCOMPARE(category.appNames.size(), appNames);
        for (const QString &domain : category.domains) {
            QCOMPARE(domain, domain.toLower());
            QVERIFY2(!domain.startsWith(u"www."_s) && domain.contains(u'.'), qPrintable(domain));
            // Matching covers sub-domains, so a listed domain never sits below another listed one.
            for (const QString &other : category.domains)
                QVERIFY2(!domain.endsWith(u'.' + other), qPrintable(domain));
        }
        // These are compared with the ids of running apps, which are desktop file names.
        for (const QString &app : category.appBundleIDs)
            QVERIFY2(app.endsWith(u".desktop"_s), qPrintable(app));
    }

    void faithGuardsNameRealCategories()
    {
        QStringList withoutRest;
        QStringList ids;
        for (const FaithGuard &faith : FaithGuard::all()) {
            ids.append(faith.id);
            if (!faith.restDay)
                withoutRest.append(faith.id);
            QVERIFY(!faith.items.isEmpty());
            // A guard names its category by plain text, so a misspelt id shows only when it is
            // looked up.
            for (const FaithGuard::Item &item : faith.items)
                QVERIFY2(BlockCatalog::find(item.category), qPrintable(faith.id + u' ' + item.category));
        }
        // The order is settled first because the checks below pick guards by position.
        QCOMPARE(ids,
                 (QStringList{u"islam"_s, u"christianity"_s, u"judaism"_s, u"sikhi"_s, u"buddhism"_s, u"hinduism"_s}));
        QCOMPARE(withoutRest, (QStringList{u"islam"_s, u"sikhi"_s, u"hinduism"_s}));
        // Index 2 is Judaism, which is not among those without a rest day, so the optional holds a
        // value here.
        QCOMPARE(FaithGuard::all().at(2).restDay->hours, 25.0);
        // The second code unit, U+FE0E, asks for the plain text form of the symbol instead of the
        // emoji.
        QCOMPARE(FaithGuard::all().at(0).symbol, u"\u262a\ufe0e"_s);
    }
};

VQ_TEST_GUILESS_MAIN(TestBlockCatalog)
#include "tst_blockcatalog.moc"
