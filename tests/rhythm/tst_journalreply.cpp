/*
 * Checks the client that sends journal answers to a server and turns the response into a reply
 * text or a failure text. A fake HTTP server is given a response, reflect() runs to its end on the
 * event loop, and the tests compare the result, the request received and the log. Consent and
 * sign-in are needed first, so a refusal at either must leave the server without a request. The
 * request body and the cutting of long texts are also checked directly, with no server. The time
 * limit runs on a fake clock, so no test has to sit through it.
 */
#include "JournalReply.h"
#include "TestMain.h"

#include "AIConsent.h"
#include "Log.h"
#include "SignedInServer.h"
#include "TempHome.h"

#include <QCoroTask>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Used both to register the response and to count requests. A count of 0 means something only if
// both name the same path.
const QString path = u"/api/journal/reflect"_s;

// The reply client on a fake server, with consent given, a signed-in account and English replies; the log
// goes to a private file.
struct JournalReplyRig : SignedInServer
{
    // Blocks until the coroutine has finished, running the event loop meanwhile. A test that must
    // act while the request is pending calls the client itself.
    ReflectResult reflect(bool evening = true, const QList<QuestionAnswer> &pairs = {{u"Q"_s, u"A"_s}})
    {
        return QCoro::waitFor(client.reflect(evening, pairs, 3, 5, false));
    }
    // A log that does not exist yet reads as empty text, so a test that expects no log line passes
    // without the file.
    QString log() const
    {
        QFile file(Log::url());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // The base has already built the network, clock, consent, authoriser and server when these two
    // members are made, and the client, declared last, is the first to be destroyed.
    TempHome home;
    JournalReply client{{network, clock, consent, authoriser, server.url()}};
};

// Repeats whole pieces, so a piece of several UTF-16 units is never split; zero times gives empty
// text.
QString repeated(const QString &piece, int times)
{
    QString text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

} // namespace

// Failure messages show the result.
char *toString(const ReflectResult &result)
{
    // Qt Test finds this overload through the type of its argument, so it has to stay outside the
    // unnamed namespace above.
    const QString kind = result.kind == ReflectResult::Kind::Success ? u"success"_s : u"failure"_s;
    // QTest::toString() allocates the text and Qt Test frees it after printing, so a pointer into
    // a local string would not do here.
    return QTest::toString(kind + u": "_s + result.text);
}

// The tests of body() and firstCharacters() call static functions and need no rig; the others make
// a fresh server for each row or block.
class TestJournalReply : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sendsTheAnswersAndFacts()
    {
        JournalReplyRig rig;
        rig.server.on("POST", path,
                      FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"reply"_s, u"Well done."_s}}));
        // The answer is longer than the limit of 600 characters and must arrive cut, while the
        // question of 150 must arrive whole.
        const QString longAnswer = repeated(u"x"_s, 1000);
        const QString question = repeated(u"q"_s, 150);
        // A morning entry: false becomes the kind "am", and 4, 6 and true become the facts inARow,
        // thisWeek and firstEver.
        const ReflectResult result =
            QCoro::waitFor(rig.client.reflect(false, {{question, longAnswer}, {u"Second?"_s, QString()}}, 4, 6, true));
        QCOMPARE(result, ReflectResult::success(u"Well done."_s));

        // Exactly one request: a success is not asked for twice.
        QCOMPARE(rig.server.count(path), 1);
        const FakeHttpServer::Request request = rig.server.requestsTo(path).first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QCOMPARE(request.header("authorization"), QByteArray("Bearer tok-123"));
        QCOMPARE(request.header("x-reply-language"), QByteArray("en"));
        const QJsonObject body = request.json().toObject();
        // Mode, kind, style, answers and facts make five. The count fails if any other field
        // starts to leave the device.
        QCOMPARE(body.size(), 5);
        QCOMPARE(body.value(u"mode"_s).toString(), u"respond"_s);
        QCOMPARE(body.value(u"kind"_s).toString(), u"am"_s);
        QCOMPARE(body.value(u"style"_s).toString(), u"encourage"_s);
        const QJsonArray answers = body.value(u"answers"_s).toArray();
        // The second pair has an empty answer and is still sent, in second place.
        QCOMPARE(answers.size(), 2);
        QCOMPARE(answers.at(0).toObject().value(u"q"_s).toString(), question);
        // Plain letters take one UTF-16 unit each, so left(600) and a cut after 600 characters
        // agree here. The emoji test further down tells them apart.
        QCOMPARE(answers.at(0).toObject().value(u"a"_s).toString(), longAnswer.left(600));
        QCOMPARE(answers.at(1).toObject().value(u"q"_s).toString(), u"Second?"_s);
        QCOMPARE(answers.at(1).toObject().value(u"a"_s).toString(), QString());
        QCOMPARE(body.value(u"facts"_s).toObject(),
                 (QJsonObject{{u"inARow"_s, 4}, {u"thisWeek"_s, 6}, {u"firstEver"_s, true}}));
    }

    void kindAndEmptyAnswers_data()
    {
        QTest::addColumn<bool>("evening");
        QTest::addColumn<QString>("kind");
        QTest::newRow("evening") << true << u"pm"_s;
        QTest::newRow("morning") << false << u"am"_s;
    }
    void kindAndEmptyAnswers()
    {
        QFETCH(bool, evening);
        QFETCH(QString, kind);
        const QJsonObject body = QJsonDocument::fromJson(JournalReply::body(evening, {}, 0, 0, false)).object();
        QCOMPARE(body.value(u"kind"_s).toString(), kind);
        // toArray() gives an empty array for a missing key too, so the type is checked first: with
        // no pairs, the field must be there and hold an empty array.
        QVERIFY(body.value(u"answers"_s).isArray());
        QVERIFY(body.value(u"answers"_s).toArray().isEmpty());
    }

    // The count is in characters as the user sees them, not in code points or UTF-16 units. A text
    // at or below the count comes back unchanged.
    void cutsWholeCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("expected");

        // A family emoji is seven code points and eleven UTF-16 units, one character to the user.
        const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466"_s;
        const QString accented = u"e\u0301"_s; // e and a combining acute accent
        QTest::newRow("shorter") << u"abc"_s << 5 << u"abc"_s;
        QTest::newRow("exact") << u"abcde"_s << 5 << u"abcde"_s;
        QTest::newRow("empty") << QString() << 5 << QString();
        // The letters a and b and one family make three characters, though they take 2 + 11 = 13
        // UTF-16 units.
        QTest::newRow("emoji kept whole") << (u"ab"_s + family + family) << 3 << (u"ab"_s + family);
        QTest::newRow("emoji counted once") << repeated(family, 4) << 4 << repeated(family, 4);
        // Each accented letter is two units but one character, so a count of 2 keeps four units
        // and no accent loses its letter.
        QTest::newRow("combining accent") << repeated(accented, 3) << 2 << repeated(accented, 2);
        // Two regional indicators form one flag. The text has four code points but two characters,
        // and a count of 1 keeps the first pair.
        QTest::newRow("flag pair") << u"\U0001F1E9\U0001F1EA\U0001F1EB\U0001F1F7"_s << 1 << u"\U0001F1E9\U0001F1EA"_s;
    }
    void cutsWholeCharacters()
    {
        QFETCH(QString, text);
        QFETCH(int, count);
        QFETCH(QString, expected);
        QCOMPARE(JournalReply::firstCharacters(text, count), expected);
    }

    // This family has three people and two joiners, 8 UTF-16 units. Of 700 copies 600 must stay,
    // which is 4800 units; a cut after 600 units would leave just 75.
    void aLongAnswerOfEmojiIsCutBetweenCharacters()
    {
        const QString family = u"\U0001F468\u200D\U0001F469\u200D\U0001F467"_s;
        const QByteArray bytes = JournalReply::body(true, {{u"q"_s, repeated(family, 700)}}, 0, 0, false);
        const QJsonObject body = QJsonDocument::fromJson(bytes).object();
        QCOMPARE(body.value(u"answers"_s).toArray().at(0).toObject().value(u"a"_s).toString(), repeated(family, 600));
    }

    // Success needs ok to be the JSON value true and reply to be text. Otherwise the failure text
    // is message if that is text, then error if that is text, then a general sentence with the
    // HTTP status.
    void mapsTheAnswer_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<ReflectResult>("expected");
        QTest::addColumn<bool>("logged");

        const auto ok = [](const QString &text) { return ReflectResult::success(text); };
        const auto no = [](const QString &text) { return ReflectResult::failure(text); };
        // The spaces and the line break around the reply are passed on untouched.
        QTest::newRow("ok") << 200 << QByteArray(R"({"ok":true,"reply":"  Keep going.\n"})") << ok(u"  Keep going.\n"_s)
                            << false;
        // The body decides, not the status: a 500 with a valid reply is a success and logs
        // nothing.
        QTest::newRow("ok whatever the status")
            << 500 << QByteArray(R"({"ok":true,"reply":"Fine."})") << ok(u"Fine."_s) << false;
        QTest::newRow("reply without ok") << 200 << QByteArray(R"({"reply":"Fine."})")
                                          << no(u"Your Vellmora couldn't answer right now (HTTP 200)."_s) << true;
        // The text "true" is not the value true, so the reply is not used.
        QTest::newRow("ok as text") << 200 << QByteArray(R"({"ok":"true","reply":"Fine."})")
                                    << no(u"Your Vellmora couldn't answer right now (HTTP 200)."_s) << true;
        QTest::newRow("ok false") << 200 << QByteArray(R"({"ok":false,"reply":"Fine."})")
                                  << no(u"Your Vellmora couldn't answer right now (HTTP 200)."_s) << true;
        QTest::newRow("reply not text") << 200 << QByteArray(R"({"ok":true,"reply":5})")
                                        << no(u"Your Vellmora couldn't answer right now (HTTP 200)."_s) << true;
        QTest::newRow("message before error")
            << 429 << QByteArray(R"({"message":"Slow down.","error":"rate_limited"})") << no(u"Slow down."_s) << true;
        // An error code is shown as the server sent it, with no wording added.
        QTest::newRow("error alone, unchanged")
            << 402 << QByteArray(R"({"error":"no_credits"})") << no(u"no_credits"_s) << true;
        QTest::newRow("message not text")
            << 400 << QByteArray(R"({"message":1,"error":"bad"})") << no(u"bad"_s) << true;
        QTest::newRow("not JSON") << 500 << QByteArray("<html>oops</html>")
                                  << no(u"Your Vellmora couldn't answer right now (HTTP 500)."_s) << true;
        // The object inside would be a success on its own, but an array around it is not unpacked.
        QTest::newRow("an array") << 200 << QByteArray(R"([{"ok":true,"reply":"Fine."}])")
                                  << no(u"Your Vellmora couldn't answer right now (HTTP 200)."_s) << true;
    }
    void mapsTheAnswer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(ReflectResult, expected);
        QFETCH(bool, logged);

        JournalReplyRig rig;
        // Sends the bytes as they are under a JSON content type, so that broken JSON can be served
        // as well.
        rig.server.on("POST", path, FakeHttpServer::Reply::text(status, answer, "application/json"));
        QCOMPARE(rig.reflect(), expected);
        // Status 429, for example, gives a line ending in "status=429". Just the end of the log is
        // compared, so text before it does not matter, but nothing from the response may follow
        // the status.
        const QString line = u"journal reply failed status="_s + QString::number(status) + u'\n';
        QCOMPARE(rig.log().endsWith(line), logged);
    }

    void nothingLeavesWithoutConsentOrSignIn()
    {
        {
            JournalReplyRig rig;
            rig.defaults.setBoolean(AIConsent::consentKey, false);
            rig.defaults.setBoolean(AIConsent::askedKey, true);
            QCOMPARE(rig.reflect(), ReflectResult::failure(AIConsent::refusalText()));
            // A full round trip on the same network manager gives a stray request time to arrive.
            // Without it, a count of 0 could just mean not yet.
            QVERIFY(rig.server.roundTrip(rig.network));
            QCOMPARE(rig.server.count(path), 0);
        }
        {
            JournalReplyRig rig;
            // Consent is in place in this block, so the missing token alone has to stop the
            // request.
            rig.authoriser.setProvider([]() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
            QCOMPARE(rig.reflect(), ReflectResult::failure(u"Sign in under Account so your Vellmora can answer."_s));
            QVERIFY(rig.server.roundTrip(rig.network));
            QCOMPARE(rig.server.count(path), 0);
        }
    }

    void anUnreachableServer_data()
    {
        QTest::addColumn<bool>("dropped");
        QTest::newRow("connection dropped") << true;
        QTest::newRow("no answer within 45 s") << false;
    }
    void anUnreachableServer()
    {
        QFETCH(bool, dropped);
        JournalReplyRig rig;
        // The late response is set an hour away, far beyond the limit of 45 seconds, so it cannot
        // win against it.
        rig.server.on("POST", path,
                      dropped ? FakeHttpServer::Reply::dropped()
                              : FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"reply"_s, u"x"_s}})
                                    .delayed(60 * 60 * 1000));
        // The task is kept instead of waited for, because the clock has to move while the request
        // is still open.
        auto task = rig.client.reflect(true, {}, 0, 0, false);
        if (!dropped) {
            // The clock may move only once the request has reached the server; moved earlier, it
            // could pass before the wait has begun.
            QTRY_COMPARE(rig.server.count(path), 1);
            // 44 seconds must leave the task pending and one more must end it, which pins the
            // limit to 45.
            rig.clock.advance(std::chrono::seconds(44));
            QVERIFY(!task.isReady());
            rig.clock.advance(std::chrono::seconds(1));
        }
        // A task cannot be copied, so it is moved into waitFor(). Both rows must end in the same
        // text: the user is not told which failure it was.
        QCOMPARE(QCoro::waitFor(std::move(task)), ReflectResult::failure(u"Can't reach the Torvanel server."_s));
    }
};

VQ_TEST_GUILESS_MAIN(TestJournalReply)
#include "tst_journalreply.moc"
