/*
 * Feeds small inputs to the board importer and compares the lists and cards that come out with
 * expected ones. Trello JSON, CSV and plain text are tested on their own entry points first, then
 * through file(), which picks a reader by the file's extension and returns either the lists or a
 * failure. Most tests are table-driven: a _data method fills the rows and the method of the same
 * name runs once per row. The helper shape() flattens an import to texts, so ids are left out of
 * those comparisons and get a check of their own in the first test.
 */
#include "BoardImport.h"
#include "TestMain.h"

#include <QDir>
#include <QSet>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

using Columns = BoardImport::Columns;

// Each list as "Title: card | card", so a whole import compares as one list of texts.
QStringList shape(const Columns &columns)
{
    QStringList lines;
    for (const BoardStore::Column &column : columns) {
        QStringList cards;
        for (const BoardStore::Card &card : column.cards)
            cards.append(card.text);
        // The separator goes in before the cards, so a list without cards reads "Quiet: " with its
        // trailing space. The expected texts have to carry that space too.
        lines.append(column.title + u": "_s + cards.join(u" | "_s));
    }
    return lines;
}

QString fixture(const QString &name)
{
    // The folder comes from the environment, so the tests that read fixture files depend on
    // VISION_FIXTURES being set for the run.
    return QDir(qEnvironmentVariable("VISION_FIXTURES")).filePath(name);
}

} // namespace

class TestBoardImport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void trelloBoardFromItsExport()
    {
        const auto result = BoardImport::file(fixture(u"board.json"_s));
        // QVERIFY leaves the test on failure, so the std::get below is reached only when the
        // variant really holds lists; otherwise it would throw.
        QVERIFY(std::holds_alternative<Columns>(result));
        const Columns columns = std::get<Columns>(result);
        // The extra parentheses keep the commas inside the braces from being taken as separators
        // between the macro's arguments.
        QCOMPARE(shape(columns), (QStringList{u"Quiet: "_s,
                                              u"Now: No place A | No place B | First\nstep one | Second | Third"_s,
                                              u"Later: Boat"_s, u"List: Orphan list card"_s}));
        // Every list and card gets a new id of its own; no card carries a picture.
        QSet<QString> ids;
        for (const BoardStore::Column &column : columns) {
            ids.insert(column.id);
            for (const BoardStore::Card &card : column.cards) {
                ids.insert(card.id);
                QCOMPARE(card.image, std::nullopt);
            }
        }
        // Four lists and 5 + 1 + 1 cards make eleven ids. Two equal ids would collapse into one
        // entry of the set and lower the count.
        QCOMPARE(ids.size(), 4 + 7);
    }

    void trelloRules_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QStringList>("shape"); // none for unreadable
        QTest::addColumn<bool>("readable");
        QTest::newRow("array at the top") << QByteArray("[{\"lists\":[]}]") << QStringList() << false;
        QTest::newRow("no lists") << QByteArray("{\"cards\":[]}") << QStringList() << false;
        // One entry that is no object spoils the whole file, although the list beside it is well
        // formed.
        QTest::newRow("a list that is no object") << QByteArray("{\"lists\":[{\"name\":\"A\"}, 3]}") << QStringList()
                                                  << false;
        QTest::newRow("not JSON") << QByteArray("{\"lists\":") << QStringList() << false;
        // A board with nothing open is still readable: the result holds no lists, which differs
        // from having no result. file() later reports this case as NothingFound instead of
        // Unreadable.
        QTest::newRow("all closed") << QByteArray("{\"lists\":[{\"name\":\"A\",\"closed\":true}]}") << QStringList()
                                    << true;
        // The number among the cards costs all the cards, x included, but the list itself stays.
        QTest::newRow("cards not an array of objects")
            << QByteArray("{\"lists\":[{\"name\":\"A\"}],\"cards\":[{\"name\":\"x\"},1]}") << QStringList{u"A: "_s}
            << true;
        // A missing idList matches a list with a missing id, so x lands in A. The text " y " also
        // shows that card names are trimmed, unlike list names.
        QTest::newRow("cards without idList go to a list without id")
            << QByteArray("{\"lists\":[{\"name\":\"A\"},{\"id\":\"b\",\"name\":\"B\"}],\"cards\":[{\"name\":\"x\"},"
                          "{\"idList\":\"b\",\"name\":\" y \"}]}")
            << QStringList{u"A: x"_s, u"B: y"_s} << true;
        QTest::newRow("name not trimmed, not a string is List")
            << QByteArray("{\"lists\":[{\"name\":\" A \",\"pos\":1},{\"name\":7,\"pos\":2}]}")
            << QStringList{u" A : "_s, u"List: "_s} << true;
    }
    void trelloRules()
    {
        QFETCH(QByteArray, json);
        // This local hides the helper of the same name, which is why the comparison below has to
        // call ::shape.
        QFETCH(QStringList, shape);
        QFETCH(bool, readable);
        const std::optional<Columns> columns = BoardImport::trello(json);
        QCOMPARE(columns.has_value(), readable);
        if (columns)
            QCOMPARE(::shape(*columns), shape);
    }

    void csvQuirks_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shape");
        // Doing is met first and collects Run and Swim. Read has an empty status and falls to
        // Imported, which stands second because its row came later.
        QTest::newRow("groups by status in order of first appearance")
            << u"Name,Status\nRun,Doing\nRead,\nSwim,Doing\n"_s << QStringList{u"Doing: Run | Swim"_s, u"Imported: Read"_s};
        // With both columns present the status decides, wherever it stands: A goes under S and the
        // tag t is not used.
        QTest::newRow("status before tags") << u"Tags,Name,Status\nt,A,S\n"_s << QStringList{u"S: A"_s};
        QTest::newRow("neither: one list, first column") << u"Title,Note\nA,x\nB,y\n"_s
                                                         << QStringList{u"Imported: A | B"_s};
        // A header without rows makes no list at all, not an empty Imported.
        QTest::newRow("header alone") << u"Name,Status\n"_s << QStringList();
        // Inside quotes the comma and the line break belong to the field and a doubled quote
        // stands for one, so the three pieces stay a single card.
        QTest::newRow("quoted comma, doubled quote and line break")
            << u"Name\n\"a, \"\"b\"\"\nc\"\n"_s << QStringList{u"Imported: a, \"b\"\nc"_s};
        // Neither the mark before Name nor the carriage returns reach the result. A List column
        // groups the rows just as Status does.
        QTest::newRow("crlf and a byte-order mark") << u"\uFEFFName,List\r\nA,L\r\n"_s << QStringList{u"L: A"_s};
        // With no closing quote the field runs to the end of the text, over the comma and the line
        // break; only the final break is gone from the card.
        QTest::newRow("unterminated quote keeps the rest in one field")
            << u"Name\n\"open,\nstill\n"_s << QStringList{u"Imported: open,\nstill"_s};
        QTest::newRow("header names lower-cased and trimmed")
            << u" NAME , Status \nA , S \n"_s << QStringList{u"S: A"_s};
        // The first row has no Name cell and the second a blank one. Both are skipped before
        // grouping, so no empty list S appears.
        QTest::newRow("short rows and blank texts skipped") << u"Status,Name\nS\nS, \nT,B\n"_s
                                                           << QStringList{u"T: B"_s};
        QTest::newRow("group names compared exactly") << u"Name,Status\nA,Doing\nB,doing\n"_s
                                                      << QStringList{u"Doing: A"_s, u"doing: B"_s};
    }
    void csvQuirks()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shape);
        QCOMPARE(::shape(BoardImport::csv(text)), shape);
    }

    void csvRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<QStringList>>("rows");
        // A blank line counts as a row with one empty field, while the break that ends the text
        // opens no further row.
        QTest::newRow("blank line in the middle, final break")
            << u"a\n\nb\n"_s << QList<QStringList>{{u"a"_s}, {QString()}, {u"b"_s}};
        QTest::newRow("lone carriage return dropped") << u"a\rb"_s << QList<QStringList>{{u"ab"_s}};
        // A quote switches quoting on even in mid-field: the comma between b and c is kept as text
        // and the quotes themselves vanish, leaving one field.
        QTest::newRow("quote in the middle of a field") << u"a\"b,c\"d"_s << QList<QStringList>{{u"ab,cd"_s}};
        // The closing quote is the last character and no line break follows, so the end of the
        // text has to finish both the field and the row.
        QTest::newRow("quote at the very end") << u"\"a\""_s << QList<QStringList>{{u"a"_s}};
        QTest::newRow("nothing") << QString() << QList<QStringList>();
    }
    void csvRows()
    {
        QFETCH(QString, text);
        QFETCH(QList<QStringList>, rows);
        QCOMPARE(BoardImport::parseCsv(text), rows);
    }

    void textRules_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("shape");
        QTest::newRow("colon opens a list") << u"Groceries:\n- milk\n- bread"_s
                                            << QStringList{u"Groceries: milk | bread"_s};
        // Sixty letters and the colon make 61 characters, one more than a heading may have, so the
        // line becomes a card and keeps its colon.
        QTest::newRow("long colon line is a card")
            << u"A:\n"_s + QString(60, u'x') + u":"_s << QStringList{u"A: "_s + QString(60, u'x') + u":"_s};
        // 58 letters, one emoji and the colon are 60 characters but 61 UTF-16 units, since the
        // emoji takes two. Counting with QString::size() would turn this heading into a card.
        QTest::newRow("colon rule counts characters, not code units")
            << u"A:\n"_s + QString(58, u'x') + u"\U0001F600:"_s << QStringList{u"A: "_s, QString(58, u'x') + u"\U0001F600: "_s};
        QTest::newRow("cards before a heading go to Imported")
            << u"walk\n## Later\nswim"_s << QStringList{u"Imported: walk"_s, u"Later: swim"_s};
        // The hashes without a title still end the list before them. Card x belongs to that
        // nameless list and is dropped with it instead of joining Imported.
        QTest::newRow("only hashes drops the list and its cards") << u"A\n###\nx\n# B"_s
                                                                  << QStringList{u"Imported: A"_s, u"B: "_s};
        QTest::newRow("numbered and checked bullets") << u"1) call the bank\n[x] done\n12. twelve\n\u2022 dot"_s
                                                      << QStringList{u"Imported: call the bank | done | twelve | dot"_s};
        // Only "- " is taken off the first line, so its box stays as text. A dash counts as a
        // marker only with a space after it.
        QTest::newRow("one marker only; no space, no bullet")
            << u"- [ ] Buy milk\n-item\n-"_s << QStringList{u"Imported: [ ] Buy milk | -item | -"_s};
        QTest::newRow("every line break splits") << u"a\r\nb\u2028c\u0085d"_s << QStringList{u"Imported: a | b | c | d"_s};
        QTest::newRow("blank lines only") << u" \n\t\n"_s << QStringList();
    }
    void textRules()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, shape);
        QCOMPARE(::shape(BoardImport::text(text)), shape);
    }

    void fileChoosesByExtension_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("shape"); // empty: the failure below
        QTest::addColumn<int>("failure");
        // The same bytes serve the JSON row and the markdown row. Under notes.md they come back as
        // one card holding the raw JSON, because the name decides and the content is not looked
        // at.
        const QByteArray trello("{\"lists\":[{\"name\":\"T\"}]}");
        QTest::newRow("upper-case JSON") << u"board.JSON"_s << trello << QStringList{u"T: "_s} << -1;
        QTest::newRow("JSON that is not a board") << u"b.json"_s << QByteArray("[1]") << QStringList()
                                                  << int(BoardImport::Failure::Unreadable);
        QTest::newRow("closed board finds nothing")
            << u"b.json"_s << QByteArray("{\"lists\":[{\"name\":\"T\",\"closed\":true}]}") << QStringList()
            << int(BoardImport::Failure::NothingFound);
        QTest::newRow("CSV header only") << u"t.csv"_s << QByteArray("Name,Status\n") << QStringList()
                                         << int(BoardImport::Failure::NothingFound);
        QTest::newRow("markdown") << u"notes.md"_s << trello << QStringList{u"Imported: "_s + QString::fromUtf8(trello)}
                                  << -1;
        QTest::newRow("no extension is text") << u"notes"_s << QByteArray("A:\nb") << QStringList{u"A: b"_s} << -1;
        // A bad byte does not fail the import; it turns into U+FFFD and the rest of the text is
        // kept.
        QTest::newRow("invalid UTF-8 becomes a replacement")
            << u"n.txt"_s << QByteArray("a\xff") << QStringList{u"Imported: a\uFFFD"_s} << -1;
    }
    void fileChoosesByExtension()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, shape);
        QFETCH(int, failure);
        QTemporaryDir dir;
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing writes out the buffered bytes, so that the importer, which opens the file by
        // name, finds them all.
        file.close();
        const auto result = BoardImport::file(file.fileName());
        // The rows use -1 for an import that succeeds, so any failure must have a value of zero or
        // more to be told apart.
        if (failure >= 0) {
            QVERIFY(std::holds_alternative<BoardImport::Failure>(result));
            QCOMPARE(int(std::get<BoardImport::Failure>(result)), failure);
        } else {
            QVERIFY(std::holds_alternative<Columns>(result));
            QCOMPARE(::shape(std::get<Columns>(result)), shape);
        }
    }

    // What cannot be read as a file is unreadable: a missing one, a folder, a pipe (which would never end).
    void hostileFilesAreUnreadable()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(u"pipe.csv"_s);
        // The pipe is named like a table, so its extension alone would send it to the CSV reader.
        // Opening a pipe that has no writer normally blocks, and a reader that did so would hang
        // the test.
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        for (const QString &path : {dir.filePath(u"missing.json"_s), dir.path(), fifo}) {
            const auto result = BoardImport::file(path);
            QVERIFY2(std::holds_alternative<BoardImport::Failure>(result), qPrintable(path));
            QCOMPARE(std::get<BoardImport::Failure>(result), BoardImport::Failure::Unreadable);
        }
    }

    void fixturesOfEachKind()
    {
        const auto csv = BoardImport::file(fixture(u"tasks.csv"_s));
        // The line break inside the quoted field keeps its carriage return, whereas those that end
        // rows leave no trace in the cards.
        QCOMPARE(shape(std::get<Columns>(csv)),
                 (QStringList{u"Doing: Run | Swim, \"far\"\r\nand long"_s, u"Imported: Read | Short"_s}));
        const auto note = BoardImport::file(fixture(u"note.md"_s));
        QCOMPARE(shape(std::get<Columns>(note)), (QStringList{u"Health: walk | sleep"_s, u"Groceries: milk | bread"_s}));
    }

    void failureTexts()
    {
        // The board shows these sentences as its message after a failed import, and
        // tst_visionboard.cpp expects the same wording.
        QCOMPARE(BoardImport::failureText(BoardImport::Failure::Unreadable), u"That file couldn't be read."_s);
        QCOMPARE(BoardImport::failureText(BoardImport::Failure::NothingFound), u"No lists or cards were found in it."_s);
    }
};

// The include below brings in what moc generates for a Q_OBJECT class defined in a source file; it
// has to come after the class.
VQ_TEST_GUILESS_MAIN(TestBoardImport)
#include "tst_boardimport.moc"
