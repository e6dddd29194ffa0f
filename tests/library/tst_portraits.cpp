/*
 * Tests Portraits, which turns an author's name into a slug, looks that slug up in a JSON credits
 * file and gives the credit, help text and picture path, and which also picks a glyph for a title.
 * The slug and glyph tests are plain tables. The credit tests write a small credits file into a
 * temporary directory, build a Portraits on its path and ask by name. The logging tests first
 * point the log into a temporary home and then read it back as text.
 */
#include "Portraits.h"
#include "TestMain.h"

#include "Log.h"
#include "TempHome.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QString writeFile(const QTemporaryDir &dir, const QByteArray &json)
{
    const QString path = dir.filePath(u"credits.json"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(json);
    return path;
}

// A log that cannot be opened reads as empty, so a check that a message is absent also holds when
// nothing was written.
QString logText()
{
    QFile file(Log::url());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Slug and creator go into the JSON unescaped, so they must hold no quote or backslash.
QByteArray credit(const char *slug, const char *creator)
{
    return QByteArray(R"({"slug":")") + slug + R"(","author":"The Old Sage","file":"portrait.png",)" +
           R"("source":"https://commons.example/1","licence":"CC BY-SA 4.0","creator":")" + creator + R"("})";
}

// One good record, then one under a slug with capitals and one with a trailing hyphen, which are never found.
const QByteArray oneCredit =
    "[" + credit("the-old-sage", "A. Painter") + "," + credit("The-Old-Sage", "x") + "," + credit("sage-", "x") + "]";

} // namespace

// A slot with a companion named _data runs once per row. QFETCH finds a column by name, so its
// name and type must match addColumn.
class TestPortraits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slug_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("words") << u"The Old Sage"_s << u"the-old-sage"_s;
        // The accented letter and the space after it form one run and give one hyphen; the closing
        // mark at the end gives none, hence caf-noir.
        QTest::newRow("a precomposed accent breaks") << u"Caf\u00E9 Noir!"_s << u"caf-noir"_s;
        QTest::newRow("a decomposed accent keeps its letter") << u"Cafe\u0301 Noir!"_s << u"cafe-noir"_s;
        QTest::newRow("a letter outside ASCII") << u"\u00DCber-Mensch 2"_s << u"ber-mensch-2"_s;
        QTest::newRow("dots") << u"A.B.C"_s << u"a-b-c"_s;
        QTest::newRow("only hyphens") << u"---"_s << QString();
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only letters outside ASCII") << u"\u00E9\u00E8\u0436"_s << QString();
    }
    void slug()
    {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(Portraits::slug(name), expected);
    }

    void glyph_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("expected");
        QTest::newRow("Holy Bible") << u"Holy Bible"_s << u"\u271D"_s;
        QTest::newRow("Buddhism") << u"Buddhism"_s << u"\u2638"_s;
        QTest::newRow("Zen Practice") << u"Zen Practice"_s << u"\u2638"_s;
        QTest::newRow("Tao Te Ching") << u"Tao Te Ching"_s << u"\u262F"_s;
        QTest::newRow("the table's order settles two keywords") << u"Gita and Tao"_s << u"\u0950"_s;
        // Keywords match anywhere in a title: the "zen" in Citizenship gives the same glyph as Zen
        // Practice.
        QTest::newRow("a keyword inside a word") << u"Citizenship"_s << u"\u2638"_s;
        QTest::newRow("capitals") << u"QURAN"_s << u"\u262A"_s;
        QTest::newRow("Judaism") << u"Judaism"_s << u"\u2721"_s;
        QTest::newRow("Guru Granth Sahib") << u"Guru Granth Sahib"_s << u"\u262C"_s;
        QTest::newRow("no keyword") << u"Letters on Courage"_s << u"\u2726"_s;
        QTest::newRow("empty") << QString() << u"\u2726"_s;
    }
    void glyph()
    {
        QFETCH(QString, title);
        QFETCH(QString, expected);
        QCOMPARE(Portraits::glyph(title), expected);
    }

    void aCreditIsFoundByTheNamesSlugOnly()
    {
        QTemporaryDir dir;
        Portraits portraits(writeFile(dir, oneCredit));
        for (const QString &name : {u"The Old Sage"_s, u"the old sage"_s, u"THE OLD-SAGE"_s}) {
            QVERIFY2(portraits.credit(name), qPrintable(name));
            QCOMPARE(portraits.credit(name)->creator, u"A. Painter"_s);
        }
        // A record stands under "sage-", but Sage asks for "sage", since a slug never ends in a
        // hyphen.
        QVERIFY(!portraits.credit(u"Sage"_s));
        QCOMPARE(portraits.helpTag(u"The Old Sage"_s), u"Portrait: A. Painter, CC BY-SA 4.0, Wikimedia Commons"_s);
        QCOMPARE(portraits.helpTag(u"Seneca"_s), u"Seneca"_s);

        // The picture is the credit file's stem as a JPEG; the credit line stays without it.
        QCOMPARE(portraits.picture(u"The Old Sage"_s), QString());
        QFile png(dir.filePath(u"portrait.png"_s));
        QVERIFY(png.open(QIODevice::WriteOnly));
        png.close();
        QCOMPARE(portraits.picture(u"The Old Sage"_s), QString());
        // An empty file is enough: picture goes by presence, not content. The same object finds it
        // after two misses, so a miss must not be remembered.
        QFile jpg(dir.filePath(u"portrait.jpg"_s));
        QVERIFY(jpg.open(QIODevice::WriteOnly));
        jpg.close();
        QCOMPARE(portraits.picture(u"The Old Sage"_s), dir.filePath(u"portrait.jpg"_s));
        QCOMPARE(portraits.picture(u"Seneca"_s), QString());
    }

    void badCreditsAreLoggedOnceAndLeaveNone()
    {
        TempHome home;
        Log::setFile(home.root() + u"/portraits.log"_s);
        QTemporaryDir dir;
        // The record lacks its file, source, licence and creator. The log is redirected before
        // this object exists, so the message lands there whenever the credits are read.
        Portraits portraits(writeFile(dir, R"([{"slug":"a","author":"A"}])"));
        QVERIFY(!portraits.credit(u"A"_s));
        QVERIFY(!portraits.credit(u"A"_s));
        QCOMPARE(logText().count(u"author credits missing"_s), 1);
        QCOMPARE(portraits.helpTag(u"A"_s), u"A"_s);
    }

    void theShippedCreditsAreAnEmptyListAndLogNothing()
    {
        TempHome home;
        Log::setFile(home.root() + u"/portraits.log"_s);
        // An empty list is a result of its own, distinct from an optional without a value.
        QCOMPARE(Portraits::decode("[]"), std::optional<QList<Portraits::Credit>>(QList<Portraits::Credit>()));
        Portraits portraits;
        QVERIFY(!portraits.credit(u"Seneca"_s));
        QVERIFY(!logText().contains(u"author credits missing"_s));
    }
};

VQ_TEST_GUILESS_MAIN(TestPortraits)
#include "tst_portraits.moc"
