/*
 * Checks how replies of the wisdom site become cards, how lines and lessons are mixed, which
 * addresses are asked for, and which origins count as valid. The tests are tables: a `_data` slot
 * fills the rows, and the slot of the same name runs once for each. The decoders answer with an
 * optional, so the rows keep three outcomes apart: a value, an empty but valid value, and a reply
 * that fails as a whole. Expected cards come from the small builders at the top, whose fixed texts
 * have to agree with the JSON in the rows.
 */
#include "TestMain.h"
#include "WisdomReplies.h"

#include "LibrarySites.h"
#include "WisdomSite.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Cards = QList<ScrollCard>;

// Needed for a table column of this type; Qt's test tables store their values by meta-type.
Q_DECLARE_METATYPE(std::optional<WisdomReplies::LibraryPage>)

namespace {

const QUrl origin(u"https://wisdom.example"_s);

// Text, author and topic match the JSON in `decodePage_data`: id q1 gives "Text q1" by Seneca on
// time. Change them together.
ScrollCard line(const QString &id, const QString &work = QString(), const QUrl &source = QUrl())
{
    return ScrollCard::line(id, u"Text "_s + id, u"Seneca"_s, u"time"_s, work, source);
}

// Mirrors what the decoders make of a lesson: the card id gets the prefix "post-", while the link
// keeps the bare id, as in post-42 and /s/42.
ScrollCard lesson(const QString &id, const QString &text = u"Be kind."_s, const QString &author = u"Mira"_s,
                  const QString &topic = QString())
{
    return ScrollCard::lessonCard(u"post-"_s + id, text, author, topic, QUrl(u"https://wisdom.example/s/"_s + id));
}

// Ids count from 1, and a count of 0 gives an empty list, which the mixing tests use for a missing
// side.
Cards numbered(const QString &prefix, int count, bool lessons)
{
    Cards cards;
    for (int i = 1; i <= count; ++i)
        cards.append(lessons ? lesson(prefix + QString::number(i)) : line(prefix + QString::number(i)));
    return cards;
}

} // namespace

class TestWisdomReplies : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void decodePage_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<WisdomReplies::LibraryPage>>("expected");
        using Page = WisdomReplies::LibraryPage;
        // The closing brace is left out on purpose, so that a row can add further keys before it
        // closes the record itself.
        const QByteArray quote = R"({"id":"q1","text":"Text q1","author":"Seneca","topic":"time")";
        QTest::newRow("a quote without work or source, the next cursor")
            << "{\"quotes\":[" + quote + R"(}],"nextCursor":12})" << std::optional<Page>(Page{{line(u"q1"_s)}, 12});
        QTest::newRow("the last page") << "{\"quotes\":[" + quote + "}]}"
                                       << std::optional<Page>(Page{{line(u"q1"_s)}, {}});
        // A null cursor means the same as a missing one. The page itself is valid, though it has
        // no quotes.
        QTest::newRow("a null cursor ends the paging")
            << "{\"quotes\":[],\"nextCursor\":null}"_ba << std::optional<Page>(Page{{}, {}});
        QTest::newRow("work and an https source")
            << "{\"quotes\":[" + quote + R"(,"work":"Letters","sourceUrl":"https://ex.org/l/1"}]})"
            << std::optional<Page>(Page{{line(u"q1"_s, u"Letters"_s, QUrl(u"https://ex.org/l/1"_s))}, {}});
        // A source that can't be used costs only the link: the quote and its page remain. A
        // required key that is missing, or a value of the wrong JSON type, fails the whole page
        // instead, as the rows further down show.
        QTest::newRow("a plain http source is dropped")
            << "{\"quotes\":[" + quote + R"(,"sourceUrl":"http://ex.org/l/1"}]})"
            << std::optional<Page>(Page{{line(u"q1"_s)}, {}});
        QTest::newRow("a source that is no address is dropped")
            << "{\"quotes\":[" + quote + R"(,"sourceUrl":"https://exa mple.org/%zz"}]})"
            << std::optional<Page>(Page{{line(u"q1"_s)}, {}});
        QTest::newRow("a quote without topic fails the page")
            << R"({"quotes":[{"id":"q1","text":"Text q1","author":"Seneca"}]})"_ba << std::optional<Page>();
        QTest::newRow("an id that is a number fails the page")
            << R"({"quotes":[{"id":1,"text":"t","author":"a","topic":"t"}]})"_ba << std::optional<Page>();
        QTest::newRow("a work that is a number fails the page")
            << "{\"quotes\":[" + quote + R"(,"work":3}]})" << std::optional<Page>();
        // The cursor has to be a JSON number; text that looks like one is not converted.
        QTest::newRow("a cursor that is a string fails the page")
            << R"({"quotes":[],"nextCursor":"12"})"_ba << std::optional<Page>();
        QTest::newRow("no quotes") << R"({"nextCursor":12})"_ba << std::optional<Page>();
        QTest::newRow("not JSON") << "<html>"_ba << std::optional<Page>();
    }
    void decodePage()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<WisdomReplies::LibraryPage>, expected);
        QCOMPARE(WisdomReplies::decodePage(body), expected);
    }

    void decodeFeed_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<Cards>>("expected");
        // Blanks and line breaks are cut from both ends of the body, and the id 42 turns into
        // post-42.
        QTest::newRow("a signal with blanks and line breaks around its words")
            << R"({"items":[{"kind":"signal","id":"42","body":" \n\tBe kind.\r\n ","creatorName":"Mira","topic":"love"}]})"_ba
            << std::optional<Cards>(Cards{lesson(u"42"_s, u"Be kind."_s, u"Mira"_s, u"love"_s)});
        // Creator and topic may be missing here: the author falls back to a fixed text and the
        // topic stays empty. The search decoder is stricter and fails without a creator.
        QTest::newRow("no creator, no topic")
            << R"({"items":[{"kind":"signal","id":"7","body":"Be kind."}]})"_ba
            << std::optional<Cards>(Cards{lesson(u"7"_s, u"Be kind."_s, u"A community member"_s)});
        // Four items are passed over: another kind, a signal without a body, one whose body is
        // blank after trimming, and "Signal", since the kind is compared with its case. The feed
        // is still valid, so an empty list is expected and not a failure.
        QTest::newRow("other kinds and empty bodies give none")
            << R"({"items":[{"kind":"post","id":"1","body":"x"},{"kind":"signal","id":"2"},
                            {"kind":"signal","id":"3","body":" \n "},{"kind":"Signal","id":"4","body":"x"}]})"_ba
            << std::optional<Cards>(Cards{});
        // An item of the wanted kind must have an id, and a single one without it fails the whole
        // feed.
        QTest::newRow("an item without an id fails the feed")
            << R"({"items":[{"kind":"signal","body":"x"}]})"_ba << std::optional<Cards>();
        QTest::newRow("not an object") << "[]"_ba << std::optional<Cards>();
    }
    void decodeFeed()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<Cards>, expected);
        QCOMPARE(WisdomReplies::decodeFeed(body, origin), expected);
    }

    void decodeFound_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("expected"); // the ids of lines and lessons; "fails" when nothing decodes
        QTest::newRow("lines and lessons") << R"({"library":[{"id":"q1","text":"t","author":"a","topic":"x"}],
                   "lessons":[{"id":"42","snippet":"s","creatorName":"c","topic":"y"}]})"_ba
                                           << QStringList{u"q1"_s, u"post-42"_s};
        // Both keys are required, even when there is nothing to list under them; the last row
        // shows the valid empty form.
        QTest::newRow("no lessons key fails") << R"({"library":[]})"_ba << QStringList{u"fails"_s};
        QTest::newRow("a lesson without its creator fails")
            << R"({"library":[],"lessons":[{"id":"42","snippet":"s","topic":"y"}]})"_ba << QStringList{u"fails"_s};
        QTest::newRow("both empty") << R"({"library":[],"lessons":[]})"_ba << QStringList();
    }
    void decodeFound()
    {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, expected);
        const std::optional<WisdomReplies::Found> found = WisdomReplies::decodeFound(body, origin);
        // The word "fails" stands in for a missing value, so that a failed reply can't pass for a
        // valid one with no results.
        QCOMPARE(found ? ids(found->lines + found->lessons) : QStringList{u"fails"_s}, expected);
        if (found && !found->lessons.isEmpty())
            QCOMPARE(found->lessons.first().lesson, QUrl(u"https://wisdom.example/s/42"_s));
    }

    void interleave_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("lessons");
        QTest::addColumn<QString>("expected"); // l for a line, s for a lesson
        // A lesson follows each full group of four lines. Two lines never fill a group, so the
        // three lessons are put after them.
        QTest::newRow("two lines, three lessons") << 2 << 3 << u"llsss"_s;
        // Once the lessons run out, the remaining lines follow without a gap: four, the lesson,
        // then five.
        QTest::newRow("nine lines, one lesson") << 9 << 1 << u"llllslllll"_s;
        QTest::newRow("nine lines, two lessons") << 9 << 2 << u"llllsllllsl"_s;
        QTest::newRow("three lines, two lessons") << 3 << 2 << u"lllss"_s;
        // The second group ends exactly with the last line, and its lesson still follows it.
        QTest::newRow("eight lines, two lessons") << 8 << 2 << u"llllslllls"_s;
        QTest::newRow("no lines") << 0 << 2 << u"ss"_s;
        QTest::newRow("no lessons") << 5 << 0 << u"lllll"_s;
    }
    void interleave()
    {
        QFETCH(int, lines);
        QFETCH(int, lessons);
        QFETCH(QString, expected);
        QString shape;
        // Reduces the cards to one letter each, so a row compares the order of kinds but not which
        // card stands where.
        for (const ScrollCard &card :
             WisdomReplies::interleave(numbered(u"l"_s, lines, false), numbered(u"s"_s, lessons, true)))
            shape += card.isLesson() ? u's' : u'l';
        QCOMPARE(shape, expected);
    }

    void addresses_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("expected");
        // An empty topic leaves the parameter out altogether.
        QTest::newRow("all topics") << WisdomReplies::libraryUrl(origin, 0, QString())
                                    << u"https://wisdom.example/api/wisdom-network/library?limit=12&cursor=0"_s;
        QTest::newRow("a topic, last")
            << WisdomReplies::libraryUrl(origin, 24, u"love"_s)
            << u"https://wisdom.example/api/wisdom-network/library?limit=12&cursor=24&topic=love"_s;
        // The plus sign has to become %2B, because form decoding reads a bare + in a query as a
        // space; a bare & would start another parameter. The leading blank is kept as %20, not
        // trimmed.
        QTest::newRow("a topic is sent unchanged, encoded")
            << WisdomReplies::libraryUrl(origin, 0, u" a+b&c"_s)
            << u"https://wisdom.example/api/wisdom-network/library?limit=12&cursor=0&topic=%20a%2Bb%26c"_s;
        QTest::newRow("the feed") << WisdomReplies::feedUrl(origin)
                                  << u"https://wisdom.example/api/wisdom-network/feed?tab=for_you"_s;
        QTest::newRow("a search for a+b&c") << WisdomReplies::searchUrl(origin, u"a+b&c"_s)
                                            << u"https://wisdom.example/api/wisdom-network/search?q=a%2Bb%26c"_s;
        // The accented letter goes out as its two UTF-8 bytes, C3 A9, and the equals sign is
        // encoded as well.
        QTest::newRow("a search for words with an accent")
            << WisdomReplies::searchUrl(origin, u"café = ok"_s)
            << u"https://wisdom.example/api/wisdom-network/search?q=caf%C3%A9%20%3D%20ok"_s;
        QTest::newRow("a lesson") << WisdomReplies::lessonUrl(origin, u"42"_s) << u"https://wisdom.example/s/42"_s;
        // An id is one path segment: it cannot reach another path, a query or a fragment.
        QTest::newRow("a lesson id with separators") << WisdomReplies::lessonUrl(origin, u"../api/x?y#z"_s)
                                                     << u"https://wisdom.example/s/..%2Fapi%2Fx%3Fy%23z"_s;
        QTest::newRow("the site") << WisdomReplies::siteUrl(origin) << u"https://wisdom.example/wisdom-web"_s;
    }
    void addresses()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, expected);
        // Compared fully encoded, since the default text form of a URL may decode some escapes and
        // so hide a difference in what is sent.
        QCOMPARE(url.toString(QUrl::FullyEncoded), expected);
    }

    // The site's origin is https with no path; only such an origin, or a loopback one, may receive the token.
    void origins_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("https") << u"https://wisdom.example"_s << true;
        // A port is allowed, and a lone slash counts as no path.
        QTest::newRow("https with a port and a slash") << u"https://wisdom.example:8443/"_s << true;
        QTest::newRow("a path") << u"https://wisdom.example/api"_s << false;
        QTest::newRow("plain http") << u"http://wisdom.example"_s << false;
        // Plain http passes only for the loopback host, given here as an address and in the next
        // row by name.
        QTest::newRow("loopback http") << u"http://127.0.0.1:8080"_s << true;
        QTest::newRow("localhost http") << u"http://localhost:8080"_s << true;
        // User details rule an origin out even over https, and so does a query in the next row.
        QTest::newRow("a user") << u"https://me@wisdom.example"_s << false;
        QTest::newRow("a query") << u"https://wisdom.example?a=1"_s << false;
        QTest::newRow("another scheme") << u"ftp://wisdom.example"_s << false;
        QTest::newRow("empty") << QString() << false;
    }
    void origins()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(WisdomSite::isValidOrigin(text), valid);
        // Both checks must agree on each row, so a rule changed in one has to be changed in the
        // other.
        QCOMPARE(WisdomSite::mayCarryToken(QUrl(text)), valid);
    }
};

VQ_TEST_GUILESS_MAIN(TestWisdomReplies)
#include "tst_wisdomreplies.moc"
