/*
 * Checks how page ids map to their stored texts and back. One table pairs ids with literal texts
 * and drives saving, both conversions and the page list. A separate test looks at the list itself
 * for its first entry and for shared texts, and another feeds in near misses that must give no
 * page.
 */
#include "Page.h"
#include "TestMain.h"

#include "MemoryDefaults.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The stored texts are the ones earlier versions wrote; a changed one would lose the user's page.
    void storedText_data()
    {
        QTest::addColumn<Page::Id>("page");
        QTest::addColumn<QString>("stored");
        using enum Page::Id;
        // The texts are spelled out instead of taken from Page::raw, so a changed spelling there
        // fails the comparison rather than changing both sides.
        const QList<std::pair<Page::Id, QString>> pages{
            {Today, u"today"_s},     {Chat, u"chat"_s},           {Journal, u"journal"_s},
            {Habits, u"habits"_s},   {Wisdom, u"wisdom"_s},       {Prayers, u"prayers"_s},
            {Breathe, u"breathe"_s}, {Minds, u"minds"_s},         {Guides, u"guides"_s},
            {Values, u"values"_s},   {Goals, u"goals"_s},         {Dharma, u"dharma"_s},
            {Season, u"season"_s},   {Vision, u"vision"_s},       {Accountability, u"accountability"_s},
            {Reviews, u"reviews"_s}, {GuardPage, u"guardPage"_s}, {Ask, u"ask"_s},
            {Account, u"account"_s}, {Settings, u"settings"_s},
        };
        for (const auto &[page, stored] : pages)
            QTest::newRow(qPrintable(stored)) << page << stored;
    }
    void storedText()
    {
        QFETCH(Page::Id, page);
        QFETCH(QString, stored);

        // Each row gets its own store, so the text read back can't be left over from the row
        // before.
        MemoryDefaults defaults;
        Page::show(defaults, page);
        QCOMPARE(defaults.text(u"homePage"_s), stored);
        QCOMPARE(Page::raw(page), stored);
        QCOMPARE(Page::fromRaw(stored), page);
        QVERIFY(Page::all().contains(page));
    }

    void everyPageOnce()
    {
        const QList<Page::Id> pages = Page::all();
        QCOMPARE(pages.first(), Page::defaultPage);
        QCOMPARE(pages.first(), Page::Id::Today);
        QStringList stored;
        for (Page::Id page : pages)
            stored << Page::raw(page);
        // Two pages with the same text would leave this list one shorter than pages, and fromRaw
        // could not tell them apart.
        stored.removeDuplicates();
        QCOMPARE(stored.size(), pages.size());
    }

    void textsThatNameNoPage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << QString();
        QTest::newRow("other case") << u"Chat"_s;
        // The stored text is "guardPage", so one letter of different case is enough to be refused.
        QTest::newRow("lower-case guard page") << u"guardpage"_s;
        QTest::newRow("padded") << u" today"_s;
        QTest::newRow("unknown") << u"inbox"_s;
    }
    void textsThatNameNoPage()
    {
        QFETCH(QString, stored);
        QCOMPARE(Page::fromRaw(stored), std::nullopt);
    }
};

VQ_TEST_GUILESS_MAIN(TestPage)
#include "tst_page.moc"
