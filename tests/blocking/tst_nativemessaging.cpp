/*
 * Checks the messages that pass between the app and its browser extensions: frames are cut out of
 * a byte stream, their JSON is checked for shape, and the caller of the native host is accepted or
 * refused. A FrameReader takes raw bytes and hands out JSON objects; the read functions of
 * NativeMessaging then turn such an object into a typed value or into nothing. The two steps are
 * tested apart, so the shape tests start from plain JSON text without frames. Larger tests are
 * tables: Qt Test runs the _data slot first and then the slot of the same name once for each row.
 */
#include "Framing.h"
#include "NativeHost.h"
#include "NativeMessaging.h"
#include "TestMain.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QTest>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

// Serves both as the good body in the framing rows and as a message of the wrong type for the
// timing and rules readers, so it must stay a valid page.
const QByteArray goodPage = "{\"type\":\"page\",\"url\":\"https://example.com/\",\"focused\":true}";

// What the reader gives until it waits for more bytes; a spoilt stream is asked twice, to see it stays so.
QList<FrameReader::Result> readAll(FrameReader &reader)
{
    // Results are kept in order, because the tables compare the whole sequence and not just the
    // last answer.
    QList<FrameReader::Result> seen;
    QJsonObject message;
    // A message or an ill-formed body keeps the loop going, as another frame may follow in the
    // same bytes.
    for (;;) {
        seen.append(reader.next(message));
        if (seen.last() == FrameReader::Result::incomplete)
            return seen;
        // A spoilt stream does not get back to incomplete, so without this return the loop would
        // not end.
        if (seen.last() == FrameReader::Result::oversized) {
            seen.append(reader.next(message));
            return seen;
        }
    }
}

} // namespace

using Results = QList<FrameReader::Result>;
// Test columns are stored through Qt's meta types, which must know the enum for the Results
// column.
Q_DECLARE_METATYPE(FrameReader::Result)

class TestNativeMessaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesRoundTrip()
    {
        // The ä takes two bytes in UTF-8. A frame length counted in characters would be one too
        // small, and the second frame would then be looked for in the wrong place.
        const QJsonObject message = NativeMessaging::pageMessage({u"https://example.com/ä"_s, false});
        FrameReader reader;
        // Both frames arrive in one append, so the reader has to keep the bytes behind the first
        // message for the next call.
        reader.append(NativeMessaging::frame(message) + NativeMessaging::frame(message));
        QJsonObject read;
        QCOMPARE(reader.next(read), FrameReader::Result::message);
        QCOMPARE(read, message);
        QCOMPARE(reader.next(read), FrameReader::Result::message);
        QCOMPARE(reader.next(read), FrameReader::Result::incomplete);
        // Incomplete alone does not tell an empty buffer from a frame broken off in the middle;
        // hasPartial does.
        QVERIFY(!reader.hasPartial());
        // The call before this one gave incomplete, so read must still hold the second message:
        // next leaves its argument alone when it has nothing to hand over.
        const std::optional<NativeMessaging::PageReport> page = NativeMessaging::readPage(read);
        QVERIFY(page);
        QCOMPARE(page->url, u"https://example.com/ä"_s);
        QCOMPARE(page->focused, false);
        QCOMPARE(page->sentAway, false);
        // A false flag is left out of the JSON, and the reader takes a missing one as false, as
        // checked just above.
        QVERIFY(!message.contains(u"sentAway"_s)); // as before the browsers had rules
        const std::optional<NativeMessaging::PageReport> sentAway =
            NativeMessaging::readPage(NativeMessaging::pageMessage({u"https://example.com/"_s, true, true}));
        QVERIFY(sentAway && sentAway->sentAway);
    }

    void streamsAreCut_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<Results>("results"); // until the first incomplete
        // Whether bytes of an unfinished frame are left once reading stops.
        QTest::addColumn<bool>("partial");

        using R = FrameReader::Result;
        // With one argument framed announces the body's true length; a second argument announces
        // another length, whatever the body holds.
        QTest::newRow("good") << framed(goodPage) << Results{R::message, R::incomplete} << false;
        // The length still announces the full body, so the reader waits for the five bytes cut
        // off.
        QTest::newRow("truncated body") << framed(goodPage).chopped(5) << Results{R::incomplete} << true;
        // The length itself takes four bytes, so three of them do not yet say how long the body
        // is.
        QTest::newRow("truncated length") << framed(goodPage).left(3) << Results{R::incomplete} << true;
        // The announced length alone is enough to refuse: the body behind it is far shorter and
        // its end is not waited for. The good frame that follows stays unread, because nothing
        // tells where it starts.
        QTest::newRow("oversized spoils what follows")
            << framed(goodPage, std::uint32_t(NativeMessaging::maxMessage + 1)) + framed(goodPage)
            << Results{R::oversized, R::oversized} << false;
        // The limit itself is still allowed; one byte more is refused in the row above.
        QTest::newRow("largest allowed length waits for its body")
            << framed(goodPage, std::uint32_t(NativeMessaging::maxMessage)) << Results{R::incomplete} << true;
        // A bad body costs just its own frame. Its length was sound, so the reader knows where the
        // next frame begins and reads it.
        QTest::newRow("not JSON, then good")
            << framed("{\"type\":") + framed(goodPage) << Results{R::illFormed, R::message, R::incomplete} << false;
        // This is valid JSON, but a message must be an object at its top level.
        QTest::newRow("an array is no message")
            << framed("[1,2]") + framed(goodPage) << Results{R::illFormed, R::message, R::incomplete} << false;
        // A length of zero makes a complete frame at once. It is reported as ill-formed and not
        // waited on, and the stream goes on behind it.
        QTest::newRow("empty message") << framed({}) << Results{R::illFormed, R::incomplete} << false;
    }

    void streamsAreCut()
    {
        QFETCH(QByteArray, stream);
        QFETCH(Results, results);
        QFETCH(bool, partial);

        FrameReader whole;
        whole.append(stream);
        QCOMPARE(readAll(whole), results);
        QCOMPARE(whole.hasPartial(), partial);

        // Byte by byte reads the same.
        FrameReader pieces;
        // Gathers the results of all the single-byte steps, to be compared with those of the
        // stream given in one piece.
        Results seen;
        for (const char byte : stream) {
            pieces.append(QByteArray(1, byte));
            Results now = readAll(pieces);
            // Nearly every byte ends in incomplete, while the table lists it just once at the end.
            // It is dropped here and added back after the loop: three bytes of a length give three
            // times incomplete, nothing is kept, and one is added at the end.
            if (now.last() == FrameReader::Result::incomplete)
                now.removeLast();
            seen += now;
            // readAll has already added both oversized results. Another byte would add two more
            // and spoil the comparison.
            if (now.contains(FrameReader::Result::oversized))
                break;
        }
        if (!seen.contains(FrameReader::Result::oversized))
            seen.append(FrameReader::Result::incomplete);
        QCOMPARE(seen, results);
    }

    // Each row goes through three readers and at most one may accept it, so a reader that
    // overlooks the type of a message fails here.
    void messagesHaveTheirShape_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("page");
        QTest::addColumn<bool>("redirect");
        QTest::addColumn<bool>("hello");

        QTest::newRow("page") << goodPage << true << false << false;
        // An empty address is fine in a page report, whereas a redirect to an empty address is
        // refused below.
        QTest::newRow("page without focus: focused")
            << QByteArray("{\"type\":\"page\",\"url\":\"\"}") << true << false << false;
        // A value of the wrong type refuses the message; the number is not turned into text.
        QTest::newRow("page with a number for its address")
            << QByteArray("{\"type\":\"page\",\"url\":5}") << false << false << false;
        QTest::newRow("page sent away by the rules")
            << QByteArray("{\"type\":\"page\",\"url\":\"https://example.com/\",\"sentAway\":true}") << true << false
            << false;
        // The number 1 is not taken for true, and the flag's wrong type refuses the whole page
        // although its address is good.
        QTest::newRow("page with a text for sent away")
            << QByteArray("{\"type\":\"page\",\"url\":\"https://example.com/\",\"sentAway\":1}") << false << false
            << false;
        QTest::newRow("page with a text for focus")
            << QByteArray("{\"type\":\"page\",\"url\":\"\",\"focused\":\"yes\"}") << false << false << false;
        QTest::newRow("no type") << QByteArray("{\"url\":\"https://example.com/\"}") << false << false << false;
        QTest::newRow("redirect") << QByteArray("{\"type\":\"redirect\",\"url\":\"about:blank\"}") << false << true
                                  << false;
        QTest::newRow("redirect nowhere")
            << QByteArray("{\"type\":\"redirect\",\"url\":\"\"}") << false << false << false;
        // The blank page is the one place a page is ever sent.
        QTest::newRow("redirect to a script")
            << QByteArray("{\"type\":\"redirect\",\"url\":\"javascript:alert(1)\"}") << false << false << false;
        QTest::newRow("redirect to another site")
            << QByteArray("{\"type\":\"redirect\",\"url\":\"https://example.com/\"}") << false << false << false;
        QTest::newRow("hello") << QByteArray("{\"type\":\"hello\",\"browser\":\"chromium\"}") << false << false << true;
        QTest::newRow("hello from no one") << QByteArray("{\"type\":\"hello\"}") << false << false << false;
    }

    void messagesHaveTheirShape()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, page);
        QFETCH(bool, redirect);
        QFETCH(bool, hello);
        // object() is empty when the text does not parse, and an empty object is refused by all
        // three readers. A row that expects a refusal must therefore hold valid JSON to test the
        // shape it is named for.
        const QJsonObject message = QJsonDocument::fromJson(json).object();
        QCOMPARE(NativeMessaging::readPage(message).has_value(), page);
        QCOMPARE(NativeMessaging::readRedirect(message).has_value(), redirect);
        QCOMPARE(NativeMessaging::readHello(message).has_value(), hello);
    }

    void timingHasItsShape_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("ms"); // -1: refused

        QTest::newRow("timing") << QByteArray("{\"type\":\"timing\",\"ms\":182.5}") << 182.5;
        QTest::newRow("no time at all") << QByteArray("{\"type\":\"timing\",\"ms\":0}") << 0.0;
        // The upper limit is inclusive: 60000 ms passes and 60001 ms does not.
        QTest::newRow("a minute") << QByteArray("{\"type\":\"timing\",\"ms\":60000}") << 60000.0;
        QTest::newRow("over a minute") << QByteArray("{\"type\":\"timing\",\"ms\":60001}") << -1.0;
        QTest::newRow("negative") << QByteArray("{\"type\":\"timing\",\"ms\":-3}") << -1.0;
        QTest::newRow("as text") << QByteArray("{\"type\":\"timing\",\"ms\":\"12\"}") << -1.0;
        QTest::newRow("without time") << QByteArray("{\"type\":\"timing\"}") << -1.0;
        QTest::newRow("a page") << goodPage << -1.0;
    }

    void timingHasItsShape()
    {
        QFETCH(QByteArray, json);
        QFETCH(double, ms);
        const std::optional<double> read = NativeMessaging::readTiming(QJsonDocument::fromJson(json).object());
        // Negative times are refused, so -1 cannot be mistaken for a time that was read.
        QCOMPARE(read.value_or(-1), ms);
        QVERIFY(!NativeMessaging::readPage(NativeMessaging::timingMessage(12)));
        // What was accepted must survive being written and read again, including 0 and the limit.
        if (read)
            QCOMPARE(NativeMessaging::readTiming(NativeMessaging::timingMessage(*read)), read);
    }

    // A rule list passes whole or not at all: a browser must never get half of what the app meant.
    void rulesHaveTheirShape_data()
    {
        QTest::addColumn<QByteArray>("json");
        // For an accepted list this is its number of domains, so 0 means accepted and empty.
        QTest::addColumn<int>("domains"); // -1: refused

        // The three parts are pasted in as raw JSON and the callers bring their own quotes. That
        // lets a row put a number where a text belongs.
        const auto rules = [](const QByteArray &target, const QByteArray &domains, const QByteArray &keywords) {
            return "{\"type\":\"rules\",\"target\":" + target + ",\"domains\":" + domains +
                   ",\"keywords\":" + keywords + "}";
        };
        // many(3, "a") gives ["a","a","a"]. The entries are equal on purpose: the limit row
        // expects the full count back, so repeated domains are counted and not merged.
        const auto many = [](int count, const QByteArray &entry) {
            QByteArrayList list(count, "\"" + entry + "\"");
            return "[" + list.join(',') + "]";
        };
        QTest::newRow("good") << rules("\"about:blank\"", "[\"example.com\",\"xn--bcher-kva.de\"]", "[\"casino\"]")
                              << 2;
        QTest::newRow("no rules at all") << rules("\"about:blank\"", "[]", "[]") << 0;
        QTest::newRow("as many domains as allowed")
            << rules("\"about:blank\"", many(int(SiteRules::maxDomains), "a.example"), "[]")
            << int(SiteRules::maxDomains);
        QTest::newRow("one domain too many")
            << rules("\"about:blank\"", many(int(SiteRules::maxDomains) + 1, "a.example"), "[]") << -1;
        // The domain list is empty here, so the refusal can come from the keywords alone.
        QTest::newRow("one keyword too many")
            << rules("\"about:blank\"", "[]", many(int(SiteRules::maxKeywords) + 1, "casino")) << -1;
        QTest::newRow("nowhere to send pages") << rules("\"\"", "[\"example.com\"]", "[]") << -1;
        QTest::newRow("pages sent to another site")
            << rules("\"https://look-alike.example/\"", "[\"bank.example\"]", "[]") << -1;
        QTest::newRow("target too long") << rules("\"" + QByteArray(SiteRules::maxTarget + 1, 'a') + "\"",
                                                  "[\"example.com\"]", "[]")
                                         << -1;
        QTest::newRow("target not a text") << rules("1", "[\"example.com\"]", "[]") << -1;
        QTest::newRow("domains not a list") << rules("\"about:blank\"", "\"example.com\"", "[]") << -1;
        // The good domain in front is not kept: the result is -1 and not 1.
        QTest::newRow("a domain that is a number") << rules("\"about:blank\"", "[\"example.com\",3]", "[]") << -1;
        // Upper case is refused on reading and not lowered, so whoever builds the list has to put
        // the domains into their final form first.
        QTest::newRow("a domain in upper case") << rules("\"about:blank\"", "[\"Example.com\"]", "[]") << -1;
        QTest::newRow("a domain with a port") << rules("\"about:blank\"", "[\"example.com:80\"]", "[]") << -1;
        QTest::newRow("a domain with a path") << rules("\"about:blank\"", "[\"example.com/a\"]", "[]") << -1;
        QTest::newRow("a domain with an empty label") << rules("\"about:blank\"", "[\"example..com\"]", "[]") << -1;
        // Domains travel in their ASCII form, like xn--bcher-kva.de in the first row.
        QTest::newRow("a domain in its own letters") << rules("\"about:blank\"", "[\"b\u00fccher.de\"]", "[]") << -1;
        QTest::newRow("a keyword with a dot") << rules("\"about:blank\"", "[]", "[\"bet.\"]") << -1;
        // Such a keyword would match the www in front of a great many addresses.
        QTest::newRow("a keyword inside www") << rules("\"about:blank\"", "[]", "[\"ww\"]") << -1;
        // A missing list is not the same as an empty one, which the second row accepts.
        QTest::newRow("keywords missing")
            << QByteArray("{\"type\":\"rules\",\"target\":\"about:blank\",\"domains\":[]}") << -1;
        QTest::newRow("a page") << goodPage << -1;
    }

    void rulesHaveTheirShape()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, domains);
        QJsonParseError error;
        const QJsonObject message = QJsonDocument::fromJson(json, &error).object();
        // Guards the table itself: a slip in the pasted JSON would otherwise look like a refusal
        // by readRules.
        QCOMPARE(error.error, QJsonParseError::NoError);
        const std::optional<SiteRules> rules = NativeMessaging::readRules(message);
        QCOMPARE(rules ? int(rules->domains.size()) : -1, domains);
        // Writing the rules again must give the same object, so target, domains and keywords come
        // through unchanged and in order.
        if (rules)
            QCOMPARE(NativeMessaging::rulesMessage(*rules), message);
        QVERIFY(!NativeMessaging::readPage(message) || !rules);
    }

    void rulesInstalledHasItsShape_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("count"); // -1: refused

        QTest::newRow("some") << QByteArray("{\"type\":\"rulesInstalled\",\"count\":3}") << 3;
        QTest::newRow("none") << QByteArray("{\"type\":\"rulesInstalled\",\"count\":0}") << 0;
        // A fraction is refused and not rounded.
        QTest::newRow("a fraction") << QByteArray("{\"type\":\"rulesInstalled\",\"count\":1.5}") << -1;
        QTest::newRow("negative") << QByteArray("{\"type\":\"rulesInstalled\",\"count\":-1}") << -1;
        QTest::newRow("more than a list can make")
            << QByteArray("{\"type\":\"rulesInstalled\",\"count\":100000}") << -1;
        QTest::newRow("as text") << QByteArray("{\"type\":\"rulesInstalled\",\"count\":\"3\"}") << -1;
    }

    void rulesInstalledHasItsShape()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, count);
        const std::optional<int> read = NativeMessaging::readRulesInstalled(QJsonDocument::fromJson(json).object());
        QCOMPARE(read.value_or(-1), count);
    }

    // Chromium-family browsers pass the extension's origin as the first argument; Firefox passes
    // the path of the host manifest and then the extension's id. Both forms have to be recognised.
    void onlyOurExtensionIsAnswered_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("accepted");

        QTest::newRow("our Chromium-family extension") << QStringList{u"chrome-extension://ourextensionid/"_s} << true;
        QTest::newRow("with the parent window argument")
            << QStringList{u"chrome-extension://ourextensionid/"_s, u"--parent-window=0"_s} << true;
        QTest::newRow("our Firefox extension")
            << QStringList{u"/home/me/.mozilla/native-messaging-hosts/app.json"_s, u"ours@example.org"_s} << true;
        QTest::newRow("a foreign extension") << QStringList{u"chrome-extension://someoneelse/"_s} << false;
        QTest::newRow("a foreign Firefox extension")
            << QStringList{u"/home/me/.mozilla/native-messaging-hosts/app.json"_s, u"theirs@example.org"_s} << false;
        // The origin's form is right but its id is empty, which must not count as a match.
        QTest::newRow("an origin without an id") << QStringList{u"chrome-extension:///"_s} << false;
        QTest::newRow("no caller") << QStringList() << false;
        // The id is on the list, yet a Chromium caller has to show it inside an origin.
        QTest::newRow("an id alone") << QStringList{u"ourextensionid"_s} << false;
    }

    void onlyOurExtensionIsAnswered()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        // One list holds the ids of both browser families, so the form of the arguments decides
        // how the caller's id is found.
        QCOMPARE(NativeHost::accepts(arguments, {u"ourextensionid"_s, u"ours@example.org"_s}), accepted);
    }
};

// The test class is defined in a .cpp, so its moc output has to be included after it; without that
// the Q_OBJECT class would not link.
VQ_TEST_GUILESS_MAIN(TestNativeMessaging)
#include "tst_nativemessaging.moc"
