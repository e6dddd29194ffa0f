#include "ChatReply.h"
#include "MemoryReply.h"
#include "OptionalMetaTypes.h"
#include "TestMain.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Kind = Chat::Error::Kind;

Q_DECLARE_METATYPE(ChatReply)
Q_DECLARE_METATYPE(Chat::Error)

namespace {

ChatReply replied(const QString &text)
{
    ChatReply reply;
    reply.reply = text;
    return reply;
}

ChatReply refused(const QString &code, const std::optional<QString> &error = std::nullopt)
{
    ChatReply reply;
    reply.code = code;
    reply.error = error;
    return reply;
}

} // namespace

// The server's answers to a chat request and to a memory request, read from their bodies.
class TestChatReply : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chatReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<ChatReply>("reply");

        ChatReply full = replied(u"Here I am."_s);
        full.specialist = u"Sleep"_s;
        full.support = u"crisis"_s;
        QTest::newRow("everything")
            << QByteArray(R"({"ok":true,"reply":"Here I am.","specialistLabel":"Sleep","support":"crisis"})") << full;
        QTest::newRow("a reply needs ok true") << QByteArray(R"({"ok":false,"reply":"x"})") << ChatReply{};
        QTest::newRow("ok as text is no ok") << QByteArray(R"({"ok":"true","reply":"x"})") << ChatReply{};
        QTest::newRow("ok without a reply") << QByteArray(R"({"ok":true})") << ChatReply{};
        QTest::newRow("a reply that is no text") << QByteArray(R"({"ok":true,"reply":7})") << ChatReply{};
        ChatReply supportOnly;
        supportOnly.support = u"urge"_s;
        QTest::newRow("support on a failure") << QByteArray(R"({"support":"urge"})") << supportOnly;
        QTest::newRow("a support kind the app does not know")
            << QByteArray(R"({"ok":true,"reply":"x","support":"Crisis"})") << replied(u"x"_s);
        QTest::newRow("a refusal") << QByteArray(R"({"code":"monthly_cap","error":"All used up."})")
                                   << refused(u"monthly_cap"_s, u"All used up."_s);
        QTest::newRow("a code that is no text")
            << QByteArray(R"({"code":7,"error":"Broken."})") << refused(QString(), u"Broken."_s);
        QTest::newRow("not JSON") << QByteArray("<html>") << ChatReply{};
        QTest::newRow("an array") << QByteArray("[1]") << ChatReply{};
        QTest::newRow("empty") << QByteArray() << ChatReply{};
    }
    void chatReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(ChatReply, reply);
        QCOMPARE(ChatReply::parse(body), reply);
    }

    // Why an answer without a reply failed, from its code, its status and whether it ran out of time.
    void failure_data()
    {
        QTest::addColumn<ChatReply>("reply");
        QTest::addColumn<std::optional<int>>("status");
        QTest::addColumn<bool>("timedOut");
        QTest::addColumn<Chat::Error>("error");
        const std::optional<QString> none;
        QTest::newRow("sign-in needed, the server's words ignored")
            << refused(u"auth_required"_s, u"nope"_s) << std::optional<int>(401) << false
            << Chat::Error{Kind::SignInNeeded, none};
        QTest::newRow("monthly cap") << refused(u"monthly_cap"_s) << std::optional<int>(402) << false
                                     << Chat::Error{Kind::MonthlyCap, none};
        QTest::newRow("monthly cap in the server's words")
            << refused(u"monthly_cap"_s, u"All used up."_s) << std::optional<int>(402) << false
            << Chat::Error{Kind::MonthlyCap, u"All used up."_s};
        QTest::newRow("timed out") << ChatReply{} << std::optional<int>() << true << Chat::Error{Kind::TimedOut, none};
        QTest::newRow("no connection") << ChatReply{} << std::optional<int>() << false
                                       << Chat::Error{Kind::NoConnection, none};
        QTest::newRow("too many") << refused(QString(), u"Slow down."_s) << std::optional<int>(429) << false
                                  << Chat::Error{Kind::TooManyMessages, u"Slow down."_s};
        QTest::newRow("a 402 without the code")
            << ChatReply{} << std::optional<int>(402) << false << Chat::Error{Kind::NoAnswer, none};
        QTest::newRow("answered without a reply")
            << ChatReply{} << std::optional<int>(200) << false << Chat::Error{Kind::NoAnswer, none};
    }
    void failure()
    {
        QFETCH(ChatReply, reply);
        QFETCH(std::optional<int>, status);
        QFETCH(bool, timedOut);
        QFETCH(Chat::Error, error);
        QCOMPARE(reply.failure(status, timedOut), error);
    }

    // The action beside each error, and the words the views show for it.
    void errorWords_data()
    {
        QTest::addColumn<Chat::Error>("error");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("action"); // -1: none
        const std::optional<QString> none;
        const int retry = int(Chat::ErrorAction::Retry);
        QTest::newRow("sign in") << Chat::Error{Kind::SignInNeeded, none}
                                 << u"Sign in under Account to talk with your Vellmora."_s
                                 << int(Chat::ErrorAction::SignIn);
        QTest::newRow("plans") << Chat::Error{Kind::MonthlyCap, none} << u"That's this month's conversations."_s
                               << int(Chat::ErrorAction::Plans);
        QTest::newRow("plans in the server's words")
            << Chat::Error{Kind::MonthlyCap, u"All used up."_s} << u"All used up."_s << int(Chat::ErrorAction::Plans);
        QTest::newRow("timed out") << Chat::Error{Kind::TimedOut, none} << u"That took too long. Try again."_s << retry;
        QTest::newRow("no connection") << Chat::Error{Kind::NoConnection, none}
                                       << u"No connection to your Vellmora. Check your network and try again."_s
                                       << retry;
        QTest::newRow("too many") << Chat::Error{Kind::TooManyMessages, none}
                                  << u"Too many messages. Take a breath and try again shortly."_s << retry;
        QTest::newRow("no answer") << Chat::Error{Kind::NoAnswer, none}
                                   << u"Your Vellmora couldn't answer just now. Try again."_s << retry;
        QTest::newRow("no answer in the server's words")
            << Chat::Error{Kind::NoAnswer, u"Broken."_s} << u"Broken."_s << retry;
        QTest::newRow("consent refused") << Chat::Error{Kind::ConsentRefused, none}
                                         << u"SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy."_s
                                         << -1;
    }
    void errorWords()
    {
        QFETCH(Chat::Error, error);
        QFETCH(QString, words);
        QFETCH(int, action);
        QCOMPARE(chatErrorText(error), words);
        QCOMPARE(error.action() ? int(*error.action()) : -1, action);
    }

    void memoryReply_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("read");       // an ok answer
        QTest::addColumn<QString>("summary"); // empty: no note
        QTest::addColumn<QStringList>("themes");
        QTest::addColumn<bool>("sensitive");
        QTest::addColumn<int>("followUps");
        QTest::addColumn<std::optional<QString>>("birthday");
        const std::optional<QString> none;
        QTest::newRow("a full note")
            << QByteArray(R"({"ok":true,"note":{"summary":"The move.","themes":["home","boxes"],"sensitive":true,)"
                          R"("followUps":[{"about":"movers","on":"2026-03-12","ask":"Did they come?"}],)"
                          R"("birthday":"04-21"}})")
            << true << u"The move."_s << QStringList{u"home"_s, u"boxes"_s} << true << 1
            << std::optional<QString>(u"04-21"_s);
        QTest::newRow("a list with an entry that is no text reads empty")
            << QByteArray(R"({"ok":true,"note":{"summary":"S","themes":["a",3]}})") << true << u"S"_s << QStringList{}
            << false << 0 << none;
        QTest::newRow("a birthday not in MM-DD")
            << QByteArray(R"({"ok":true,"note":{"summary":"S","birthday":"April 21"}})") << true << u"S"_s
            << QStringList{} << false << 0 << none;
        QTest::newRow("an empty summary: no note")
            << QByteArray(R"({"ok":true,"note":{"summary":"","birthday":"04-21"}})") << true << QString()
            << QStringList{} << false << 0 << none;
        QTest::newRow("no note") << QByteArray(R"({"ok":true})") << true << QString() << QStringList{} << false << 0
                                 << none;
        QTest::newRow("not ok") << QByteArray(R"({"ok":false,"note":{"summary":"S"}})") << false << QString()
                                << QStringList{} << false << 0 << none;
        QTest::newRow("not JSON") << QByteArray("{") << false << QString() << QStringList{} << false << 0 << none;
    }
    void memoryReply()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, read);
        QFETCH(QString, summary);
        QFETCH(QStringList, themes);
        QFETCH(bool, sensitive);
        QFETCH(int, followUps);
        QFETCH(std::optional<QString>, birthday);
        const std::optional<MemoryReply> reply = MemoryReply::parse(body, u"2026-03-10"_s);
        QCOMPARE(reply.has_value(), read);
        if (!reply)
            return;
        QCOMPARE(reply->note.has_value(), !summary.isEmpty());
        QCOMPARE(reply->birthday, birthday);
        if (!reply->note)
            return;
        QCOMPARE(reply->note->summary, summary);
        QCOMPARE(reply->note->themes, themes);
        QCOMPARE(reply->note->sensitive, sensitive);
        QCOMPARE(reply->note->followUps.value_or(QList<Chat::FollowUp>()).size(), followUps);
    }
};

VQ_TEST_GUILESS_MAIN(TestChatReply)
#include "tst_chatreply.moc"
