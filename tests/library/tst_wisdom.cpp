/*
 * Checks how a library of quotations is decoded, how it picks the line to show, and how it finds a
 * line about given words. Most picking tests write a small resource file, script the random
 * numbers and then build the library, which loads the file and draws its first line at once; the
 * stored last id therefore has to be in the settings before that. Searching by words uses no draw:
 * the UTC day and the number of letters choose among the matches, so a fake clock fixes the
 * answer. Two further tests read the resource built into the program.
 */
#include "TestMain.h"
#include "Wisdom.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using Lines = QList<Wisdom::Line>;
// Lets the test tables hold this type: `addColumn` and `QFETCH` need it known to Qt's meta-type
// system. It has to stand at global scope, before the first use.
Q_DECLARE_METATYPE(std::optional<Lines>)

namespace {

// Gives the numbers in turn, then 0.
struct Draws
{
    QList<double> numbers;
    // A pick takes up to two numbers: the first decides whether held-back lines may join (below
    // 0.2 they do), the second picks the index. A list that runs out gives 0, which means joining
    // and then the first line.
    double operator()() { return numbers.isEmpty() ? 0.0 : numbers.takeFirst(); }
};

// A resource file of the given lines.
QString writeLines(const QTemporaryDir &dir, const Lines &lines)
{
    QJsonArray array;
    for (const Wisdom::Line &line : lines)
        array.append(QJsonObject{{u"id"_s, line.id}, {u"text"_s, line.text}, {u"author"_s, line.author}});
    // The name is fixed, so a second call with the same directory replaces the file. The directory
    // deletes its contents when it goes out of scope, so it must live until the library has read
    // the path.
    const QString path = dir.filePath(u"lines.json"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QJsonDocument(array).toJson());
    return path;
}

// The picks below depend on these authors and words. Only c has an author starting with a capital
// "Proverbs" and is held back; d tests the lower-case spelling. "calm" is in a and d, "anger" in
// b, "wrath" in c.
const Lines fourLines{{u"a"_s, u"Keep calm and carry the water."_s, u"Ada Linden"_s},
                      {u"b"_s, u"Anger is a short madness."_s, u"Horace"_s},
                      {u"c"_s, u"A soft answer turneth away wrath."_s, u"Proverbs 15:1"_s},
                      {u"d"_s, u"Calm is the cradle of power."_s, u"proverbs of the hills"_s}};

} // namespace

class TestWisdom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decode_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<Lines>>("expected");
        const Wisdom::Line rest{u"a"_s, u"Rest is part of the work."_s, u"Ada Linden"_s};
        const Wisdom::Line near{u"b"_s, u"Stay near."_s, u"Proverbs 1:1"_s};
        QTest::newRow("two lines in file order")
            << R"([{"id":"a","text":"Rest is part of the work.","author":"Ada Linden"},
                  {"id":"b","text":"Stay near.","author":"Proverbs 1:1"}])"_ba
            << std::optional<Lines>(Lines{rest, near});
        QTest::newRow("other keys ignored")
            << R"([{"id":"a","text":"Rest is part of the work.","author":"Ada Linden","tags":[1]}])"_ba
            << std::optional<Lines>(Lines{rest});
        // An empty array is a valid library without lines, unlike the failures below, which give
        // no value at all.
        QTest::newRow("empty array") << "[]"_ba << std::optional<Lines>(Lines{});
        // One bad record fails the whole file; the good record before it is not kept.
        QTest::newRow("a record without its author")
            << R"([{"id":"a","text":"Rest is part of the work.","author":"Ada Linden"},{"id":"b","text":"x"}])"_ba
            << std::optional<Lines>();
        QTest::newRow("an id that is a number")
            << R"([{"id":1,"text":"Rest is part of the work.","author":"Ada Linden"}])"_ba << std::optional<Lines>();
        QTest::newRow("a record that is not an object") << R"(["Rest is part of the work."])"_ba
                                                        << std::optional<Lines>();
        QTest::newRow("an object, not an array")
            << R"({"id":"a","text":"Rest is part of the work.","author":"Ada Linden"})"_ba << std::optional<Lines>();
        QTest::newRow("malformed") << R"([{"id":"a",)"_ba << std::optional<Lines>();
        QTest::newRow("nothing") << QByteArray() << std::optional<Lines>();
    }
    void decode()
    {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<Lines>, expected);
        QCOMPARE(Wisdom::decode(json), expected);
    }

    void aResourceThatIsMissingOrBadGivesNoLines()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MemoryDefaults defaults;
        FakeClock clock;
        QVERIFY(Wisdom(defaults, clock, {}, dir.filePath(u"missing.json"_s)).lines().isEmpty());
        QFile bad(dir.filePath(u"bad.json"_s));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write(R"([{"id":"a","text":"fine","author":"A"},{"id":"b"}])");
        // Closing writes out the buffered bytes; the library opens the same path by name on the
        // next line.
        bad.close();
        Wisdom broken(defaults, clock, {}, bad.fileName());
        QVERIFY(broken.lines().isEmpty());
        QVERIFY(!broken.current());
        // With no lines there is nothing to pick: `next()` leaves the current line unset and
        // stores no last id.
        broken.next();
        QVERIFY(!broken.current());
        QVERIFY(!broken.line({u"fine"_s}));
        QVERIFY(!defaults.contains(Wisdom::lastIdKey));
    }

    void theLinesThatComeWithTheAppDecode()
    {
        MemoryDefaults defaults;
        FakeClock clock;
        Wisdom wisdom(defaults, clock);
        const Lines &lines = wisdom.lines();
        QVERIFY(lines.size() >= 250);
        QVERIFY(wisdom.current());
        QSet<QString> ids;
        for (const Wisdom::Line &line : lines) {
            QVERIFY2(!line.text.isEmpty() && !line.author.isEmpty(), qPrintable(line.id));
            // Ids must be unique, since the settings remember the last line by its id alone.
            QVERIFY2(!ids.contains(line.id), qPrintable(line.id));
            ids.insert(line.id);
        }
    }

    void theShippedLinesNameTheirWork()
    {
        // Read as raw JSON, because the test is about a key of the resource and not about the
        // decoded lines.
        QFile file(u":/wisdom.json"_s);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QJsonArray array = QJsonDocument::fromJson(file.readAll()).array();
        // JSON that does not parse also ends up as an empty array, and the loop below would then
        // pass without checking anything.
        QVERIFY(!array.isEmpty());
        for (const QJsonValue &value : array)
            QVERIFY2(!value[u"work"_s].toString().isEmpty(), qPrintable(value[u"id"_s].toString()));
    }

    // Each slipping rule asks for a line about its three words.
    void everySlippingRuleFindsALine_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::newRow("commit") << QStringList{u"promise"_s, u"word"_s, u"keep"_s};
        QTest::newRow("streak") << QStringList{u"habit"_s, u"day"_s, u"begin"_s};
        QTest::newRow("checkin") << QStringList{u"know thyself"_s, u"attention"_s, u"look"_s};
        QTest::newRow("tasks") << QStringList{u"begin"_s, u"start"_s, u"now"_s};
        QTest::newRow("goal") << QStringList{u"patience"_s, u"step"_s, u"persist"_s};
        QTest::newRow("pull") << QStringList{u"desire"_s, u"discipline"_s, u"mind"_s};
        QTest::newRow("journal") << QStringList{u"reflect"_s, u"examine"_s, u"unexamined"_s};
        QTest::newRow("auth") << QStringList{u"true"_s, u"yourself"_s, u"authentic"_s};
    }
    void everySlippingRuleFindsALine()
    {
        QFETCH(QStringList, words);
        MemoryDefaults defaults;
        FakeClock clock;
        const Wisdom wisdom(defaults, clock);
        // Every word alone, so each rule has more than one line to turn through.
        int found = 0;
        for (const QString &word : words)
            found += wisdom.line({word}).has_value();
        // One of the three words may match nothing, but two must find a line on their own.
        QVERIFY(found >= 2);
        QVERIFY(wisdom.line(words));
    }

    void next_data()
    {
        QTest::addColumn<Lines>("lines");
        QTest::addColumn<QString>("lastId"); // empty: none stored
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("expected");
        const Lines proverbs{{u"p1"_s, u"Go to the ant."_s, u"Proverbs 6:6"_s},
                             {u"p2"_s, u"Pride goeth before destruction."_s, u"Proverbs 16:18"_s}};
        // The first 0.5 is not below 0.2, so c stays out and a, b, d remain: 0.5 * 3 = 1.5, index
        // 1, b.
        QTest::newRow("a Proverbs line is held back") << fourLines << QString() << QList<double>{0.5, 0.5} << u"b"_s;
        // 0.19 lets c in: 0.5 * 4 = 2, index 2, c. Without it the same draw would give b.
        QTest::newRow("the widening draws from every line")
            << fourLines << QString() << QList<double>{0.19, 0.5} << u"c"_s;
        // The limit itself is outside: 0.99 * 3 = 2.97, index 2 of a, b, d. This also shows that a
        // draw near 1 stays within the list.
        QTest::newRow("0.2 does not widen") << fourLines << QString() << QList<double>{0.2, 0.99} << u"d"_s;
        // 0.7 * 3 = 2.1 gives d. Were d held back too, only a and b would be left and the draw
        // would give b.
        QTest::newRow("a lower-case proverbs author is not held back")
            << fourLines << QString() << QList<double>{0.9, 0.7} << u"d"_s;
        // 0.34 * 3 = 1.02 picks b, which was shown last. The pick is then replaced by the first
        // line with another id, without a further draw.
        QTest::newRow("a repeat gives the first other line in file order")
            << fourLines << u"b"_s << QList<double>{0.5, 0.34} << u"a"_s;
        QTest::newRow("a repeat of the first line gives the second")
            << fourLines << u"a"_s << QList<double>{0.5, 0.0} << u"b"_s;
        // With nothing left to pick from, the first number is already the index: 0.7 * 2 = 1.4,
        // p2. Had it been spent on the widening, the 0.0 would have picked p1.
        QTest::newRow("every line held back: one draw from the whole list")
            << proverbs << QString() << QList<double>{0.7, 0.0} << u"p2"_s;
        // There is no other line to replace the repeat with, so it stands.
        QTest::newRow("a single line shows again")
            << Lines{fourLines.first()} << u"a"_s << QList<double>{0.5, 0.5} << u"a"_s;
        // An id left over from a line that is gone matches nothing, so the pick is not replaced.
        QTest::newRow("a stored id that names no line") << fourLines << u"gone"_s << QList<double>{0.5, 0.0} << u"a"_s;
    }
    void next()
    {
        QFETCH(Lines, lines);
        QFETCH(QString, lastId);
        QFETCH(QList<double>, draws);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        MemoryDefaults defaults;
        // Must be stored before the library is made, since the constructor already compares its
        // first pick with it.
        if (!lastId.isEmpty())
            defaults.setText(Wisdom::lastIdKey, lastId);
        FakeClock clock;
        // Making the library draws the first line of the day.
        Wisdom wisdom(defaults, clock, Draws{draws}, writeLines(dir, lines));
        QVERIFY(wisdom.current());
        QCOMPARE(wisdom.current()->id, expected);
        QCOMPARE(defaults.text(Wisdom::lastIdKey), std::optional<QString>(expected));
    }

    void nextNeverRepeatsTheLastLineAndTellsObservers()
    {
        QTemporaryDir dir;
        MemoryDefaults defaults;
        FakeClock clock;
        // Three pairs for three picks, each aiming at index 0. The constructor gets a; the next
        // pick is a again and becomes b; after b, a is allowed again.
        Wisdom wisdom(defaults, clock, Draws{{0.5, 0.0, 0.5, 0.0, 0.5, 0.0}}, writeLines(dir, fourLines));
        // Made after the constructor's own pick, so the spy counts just the two calls of `next()`.
        QSignalSpy changed(&wisdom, &Wisdom::currentChanged);
        QCOMPARE(wisdom.current()->id, u"a"_s);
        wisdom.next();
        QCOMPARE(wisdom.current()->id, u"b"_s);
        wisdom.next();
        QCOMPARE(wisdom.current()->id, u"a"_s);
        QCOMPARE(changed.size(), 2);
        QCOMPARE(wisdom.currentText(), fourLines.first().text);
    }

    void lineAbout_data()
    {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("expected"); // empty: none
        // Day 20000: calm and anger (9 characters) match a, b and d; (20000 + 9) % 3 = 2.
        QTest::newRow("the match at day plus letters") << QStringList{u"calm"_s, u"anger"_s} << u"d"_s;
        QTest::newRow("capitals find the same line") << QStringList{u"CALM"_s, u"Anger"_s} << u"d"_s;
        QTest::newRow("a line holding two words is taken once")
            << QStringList{u"calm"_s, u"cradle"_s} << u"a"_s; // a and d; (20000 + 10) % 2 = 0
        QTest::newRow("an empty word matches nothing") << QStringList{QString()} << QString();
        // The empty word must be skipped, though a plain text search finds it in any line. If it
        // matched all four, (20000 + 5) % 4 = 1 would give b; c is the only real match.
        QTest::newRow("an empty word beside a real one") << QStringList{QString(), u"wrath"_s} << u"c"_s;
        QTest::newRow("no words") << QStringList() << QString();
        QTest::newRow("words in no line") << QStringList{u"zebra"_s} << QString();
        // The e and its combining accent are two code units but one letter. Counted as two, the
        // sum would be 20006, and 20006 % 2 = 0 would give a.
        QTest::newRow("letters are counted as the user sees them")
            << QStringList{u"calm"_s, u"e\u0301"_s} << u"d"_s; // a and d; (20000 + 5) % 2 = 1
    }
    void lineAbout()
    {
        QFETCH(QStringList, words);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        MemoryDefaults defaults;
        // One hour into day 20000, counted in UTC from the epoch.
        FakeClock clock(QDateTime::fromSecsSinceEpoch(20000LL * 86400 + 3600, Qt::UTC));
        Wisdom wisdom(defaults, clock, Draws{}, writeLines(dir, fourLines));
        const std::optional<Wisdom::Line> current = wisdom.current();
        const std::optional<Wisdom::Line> found = wisdom.line(words);
        QCOMPARE(found ? found->id : QString(), expected);
        // Looking up a line must not change the one being shown.
        QCOMPARE(wisdom.current(), current);
    }

    void lineAboutTurnsAtMidnightUtc()
    {
        QTemporaryDir dir;
        MemoryDefaults defaults;
        FakeClock clock(QDateTime::fromSecsSinceEpoch(20000LL * 86400, Qt::UTC));
        Wisdom wisdom(defaults, clock, Draws{}, writeLines(dir, fourLines));
        const QStringList words{u"calm"_s, u"anger"_s};
        QCOMPARE(wisdom.line(words)->id, u"d"_s);
        // The last second of day 20000 still gives the same line.
        clock.setNow(QDateTime::fromSecsSinceEpoch(20001LL * 86400 - 1, Qt::UTC));
        QCOMPARE(wisdom.line(words)->id, u"d"_s);
        // From the last match to the first.
        clock.setNow(QDateTime::fromSecsSinceEpoch(20001LL * 86400, Qt::UTC));
        QCOMPARE(wisdom.line(words)->id, u"a"_s);
        // One match further each day: (20001 + 9) % 3 = 0 gave a, (20002 + 9) % 3 = 1 gives b.
        clock.setNow(QDateTime::fromSecsSinceEpoch(20002LL * 86400, Qt::UTC));
        QCOMPARE(wisdom.line(words)->id, u"b"_s);
    }
};

VQ_TEST_GUILESS_MAIN(TestWisdom)
#include "tst_wisdom.moc"
