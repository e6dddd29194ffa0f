/*
 * Checks how voices and answers are decoded and how the store carries a conversation with the
 * server. The decoders are called directly on bodies from data tables, with no server involved.
 * The store is driven through OracleStoreRig, which waits for each coroutine it asks with, so that
 * the conversation, the failure and the recorded requests can be read in a settled state. One test
 * starts a question without waiting, to look at the store while an answer is still on its way.
 */
#include "OptionalMetaTypes.h"
#include "OracleStore.h"
#include "TestMain.h"

#include "LibrarySites.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::StringLiterals;
using Oracles::FailureKind;

// Lets these types be used as test data columns. The macro specialises a Qt template, so it has to
// stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(std::optional<QList<Oracles::Oracle>>)
Q_DECLARE_METATYPE(FailureKind)

namespace {

// The piece may be longer than one code unit, so the length of the result is times multiplied by
// the piece's length. A count of zero gives an empty text.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Seneca fills all the fields and Lao Tzu has just a key and a name, which is enough for a voice
// to be listed.
FakeHttpServer::Reply voices()
{
    const QJsonArray list{QJsonObject{{u"key"_s, u"seneca"_s},
                                      {u"name"_s, u"Seneca"_s},
                                      {u"works"_s, QJsonArray{u"Letters"_s}},
                                      {u"lines"_s, 812},
                                      {u"starters"_s, QJsonArray{u"How do I stop wasting time?"_s}}},
                          QJsonObject{{u"key"_s, u"laozi"_s}, {u"name"_s, u"Lao Tzu"_s}}};
    return FakeHttpServer::Reply::json(200, QJsonObject{{u"oracles"_s, list}});
}

FakeHttpServer::Reply answer(const QString &text)
{
    return FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"reply"_s, text}});
}

// The store on a fake server, with AI sharing allowed unless a test says otherwise.
struct OracleStoreRig : VoicesSite
{
    // Both steps matter for the token: the fake server's origin is allowed, and the provider
    // supplies "tok-3", which the conversation test expects to find in the Authorization header.
    OracleStoreRig()
    {
        authoriser.allowOrigin(server.url());
        authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return u"tok-3"_s; });
    }
    // Blocks until the store's coroutine has finished, whether the question was answered, refused
    // or not sent.
    void ask(const QString &key, const QString &question) { QCoro::waitFor(store.ask(key, question)); }

    bool sharing = true;
    int consentAsked = 0;
    // The callback reads sharing when it is called, so a test can change it after the rig is
    // built. Counting the calls shows whether a question got as far as asking for consent.
    OracleStore store{client, [this] {
                          ++consentAsked;
                          return sharing;
                      }};
};

} // namespace

class TestOracleStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // An empty optional means the body could not be read as a list of voices; an optional holding
    // an empty list means the server has none. The rows keep these two apart.
    void decodeVoices_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QList<Oracles::Oracle>>>("expected");
        using List = QList<Oracles::Oracle>;
        const Oracles::Oracle seneca{u"seneca"_s, u"Seneca"_s, {u"Letters"_s}, 812, {u"Why?"_s}};
        QTest::newRow("a whole voice")
            << R"({"oracles":[{"key":"seneca","name":"Seneca","works":["Letters"],"lines":812,"starters":["Why?"]}]})"_ba
            << std::optional<List>(List{seneca});
        QTest::newRow("a voice without a name is skipped, the others kept in order")
            << R"({"oracles":[{"key":"a","name":"A"},{"key":"b"},{"key":"c","name":"C"}]})"_ba
            << std::optional<List>(List{{u"a"_s, u"A"_s, {}, 0, {}}, {u"c"_s, u"C"_s, {}, 0, {}}});
        // Fields of the wrong type fall back to their defaults without costing the voice its
        // place: the string "12" gives 0 lines, and both the numbers and the plain "x" give empty
        // lists.
        QTest::newRow("lines as a string, works of numbers")
            << R"({"oracles":[{"key":"a","name":"A","lines":"12","works":[1,2],"starters":"x"}]})"_ba
            << std::optional<List>(List{{u"a"_s, u"A"_s, {}, 0, {}}});
        QTest::newRow("an empty list") << R"({"oracles":[]})"_ba << std::optional<List>(List{});
        // An entry that is not an object spoils the whole list, whereas an object without a name
        // is merely skipped.
        QTest::newRow("a list holding a string") << R"({"oracles":["a"]})"_ba << std::optional<List>();
        QTest::newRow("no list") << R"({"voices":[]})"_ba << std::optional<List>();
        QTest::newRow("not JSON") << "<html>"_ba << std::optional<List>();
    }
    void decodeVoices()
    {
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QList<Oracles::Oracle>>, expected);
        QCOMPARE(Oracles::decodeVoices(body), expected);
    }

    void decodeAnswer_data()
    {
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("answered");
        QTest::addColumn<FailureKind>("kind");
        QTest::addColumn<QString>("serverText");
        // Fills the kind column in rows that have an answer, where the kind is not compared.
        const FailureKind none = FailureKind::Server;
        QTest::newRow("an answer") << std::optional<int>(200) << R"({"ok":true,"reply":"Begin."})"_ba << true << none
                                   << QString();
        // The body decides, not the status: ok together with a reply is an answer even under 500.
        QTest::newRow("an answer under status 500")
            << std::optional<int>(500) << R"({"ok":true,"reply":"Begin."})"_ba << true << none << QString();
        // The server's text "x" is dropped here, because it is passed on for the Server kind alone
        // in these rows.
        QTest::newRow("code vantor") << std::optional<int>(200) << R"({"ok":false,"code":"vantor","error":"x"})"_ba
                                     << false << FailureKind::Plans << QString();
        QTest::newRow("status 402") << std::optional<int>(402) << "{}"_ba << false << FailureKind::Plans << QString();
        // The code is looked at before the status; otherwise 401 would turn this into SignIn.
        QTest::newRow("status 401 with code vantor")
            << std::optional<int>(401) << R"({"code":"vantor"})"_ba << false << FailureKind::Plans << QString();
        QTest::newRow("status 401") << std::optional<int>(401) << R"({"error":"no"})"_ba << false << FailureKind::SignIn
                                    << QString();
        QTest::newRow("the server's words") << std::optional<int>(200) << R"({"ok":false,"error":"Try later."})"_ba
                                            << false << FailureKind::Server << u"Try later."_s;
        QTest::newRow("status 500, no body")
            << std::optional<int>(500) << QByteArray() << false << FailureKind::Server << QString();
        // ok has to be the JSON value true. The string "true" does not count, even with a reply
        // beside it.
        QTest::newRow("ok as a string") << std::optional<int>(200) << R"({"ok":"true","reply":"x"})"_ba << false
                                        << FailureKind::Server << QString();
        QTest::newRow("no reply") << std::optional<int>(200) << R"({"ok":true})"_ba << false << FailureKind::Server
                                  << QString();
    }
    void decodeAnswer()
    {
        QFETCH(std::optional<int>, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, answered);
        QFETCH(FailureKind, kind);
        QFETCH(QString, serverText);
        const Oracles::Answer result = Oracles::decodeAnswer(status, body);
        QCOMPARE(result.turn.has_value(), answered);
        // A result is read from one side or the other: the turn when there is an answer, the
        // failure when there is not.
        if (answered) {
            QCOMPARE(result.turn->role, u"agent"_s);
            QCOMPARE(result.turn->body, u"Begin."_s);
        } else {
            QCOMPARE(result.failure.kind, kind);
            QCOMPARE(result.failure.serverText, serverText);
        }
    }

    void citations_data()
    {
        QTest::addColumn<QJsonValue>("citations");
        QTest::addColumn<QList<Oracles::Citation>>("expected");
        using List = QList<Oracles::Citation>;
        const QJsonObject good{
            {u"excerpt"_s, u"Hold every hour."_s}, {u"work"_s, u"Letters"_s}, {u"url"_s, u"https://ex.org/1"_s}};
        QTest::newRow("an https link") << QJsonValue(QJsonArray{good})
                                       << List{{u"Letters"_s, u"Hold every hour."_s, QUrl(u"https://ex.org/1"_s)}};
        // An excerpt is what makes a citation worth keeping. The one with just a work is left out,
        // and the good one after it still comes through.
        QTest::newRow("a citation without excerpt is dropped")
            << QJsonValue(QJsonArray{QJsonObject{{u"work"_s, u"W"_s}}, good})
            << List{{u"Letters"_s, u"Hold every hour."_s, QUrl(u"https://ex.org/1"_s)}};
        // Only https opens as a link; the excerpt stays.
        for (const QString &url : {u"http://ex.org/1"_s, u"file:///etc/passwd"_s, u"javascript:alert(1)"_s,
                                   u"torvanelquibra://x"_s, u"not a url"_s}) {
            // Adds one row for each of the five addresses. The citation names no work either, so
            // an excerpt alone is enough to keep it, with an empty work and an empty URL.
            QTest::newRow(qPrintable(u"no link for "_s + url))
                << QJsonValue(QJsonArray{QJsonObject{{u"excerpt"_s, u"E"_s}, {u"url"_s, url}}})
                << List{{QString(), u"E"_s, QUrl()}};
        }
        // One string among the citations empties the list, including the good entry before it. The
        // answer itself still stands, as the check on the turn shows.
        QTest::newRow("a list holding a string") << QJsonValue(QJsonArray{good, u"x"_s}) << List{};
        QTest::newRow("not a list") << QJsonValue(good) << List{};
    }
    void citations()
    {
        QFETCH(QJsonValue, citations);
        QFETCH(QList<Oracles::Citation>, expected);
        const QJsonObject reply{{u"ok"_s, true}, {u"reply"_s, u"x"_s}, {u"citations"_s, citations}};
        const Oracles::Answer result = Oracles::decodeAnswer(200, QJsonDocument(reply).toJson());
        QVERIFY(result.turn);
        QCOMPARE(result.turn->citations, expected);
    }

    // Slashes, the question mark and the hash would each change the structure of a URL. They are
    // percent-encoded as %2F, %3F and %23, so the key remains one segment; the dots can stay as
    // they are because no bare slash surrounds them.
    void aKeyIsOneSegmentOfThePath()
    {
        OracleStoreRig rig;
        const QString key = u"a/../../b?c#d"_s;
        QCOMPARE(Oracles::askUrl(QUrl(u"https://api.example"_s), key).toString(QUrl::FullyEncoded),
                 u"https://api.example/api/mirror/oracles/a%2F..%2F..%2Fb%3Fc%23d"_s);
        rig.ask(key, u"What is enough?"_s);
        QCOMPARE(rig.server.requests().size(), 1);
        // The fake server reports the path decoded, so the key appears here as it was typed. No
        // part of it has turned into a query or a fragment.
        QCOMPARE(rig.server.requests().first().path, u"/api/mirror/oracles/a/../../b?c#d"_s);
    }

    void theListLoadsOnlyWhileEmpty()
    {
        OracleStoreRig rig;
        // The status is 200 but the body is not JSON, so this tests a list that arrives and cannot
        // be decoded. It is reported as Unreachable.
        rig.server.enqueue("GET", listPath, FakeHttpServer::Reply::text(200, "<html>"));
        QCoro::waitFor(rig.store.load());
        QVERIFY(rig.store.oracles().isEmpty());
        QCOMPARE(rig.store.failure()->kind, FailureKind::Unreachable);
        QCOMPARE(rig.store.problem(), std::optional(OracleStore::Problem::Other));

        rig.server.on("GET", listPath, voices());
        QCoro::waitFor(rig.store.load());
        QCOMPARE(rig.store.oracles().size(), 2);
        // The rig has a token to offer, yet the list is fetched without one; questions do carry
        // it.
        QVERIFY(rig.server.requestsTo(listPath).last().header("Authorization").isEmpty());
        // The earlier failure stays until a question is accepted.
        QCOMPARE(rig.store.failure()->kind, FailureKind::Unreachable);
        // The list now holds two voices, so this third load() sends nothing and the count stays at
        // two.
        QCoro::waitFor(rig.store.load());
        QCOMPARE(rig.server.count(listPath), 2);
    }

    void aQuestionAndItsAnswerJoinTheConversation()
    {
        OracleStoreRig rig;
        const QString path = listPath + u"/seneca"_s;
        rig.server.on("POST", path, answer(u"Hold every hour."_s));
        rig.ask(u"seneca"_s, u"  abc \n"_s); // three characters
        QCOMPARE(rig.server.count(path), 0);
        QCOMPARE(rig.consentAsked, 0);

        // Each piece is an "e" with a combining accent: two code units, one visible character. The
        // limit of 600 counts visible characters, so 600 whole pieces, or 1200 code units, are
        // sent. A cut by code units would send just 300 pieces.
        const QString long700 = repeated(u"e\u0301"_s, 700);
        // The blank and the line break in front are trimmed before the text is cut, so they use up
        // none of the 600.
        rig.ask(u"seneca"_s, u" \n"_s + long700);
        const FakeHttpServer::Request first = rig.server.requestsTo(path).first();
        QCOMPARE(first.header("Authorization"), "Bearer tok-3"_ba);
        QCOMPARE(first.header("Content-Type"), "application/json"_ba);
        QCOMPARE(first.json()[u"question"_s].toString(), repeated(u"e\u0301"_s, 600));
        // The question being asked is not part of its own history, so the first request sends an
        // empty array.
        QCOMPARE(first.json()[u"history"_s].toArray(), QJsonArray());
        const QList<OracleStore::Turn> talk = rig.store.talk(u"seneca"_s);
        QCOMPARE(talk.size(), 2);
        // Only the request is shortened. The conversation keeps all 700 characters, without the
        // blanks in front.
        QCOMPARE(talk.at(0).body, long700);
        QVERIFY(talk.at(0).isReader());
        QCOMPARE(talk.at(1).body, u"Hold every hour."_s);

        // The eighth question sends the six turns before it.
        for (int i = 2; i <= 8; ++i)
            rig.ask(u"seneca"_s, u"Question "_s + QString::number(i));
        // Seven questions with their answers make 14 turns before the eighth. The last six are
        // questions 5, 6 and 7 with their answers, so the history starts with "Question 5" and
        // ends with an answer.
        const QJsonArray history = rig.server.requestsTo(path).last().json()[u"history"_s].toArray();
        QCOMPARE(history.size(), 6);
        QCOMPARE(history.first().toObject(), (QJsonObject{{u"role"_s, u"reader"_s}, {u"body"_s, u"Question 5"_s}}));
        QCOMPARE(history.last().toObject(), (QJsonObject{{u"role"_s, u"agent"_s}, {u"body"_s, u"Hold every hour."_s}}));
        QCOMPARE(rig.store.talk(u"seneca"_s).size(), 16);
    }

    // The problem is coarser than the kind: a lost connection and a failure in the server's words
    // both become Other. It travels as an int and is cast back for the comparison.
    void aFailedQuestionLeavesTheConversation_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<FailureKind>("kind");
        QTest::addColumn<int>("problem");
        QTest::newRow("plans") << FakeHttpServer::Reply::json(402, QJsonObject()) << FailureKind::Plans
                               << int(OracleStore::Problem::Plans);
        QTest::newRow("sign in") << FakeHttpServer::Reply::json(401, QJsonObject()) << FailureKind::SignIn
                                 << int(OracleStore::Problem::SignIn);
        QTest::newRow("no connection") << FakeHttpServer::Reply::dropped() << FailureKind::NoConnection
                                       << int(OracleStore::Problem::Other);
        QTest::newRow("the server's words")
            << FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, false}, {u"error"_s, u"Busy."_s}})
            << FailureKind::Server << int(OracleStore::Problem::Other);
    }
    void aFailedQuestionLeavesTheConversation()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(FailureKind, kind);
        QFETCH(int, problem);
        OracleStoreRig rig;
        rig.server.on("POST", listPath + u"/seneca"_s, reply);
        rig.ask(u"seneca"_s, u"What is enough?"_s);
        // The question joins the conversation as soon as it is asked, so an empty list means that
        // the failure took it out again.
        QVERIFY(rig.store.talk(u"seneca"_s).isEmpty());
        QCOMPARE(rig.store.failure()->kind, kind);
        QCOMPARE(rig.store.problem(), std::optional(OracleStore::Problem(problem)));
        QVERIFY(!rig.store.asking());
    }

    void oneQuestionAtATime()
    {
        OracleStoreRig rig;
        // The delay keeps the first answer away long enough for the second question to be asked
        // while the first is still open.
        rig.server.on("POST", listPath + u"/seneca"_s, answer(u"Begin."_s).delayed(100));
        // The store's coroutine runs at once up to its first wait, so asking() is true and the
        // question is in the conversation before the event loop turns. The task is kept so that it
        // can be waited for below.
        auto first = rig.store.ask(u"seneca"_s, u"What is enough?"_s);
        QVERIFY(rig.store.asking());
        QCOMPARE(rig.store.talk(u"seneca"_s).size(), 1);
        // This call finishes without an answer: while a question is open, another is dropped, not
        // queued. It leaves no turn behind, and the single request counted at the end shows that
        // it did not reach the server.
        rig.ask(u"laozi"_s, u"What is the way?"_s);
        QVERIFY(rig.store.talk(u"laozi"_s).isEmpty());
        QCoro::waitFor(std::move(first));
        QVERIFY(!rig.store.asking());
        QCOMPARE(rig.store.talk(u"seneca"_s).size(), 2);
        QCOMPARE(rig.server.requests().size(), 1);
    }

    void refusedSharingSendsNothing()
    {
        OracleStoreRig rig;
        rig.sharing = false;
        // Consent is checked before the request is made, so a refusal is recorded as a failure of
        // its own kind, the question does not stay in the conversation, and the store is free for
        // the next one.
        rig.ask(u"seneca"_s, u"What is enough?"_s);
        QCOMPARE(rig.store.failure()->kind, FailureKind::SharingOff);
        QVERIFY(rig.store.talk(u"seneca"_s).isEmpty());
        QVERIFY(!rig.store.asking());
        QVERIFY(rig.server.requests().isEmpty());
    }
};

// No window is needed to test decoding and requests, so this uses the main without a GUI. The moc
// include has to follow because the class is declared in this .cpp file.
VQ_TEST_GUILESS_MAIN(TestOracleStore)
#include "tst_oraclestore.moc"
