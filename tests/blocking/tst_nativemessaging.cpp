#include "Framing.h"
#include "NativeHost.h"
#include "NativeMessaging.h"

#include <QJsonDocument>
#include <QTest>

#include <cstdint>

using namespace Qt::StringLiterals;

namespace {

const QByteArray goodPage = "{\"type\":\"page\",\"url\":\"https://example.com/\",\"focused\":true}";

// What the reader gives until it waits for more bytes; a spoilt stream is asked twice, to see it stays so.
QList<FrameReader::Result> readAll(FrameReader &reader)
{
    QList<FrameReader::Result> seen;
    QJsonObject message;
    for (;;) {
        seen.append(reader.next(message));
        if (seen.last() == FrameReader::Result::incomplete)
            return seen;
        if (seen.last() == FrameReader::Result::oversized) {
            seen.append(reader.next(message));
            return seen;
        }
    }
}

} // namespace

using Results = QList<FrameReader::Result>;
Q_DECLARE_METATYPE(FrameReader::Result)

class TestNativeMessaging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void framesRoundTrip()
    {
        const QJsonObject message = NativeMessaging::pageMessage({u"https://example.com/ä"_s, false});
        FrameReader reader;
        reader.append(NativeMessaging::frame(message) + NativeMessaging::frame(message));
        QJsonObject read;
        QCOMPARE(reader.next(read), FrameReader::Result::message);
        QCOMPARE(read, message);
        QCOMPARE(reader.next(read), FrameReader::Result::message);
        QCOMPARE(reader.next(read), FrameReader::Result::incomplete);
        QVERIFY(!reader.hasPartial());
        const std::optional<NativeMessaging::PageReport> page = NativeMessaging::readPage(read);
        QVERIFY(page);
        QCOMPARE(page->url, u"https://example.com/ä"_s);
        QCOMPARE(page->focused, false);
    }

    void streamsAreCut_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<Results>("results"); // until the first incomplete
        QTest::addColumn<bool>("partial");

        using R = FrameReader::Result;
        QTest::newRow("good") << framed(goodPage) << Results{R::message, R::incomplete} << false;
        QTest::newRow("truncated body") << framed(goodPage).chopped(5) << Results{R::incomplete} << true;
        QTest::newRow("truncated length") << framed(goodPage).left(3) << Results{R::incomplete} << true;
        QTest::newRow("oversized spoils what follows")
            << framed(goodPage, std::uint32_t(NativeMessaging::maxMessage + 1)) + framed(goodPage)
            << Results{R::oversized, R::oversized} << false;
        QTest::newRow("largest allowed length waits for its body")
            << framed(goodPage, std::uint32_t(NativeMessaging::maxMessage)) << Results{R::incomplete} << true;
        QTest::newRow("not JSON, then good")
            << framed("{\"type\":") + framed(goodPage) << Results{R::illFormed, R::message, R::incomplete} << false;
        QTest::newRow("an array is no message")
            << framed("[1,2]") + framed(goodPage) << Results{R::illFormed, R::message, R::incomplete} << false;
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
        Results seen;
        for (const char byte : stream) {
            pieces.append(QByteArray(1, byte));
            Results now = readAll(pieces);
            if (now.last() == FrameReader::Result::incomplete)
                now.removeLast();
            seen += now;
            if (now.contains(FrameReader::Result::oversized))
                break;
        }
        if (!seen.contains(FrameReader::Result::oversized))
            seen.append(FrameReader::Result::incomplete);
        QCOMPARE(seen, results);
    }

    void messagesHaveTheirShape_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("page");
        QTest::addColumn<bool>("redirect");
        QTest::addColumn<bool>("hello");

        QTest::newRow("page") << goodPage << true << false << false;
        QTest::newRow("page without focus: focused")
            << QByteArray("{\"type\":\"page\",\"url\":\"\"}") << true << false << false;
        QTest::newRow("page with a number for its address")
            << QByteArray("{\"type\":\"page\",\"url\":5}") << false << false << false;
        QTest::newRow("page with a text for focus")
            << QByteArray("{\"type\":\"page\",\"url\":\"\",\"focused\":\"yes\"}") << false << false << false;
        QTest::newRow("no type") << QByteArray("{\"url\":\"https://example.com/\"}") << false << false << false;
        QTest::newRow("redirect") << QByteArray("{\"type\":\"redirect\",\"url\":\"about:blank\"}") << false << true
                                  << false;
        QTest::newRow("redirect nowhere")
            << QByteArray("{\"type\":\"redirect\",\"url\":\"\"}") << false << false << false;
        QTest::newRow("hello") << QByteArray("{\"type\":\"hello\",\"browser\":\"chromium\"}") << false << false << true;
        QTest::newRow("hello from no one") << QByteArray("{\"type\":\"hello\"}") << false << false << false;
    }

    void messagesHaveTheirShape()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, page);
        QFETCH(bool, redirect);
        QFETCH(bool, hello);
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
        QCOMPARE(read.value_or(-1), ms);
        QVERIFY(!NativeMessaging::readPage(NativeMessaging::timingMessage(12)));
        if (read)
            QCOMPARE(NativeMessaging::readTiming(NativeMessaging::timingMessage(*read)), read);
    }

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
        QTest::newRow("an origin without an id") << QStringList{u"chrome-extension:///"_s} << false;
        QTest::newRow("no caller") << QStringList() << false;
        QTest::newRow("an id alone") << QStringList{u"ourextensionid"_s} << false;
    }

    void onlyOurExtensionIsAnswered()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, accepted);
        QCOMPARE(NativeHost::accepts(arguments, {u"ourextensionid"_s, u"ours@example.org"_s}), accepted);
    }
};

QTEST_GUILESS_MAIN(TestNativeMessaging)
#include "tst_nativemessaging.moc"
