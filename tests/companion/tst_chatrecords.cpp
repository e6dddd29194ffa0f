#include "ChatRecords.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace Chat;

namespace {

const QString idA = u"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F"_s;
const QString idB = u"A1B2C3D4-E5F6-4718-8A9B-0C1D2E3F4A5B"_s;

QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 3, 8), QTime(21, minute, 7, 125), Qt::UTC);
}

Message plainMessage()
{
    return Message{idA, u"user"_s, u"Hello"_s, at(1), {}, {}, {}, {}, {}};
}

Vault fullVault()
{
    Message reply{
        idB,        u"assistant"_s, u"Here I am ✨"_s,          at(2),       QStringList{u"Stoic"_s, u"Healer"_s},
        u"sleep"_s, false,          u"a lighthouse at dusk"_s, u"pic.png"_s};
    Thread thread{idA, {plainMessage(), reply}, at(3), true, 2, u"urge"_s};
    FollowUp followUp{idB, u"interview"_s, u"2026-03-10"_s, u"How did it go?"_s, u"pending"_s, false};
    Note note{idB,
              at(4),
              u"A talk"_s,
              {u"work"_s},
              {u"walk"_s},
              {},
              {u"short answers"_s},
              true,
              idA,
              QStringList{u"Mara"_s},
              QList<FollowUp>{followUp}};
    Profile profile{
        at(5), u"Ana"_s, u"sleep"_s, u"calm"_s, u"03-14"_s, QStringList{u"likes tea"_s}, QStringList{u"notes"_s}};
    return Vault{{thread}, {note}, profile};
}

QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// A vault holding one thread with one message, as stored text, with a change made to it.
QJsonObject vaultWith(const std::function<void(QJsonObject &, QJsonObject &, QJsonObject &)> &change)
{
    QJsonObject vault = Vault{{Thread{idA, {plainMessage()}, at(3), false, {}, {}}}, {}, Profile{}}.toJson();
    QJsonObject thread = vault[u"threads"_s].toArray().first().toObject();
    QJsonObject message = thread[u"messages"_s].toArray().first().toObject();
    change(vault, thread, message);
    thread[u"messages"_s] = QJsonArray{message};
    vault[u"threads"_s] = QJsonArray{thread};
    return vault;
}

using Change = std::function<void(QJsonObject &vault, QJsonObject &thread, QJsonObject &message)>;

} // namespace

Q_DECLARE_METATYPE(Chat::Vault)
Q_DECLARE_METATYPE(Chat::Message)
Q_DECLARE_METATYPE(Change)

class TestChatRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void vaultRoundTrips_data()
    {
        QTest::addColumn<Vault>("vault");
        QTest::newRow("every field") << fullVault();
        QTest::newRow("empty") << Vault{};
        Vault escaped = fullVault();
        escaped.threads.first().messages.first().content =
            u"quote \" backslash \\ slash / line\nfeed\r\ttab \u0001\u001f bell\u0007 del\u007f é 👨‍👩‍👧 \u2028"_s;
        escaped.profile->callMe = u"\"\\"_s;
        escaped.threads.first().updated = QDateTime::fromMSecsSinceEpoch(-1234567, Qt::UTC); // before 2001
        QTest::newRow("texts that need escaping") << escaped;
        QTest::newRow("no optionals") << Vault{{Thread{idA, {plainMessage()}, at(3), false, {}, {}}}, {}, Profile{}};
    }

    void vaultRoundTrips()
    {
        QFETCH(Vault, vault);
        QString error;
        const std::optional<Vault> back = Vault::decode(vault.encode(), &error);
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(*back, vault);
        // The bytes are the JSON of the records, as any JSON reader sees them.
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(vault.encode(), &parseError);
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        QCOMPARE(document.object(), vault.toJson());
    }

    void storedFormIsExact()
    {
        const QJsonObject json = object(fullVault().encode());
        const QJsonObject message = json[u"threads"_s][0][u"messages"_s][0].toObject();
        // Seconds since 2001-01-01 UTC, upper-case identifiers, absent optionals left out.
        QCOMPARE(message[u"at"_s].toDouble(), at(1).toMSecsSinceEpoch() / 1000.0 - 978307200.0);
        QCOMPARE(message[u"id"_s].toString(), idA);
        const QStringList keys = message.keys();
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()), (QSet<QString>{u"id"_s, u"role"_s, u"content"_s, u"at"_s}));
        QVERIFY(!Profile{}.toJson().contains(u"metAt"_s));
        QVERIFY(!Vault{}.toJson().contains(u"profile"_s));
        QCOMPARE(json[u"threads"_s][0][u"savedCount"_s].toInt(), 2);
    }

    void strictReading_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QString>("error");

        QTest::newRow("unchanged") << Change([](auto &, auto &, auto &) {}) << true << QString();
        QTest::newRow("thread without remembered")
            << Change([](auto &, QJsonObject &t, auto &) { t.remove(u"remembered"_s); }) << false
            << u"$.threads[0].remembered: missing"_s;
        QTest::newRow("profile without hope") << Change([](QJsonObject &v, auto &, auto &) {
            QJsonObject p = v[u"profile"_s].toObject();
            p.remove(u"hope"_s);
            v[u"profile"_s] = p;
        }) << false << u"$.profile.hope: missing"_s;
        QTest::newRow("follow-up without shown") << Change([](QJsonObject &v, auto &, auto &) {
            QJsonObject note = fullVault().notes.first().toJson();
            QJsonObject followUp = note[u"followUps"_s][0].toObject();
            followUp.remove(u"shown"_s);
            note[u"followUps"_s] = QJsonArray{followUp};
            v[u"notes"_s] = QJsonArray{note};
        }) << false << u"$.notes[0].followUps[0].shown: missing"_s;
        QTest::newRow("vault without profile")
            << Change([](QJsonObject &v, auto &, auto &) { v.remove(u"profile"_s); }) << true << QString();
        QTest::newRow("vault without notes")
            << Change([](QJsonObject &v, auto &, auto &) { v.remove(u"notes"_s); }) << false << u"$.notes: missing"_s;
        QTest::newRow("opener null reads as none")
            << Change([](auto &, auto &, QJsonObject &m) { m[u"opener"_s] = QJsonValue::Null; }) << true << QString();
        QTest::newRow("opener of the wrong type")
            << Change([](auto &, auto &, QJsonObject &m) { m[u"opener"_s] = u"yes"_s; }) << false
            << u"$.threads[0].messages[0].opener: expected a boolean"_s;
        QTest::newRow("unknown member ignored")
            << Change([](auto &, auto &, QJsonObject &m) { m[u"extra"_s] = 1; }) << true << QString();
        QTest::newRow("lower-case identifier reads as the same")
            << Change([](auto &, auto &, QJsonObject &m) { m[u"id"_s] = idA.toLower(); }) << true << QString();
        QTest::newRow("identifier that is no UUID")
            << Change([](auto &, auto &, QJsonObject &m) { m[u"id"_s] = u"42"_s; }) << false
            << u"$.threads[0].messages[0].id: expected an identifier"_s;
        QTest::newRow("date as text") << Change([](auto &, QJsonObject &t, auto &) {
            t[u"updated"_s] = u"2026-03-08"_s;
        }) << false << QString();
        QTest::newRow("council with a number") << Change([](auto &, auto &, QJsonObject &m) {
            m[u"council"_s] = QJsonArray{u"a"_s, 1};
        }) << false << QString();
    }

    void strictReading()
    {
        QFETCH(Change, change);
        QFETCH(bool, decodes);
        QFETCH(QString, error);
        QString why;
        const std::optional<Vault> vault = Vault::decode(QJsonDocument(vaultWith(change)).toJson(), &why);
        QCOMPARE(vault.has_value(), decodes);
        if (!error.isEmpty())
            QCOMPARE(why.section(u':', 0, 0), error.section(u':', 0, 0));
        if (vault && decodes) {
            QCOMPARE(vault->threads.first().messages.first().opener, std::optional<bool>());
            QCOMPARE(vault->threads.first().messages.first().id, idA);
        }
    }

    void notAVault_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("{\"threads\":");
        QTest::newRow("an array") << QByteArray("[]");
        QTest::newRow("empty") << QByteArray();
    }

    void notAVault()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!Vault::decode(text));
    }

    void title_data()
    {
        QTest::addColumn<QList<Message>>("messages");
        QTest::addColumn<QString>("title");
        const auto user = [](const QString &text) { return Message{idA, u"user"_s, text, at(1), {}, {}, {}, {}, {}}; };
        const auto opener = [](const QString &text) {
            return Message{idB, u"assistant"_s, text, at(1), {}, {}, true, {}, {}};
        };
        const QString family = u"👨‍👩‍👧"_s;

        QTest::newRow("empty") << QList<Message>{} << u"New conversation"_s;
        QTest::newRow("openers only") << QList<Message>{opener(u"Hi"_s)} << u"New conversation"_s;
        QTest::newRow("capital User is not the user")
            << QList<Message>{Message{idA, u"User"_s, u"x"_s, at(1), {}, {}, {}, {}, {}}} << u"New conversation"_s;
        QTest::newRow("first user message after an opener")
            << QList<Message>{opener(u"Hi"_s), user(u" spaced "_s), user(u"later"_s)} << u" spaced "_s;
        QTest::newRow("48 characters") << QList<Message>{user(QString(48, u'a'))} << QString(48, u'a');
        QTest::newRow("49 characters") << QList<Message>{user(QString(49, u'a'))} << QString(48, u'a') + QChar(0x2026);
        QTest::newRow("an emoji sequence counts once")
            << QList<Message>{user(family + QString(47, u'b'))} << family + QString(47, u'b');
        QTest::newRow("cut after an emoji sequence")
            << QList<Message>{user(QString(47, u'b') + family + family)} << QString(47, u'b') + family + QChar(0x2026);
    }

    void title()
    {
        QFETCH(QList<Message>, messages);
        QFETCH(QString, title);
        QCOMPARE((Thread{idA, messages, at(1), false, {}, {}}.title()), title);
    }
};

QTEST_GUILESS_MAIN(TestChatRecords)
#include "tst_chatrecords.moc"
