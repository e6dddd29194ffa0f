/*
 * Tests how chat records, a vault of threads, notes and an optional profile, turn into JSON bytes
 * and back. Helpers in the unnamed namespace build sample vaults, tables of exact expected bytes
 * and tables of good and broken texts; the _data slots feed these as rows to the test slot of the
 * same name. Writing is checked against recorded bytes and against toJson(), reading against
 * recorded verdicts and against Qt's own JSON parser. Inputs and verdicts sit in two separate
 * lists matched by position and name, so they have to be changed together. The last test covers
 * the title a thread derives from its messages.
 */
#include "ChatRecords.h"
#include "TestMain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;
using namespace Chat;

namespace {

// Written in upper case because that is the stored form: a test lowers it, reads it back and
// expects exactly this text again.
const QString idA = u"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F"_s;
const QString idB = u"A1B2C3D4-E5F6-4718-8A9B-0C1D2E3F4A5B"_s;

// Takes a minute from 0 to 59; QTime is invalid outside that range. The 125 milliseconds are an
// eighth of a second, which a double holds exactly, so at(1) is stored as 794696467.125 with no
// rounding to allow for in comparisons.
QDateTime at(int minute)
{
    return QDateTime(QDate(2026, 3, 8), QTime(21, minute, 7, 125), Qt::UTC);
}

// The smallest usual message: the five trailing braces leave council, specialist, opener,
// pictureOffer and picture absent. Tests of absent members rely on that, so a value given here
// would break the key check in storedFormIsExact() and the opener check in strictReading().
Message plainMessage()
{
    return Message{idA, u"user"_s, u"Hello"_s, at(1), {}, {}, {}, {}, {}};
}

// Gives each optional member a value, so a member that the writer or reader forgets shows up as a
// difference after a round trip. A new member of a record needs a value here too, or the "every
// field" row no longer covers it.
Vault fullVault()
{
    // The opener is present and false, which is not the same as absent: a writer that skipped
    // false values would lose it, and the vaults would then differ.
    Message reply{
        idB,        u"assistant"_s, u"Here I am ✨"_s,          at(2),       QStringList{u"Stoic"_s, u"Healer"_s},
        u"sleep"_s, false,          u"a lighthouse at dusk"_s, u"pic.png"_s};
    Thread thread{idA, {plainMessage(), reply}, at(3), true, 2, u"urge"_s};
    FollowUp followUp{idB, u"interview"_s, u"2026-03-10"_s, u"How did it go?"_s, u"pending"_s, false};
    // The four lists are themes, commitments, helped and preferences, in that order; helped is
    // left empty so that a required list with nothing in it is covered beside filled ones. The idA
    // near the end names the thread the note belongs to.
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

// Text that does not parse gives an empty object instead of a failure here, so a caller sees
// broken JSON as missing members.
QJsonObject object(const QByteArray &json)
{
    return QJsonDocument::fromJson(json).object();
}

// A vault holding one thread with one message, as stored text, with a change made to it.
QJsonObject vaultWith(const std::function<void(QJsonObject &, QJsonObject &, QJsonObject &)> &change)
{
    // Starts from a vault that reads without error, so a refusal can come only from the change.
    // The profile is present but empty, and there are no notes; a change that needs a note has to
    // bring one.
    QJsonObject vault = Vault{{Thread{idA, {plainMessage()}, at(3), false, {}, {}}}, {}, Profile{}}.toJson();
    QJsonObject thread = vault[u"threads"_s].toArray().first().toObject();
    QJsonObject message = thread[u"messages"_s].toArray().first().toObject();
    // The three objects are separate copies, because Qt's JSON values are taken out by value. A
    // change edits the copies, and the lines below put them back.
    change(vault, thread, message);
    // The message goes back into the thread before the thread goes back into the vault; the other
    // way round, the vault would hold the thread with its old message. Whatever a change does to
    // the "messages" of the thread or the "threads" of the vault is overwritten here.
    thread[u"messages"_s] = QJsonArray{message};
    vault[u"threads"_s] = QJsonArray{thread};
    return vault;
}

using Change = std::function<void(QJsonObject &vault, QJsonObject &thread, QJsonObject &message)>;

// Vaults with the bytes they were stored as before the writer was rewritten (the QJsonObject of their
// toJson() written compactly).
QDateTime storedAt(qint64 msecsSince2001)
{
    // The constant is 2001-01-01 00:00 UTC in milliseconds since 1970. Arguments are milliseconds
    // while the stored form is seconds, so storedAt(1000) is written as 1 and storedAt(-1500) as
    // -1.5.
    return QDateTime::fromMSecsSinceEpoch(978307200000 + msecsSince2001, Qt::UTC);
}

// One case for the writer: a vault and the exact bytes it has to give. The name may repeat between
// rows, since storedBytes_data() adds a running number to it.
struct StoredRow
{
    const char *name;
    Vault vault;
    QByteArray bytes;
};

// The expected bytes are literals and not computed with toJson(), so a change that altered
// toJson() and encode() in the same way would still be caught. Members stand in alphabetical order
// at each level, as QJsonObject keeps them, and not in the order of the structs.
QList<StoredRow> storedRows()
{
    const QString a = QStringLiteral("0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F");
    const QString b = QStringLiteral("A1B2C3D4-E5F6-4718-8A9B-0C1D2E3F4A5B");
    const auto message = [&](const QString &content, qint64 at) {
        return Message{a, QStringLiteral("user"), content, storedAt(at), {}, {}, {}, {}, {}};
    };
    // Wraps one text in the smallest vault that can carry it. The thread's date is storedAt(0),
    // hence "updated":0 in the rows, and the default message date of 1000 milliseconds gives
    // "at":1.
    const auto oneMessage = [&](const QString &content, qint64 at = 1000) {
        return Vault{{Thread{a, {message(content, at)}, storedAt(0), false, {}, {}}}, {}, {}};
    };
    QList<StoredRow> rows;
    // The two lists are written even when they are empty, while an absent profile leaves no member
    // at all. A reader refuses a vault without "notes" or "threads", so leaving out the empty
    // lists would make this vault unreadable.
    rows.append({"empty", Vault{}, QByteArray("{\"notes\":[],\"threads\":[]}")});

    Message full{b,
                 QStringLiteral("assistant"),
                 QStringLiteral("Here I am"),
                 storedAt(795398527125),
                 QStringList{QStringLiteral("Stoic"), QStringLiteral("Healer")},
                 QStringLiteral("sleep"),
                 false,
                 QStringLiteral("a lighthouse at dusk"),
                 QStringLiteral("pic.png")};
    // Here shown is true, where fullVault() has false, so both values of the flag are met across
    // the tests.
    FollowUp followUp{b,
                      QStringLiteral("interview"),
                      QStringLiteral("2026-03-10"),
                      QStringLiteral("How did it go?"),
                      QStringLiteral("pending"),
                      true};
    Note note{b,
              storedAt(795398600000),
              QStringLiteral("A talk"),
              {QStringLiteral("work"), QStringLiteral("sleep")},
              {QStringLiteral("walk")},
              {},
              {QStringLiteral("short answers")},
              true,
              a,
              QStringList{QStringLiteral("Mara")},
              QList<FollowUp>{followUp}};
    // The date lies one and a half seconds before 2001 and is expected as -1.5: the sign and the
    // fraction both have to survive.
    Profile profile{storedAt(-1500),
                    QStringLiteral("Ana"),
                    QStringLiteral("sleep"),
                    QStringLiteral("calm"),
                    QStringLiteral("03-14"),
                    QStringList{QStringLiteral("likes tea")},
                    QStringList{QStringLiteral("notes")}};
    // Holds each member of each record once, and so fixes all the stored names. For instance, the
    // follow-up's members come out as about, ask, id, on, shown, state, although the struct starts
    // with id and about.
    rows.append(
        {"every member",
         Vault{{Thread{a,
                       {message(QStringLiteral("Hello"), 795398467000), full},
                       storedAt(795398527125),
                       true,
                       2,
                       QStringLiteral("urge")}},
               {note},
               profile},
         QByteArray("{\"notes\":[{\"at\":795398600,\"commitments\":[\"walk\"],\"followUps\":[{\"about\":\"interview\","
                    "\"ask\":\"How did it "
                    "go?\",\"id\":\"A1B2C3D4-E5F6-4718-8A9B-0C1D2E3F4A5B\",\"on\":\"2026-03-10\",\"shown\":true,"
                    "\"state\":\"pending\"}],\"helped\":[],\"id\":\"A1B2C3D4-E5F6-4718-8A9B-0C1D2E3F4A5B\",\"people\":["
                    "\"Mara\"],\"preferences\":[\"short answers\"],\"sensitive\":true,\"summary\":\"A "
                    "talk\",\"themes\":[\"work\",\"sleep\"],\"thread\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\"}],"
                    "\"profile\":{\"about\":[\"likes "
                    "tea\"],\"aboutFrom\":[\"notes\"],\"birthday\":\"03-14\",\"broughtHere\":\"sleep\",\"callMe\":"
                    "\"Ana\",\"hope\":\"calm\",\"metAt\":-1.5},\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-"
                    "7A1B2C3D4E5F\",\"messages\":[{\"at\":795398467,\"content\":\"Hello\",\"id\":\"0F2E8A41-6B3C-4D2A-"
                    "9E61-7A1B2C3D4E5F\",\"role\":\"user\"},{\"at\":795398527.125,\"content\":\"Here I "
                    "am\",\"council\":[\"Stoic\",\"Healer\"],\"id\":\"A1B2C3D4-E5F6-4718-8A9B-0C1D2E3F4A5B\","
                    "\"opener\":false,\"picture\":\"pic.png\",\"pictureOffer\":\"a lighthouse at "
                    "dusk\",\"role\":\"assistant\",\"specialist\":\"sleep\"}],\"remembered\":true,\"savedCount\":2,"
                    "\"support\":\"urge\",\"updated\":795398527.125}]}")});
    // Shows which members may be missing. Without a value, the note's thread, people and
    // followUps, the profile's metAt, birthday, about and aboutFrom and the thread's savedCount
    // and support vanish, whereas required texts stay as "" and required lists as []. Dates of a
    // few milliseconds keep their leading zeros: 5 becomes 0.005.
    rows.append(
        {"optionals absent",
         Vault{{Thread{a, {message(QStringLiteral("Hi"), 5)}, storedAt(6), false, {}, {}}},
               {Note{b, storedAt(7), {}, {}, {}, {}, {}, false, {}, {}, {}}},
               Profile{}},
         QByteArray("{\"notes\":[{\"at\":0.007,\"commitments\":[],\"helped\":[],\"id\":\"A1B2C3D4-E5F6-4718-8A9B-"
                    "0C1D2E3F4A5B\",\"preferences\":[],\"sensitive\":false,\"summary\":\"\",\"themes\":[]}],"
                    "\"profile\":{\"broughtHere\":\"\",\"callMe\":\"\",\"hope\":\"\"},\"threads\":[{\"id\":\"0F2E8A41-"
                    "6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{\"at\":0.005,\"content\":\"Hi\",\"id\":\"0F2E8A41-"
                    "6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0.006}]}")});
    // The counterpart of the row above: an optional list that is present but empty is written as
    // [], and a savedCount of 0 as 0. A writer that tested for emptiness or zero instead of
    // presence would drop them, and absent and empty would become the same after reading.
    rows.append(
        {"optional lists empty",
         Vault{
             {Thread{a, {Message{a, {}, {}, storedAt(1), QStringList{}, {}, true, {}, {}}}, storedAt(2), false, 0, {}}},
             {Note{b, storedAt(7), {}, {}, {}, {}, {}, false, {}, QStringList{}, QList<FollowUp>{}}},
             Profile{{}, {}, {}, {}, {}, QStringList{}, QStringList{}}},
         QByteArray("{\"notes\":[{\"at\":0.007,\"commitments\":[],\"followUps\":[],\"helped\":[],\"id\":\"A1B2C3D4-"
                    "E5F6-4718-8A9B-0C1D2E3F4A5B\",\"people\":[],\"preferences\":[],\"sensitive\":false,\"summary\":"
                    "\"\",\"themes\":[]}],\"profile\":{\"about\":[],\"aboutFrom\":[],\"broughtHere\":\"\",\"callMe\":"
                    "\"\",\"hope\":\"\"},\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{"
                    "\"at\":0.001,\"content\":\"\",\"council\":[],\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                    "\"opener\":true,\"role\":\"\"}],\"remembered\":false,\"savedCount\":0,\"updated\":0.002}]}")});
    rows.append({"escapes",
                 oneMessage(QStringLiteral("quote \" backslash \\ slash / line\nfeed\r\ttab "
                                           "\u0001\u001f bell\u0007 back\b form\f nul") +
                            QChar(0) + QStringLiteral(" del\u007f")),
                 QByteArray("{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":["
                            "{\"at\":1,\"content\":\"quote \\\" backslash \\\\ slash / line\\nfeed\\r\\ttab "
                            "\\u0001\\u001f bell\\u0007 back\\u0008 form\\u000c nul\\u0000 del\x7f"
                            "\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":"
                            "false,\"updated\":0}]}")});
    rows.append({"non-ASCII",
                 oneMessage(QStringLiteral("é ü ß 日本語 👨‍👩‍👧 \u2028 \u2029 \uFFFD end")),
                 QByteArray("{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":["
                            "{\"at\":1,\"content\":\"\xc3"
                            "\xa9"
                            " \xc3"
                            "\xbc"
                            " \xc3"
                            "\x9f"
                            " \xe6"
                            "\x97"
                            "\xa5"
                            "\xe6"
                            "\x9c"
                            "\xac"
                            "\xe8"
                            "\xaa"
                            "\x9e"
                            " \xf0"
                            "\x9f"
                            "\x91"
                            "\xa8"
                            "\xe2"
                            "\x80"
                            "\x8d"
                            "\xf0"
                            "\x9f"
                            "\x91"
                            "\xa9"
                            "\xe2"
                            "\x80"
                            "\x8d"
                            "\xf0"
                            "\x9f"
                            "\x91"
                            "\xa7"
                            " \xe2"
                            "\x80"
                            "\xa8"
                            " \xe2"
                            "\x80"
                            "\xa9"
                            " \xef"
                            "\xbf"
                            "\xbd"
                            " end\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":"
                            "false,\"updated\":0}]}")});
    // U+FEFF is ordinary content inside a text, so both the leading and the trailing one are
    // written as ef bb bf. A conversion to UTF-8 that treated the first as a byte order mark would
    // lose a character.
    rows.append({"byte order marks", oneMessage(QString(QChar(0xfeff)) + QStringLiteral("x") + QChar(0xfeff)),
                 QByteArray("{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":["
                            "{\"at\":1,\"content\":\"\xef"
                            "\xbb"
                            "\xbf"
                            "x\xef"
                            "\xbb"
                            "\xbf"
                            "\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":"
                            "false,\"updated\":0}]}")});
    // A surrogate without its partner has no UTF-8 form and is written as one question mark, so
    // five UTF-16 units give "?a?b?". Such a text does not come back as it was, which is why it is
    // tested by its bytes here and not among the round trips.
    rows.append(
        {"lone surrogates",
         oneMessage(QString(QChar(0xd800)) + QStringLiteral("a") + QChar(0xdc00) + QStringLiteral("b") + QChar(0xd83d)),
         QByteArray("{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{\"at\":"
                    "1,\"content\":\"?a?b?\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],"
                    "\"remembered\":false,\"updated\":0}]}")});
    // The text ends on a high surrogate. The writer has to notice that there is no next unit
    // before it looks for the low half; the result is again a single question mark.
    rows.append({"a surrogate pair split by the end", oneMessage(QStringLiteral("ok ") + QChar(0xd83d)),
                 QByteArray("{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":["
                            "{\"at\":1,\"content\":\"ok "
                            "?\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":"
                            "false,\"updated\":0}]}")});
    // Long runs of each kind of character, with the change between kinds inside one text. The 78
    // units of the text become 116 bytes: 40 letters, 2 for the escaped quote, 40 for twenty
    // two-byte characters and 34 for seventeen doubled backslashes.
    rows.append(
        {"longer texts",
         oneMessage(QString(40, QLatin1Char('w')) + QStringLiteral("\"") + QString(20, QChar(0x00e9)) +
                    QString(17, QLatin1Char('\\'))),
         QByteArray("{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{\"at\":"
                    "1,\"content\":\"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww\\\"\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\xc3"
                    "\xa9"
                    "\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\\",\"id\":\"0F2E8A41-6B3C-"
                    "4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}")});
    // Milliseconds paired with the vault's bytes. Seconds are written with as few digits as
    // identify the value: 1000 gives 1 and not 1.0, 795398467100 ends in .1 and 795398467120 in
    // .12. Large values stay in plain notation and keep their milliseconds, as in
    // 1000000000000.001, so a switch to an exponent or to fewer digits fails here.
    const QList<std::pair<qint64, const char *>> dates{
        std::pair<qint64, const char *>{0,
                                        "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                                        "\"messages\":[{\"at\":0,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-"
                                        "7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            1, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{\"at\":0."
               "001,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],"
               "\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            -1, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{\"at\":-0."
                "001,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],"
                "\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            999, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{\"at\":0."
                 "999,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],"
                 "\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{1000,
                                        "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                                        "\"messages\":[{\"at\":1,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-"
                                        "7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{-1000,
                                        "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                                        "\"messages\":[{\"at\":-1,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-"
                                        "7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            -1234567, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{"
                      "\"at\":-1234.567,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":"
                      "\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            795398467125, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{"
                          "\"at\":795398467.125,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                          "\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            795398467100, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{"
                          "\"at\":795398467.1,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                          "\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            795398467120, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{"
                          "\"at\":795398467.12,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                          "\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            795398467000, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{"
                          "\"at\":795398467,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"role\":"
                          "\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            -978307200001, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[{"
                           "\"at\":-978307200.001,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                           "\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            999999999999999, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":"
                             "[{\"at\":999999999999.999,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-"
                             "7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            1000000000000001, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                              "\"messages\":[{\"at\":1000000000000.001,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-"
                              "9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            -1000000000000001, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                               "\"messages\":[{\"at\":-1000000000000.001,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-"
                               "9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            3155760000000000, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                              "\"messages\":[{\"at\":3155760000000,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-9E61-"
                              "7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            3155760000000250, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                              "\"messages\":[{\"at\":3155760000000.25,\"content\":\"d\",\"id\":\"0F2E8A41-6B3C-4D2A-"
                              "9E61-7A1B2C3D4E5F\",\"role\":\"user\"}],\"remembered\":false,\"updated\":0}]}"}};
    for (const auto &[date, bytes] : dates)
        rows.append({"date", oneMessage(QStringLiteral("d"), date), QByteArray(bytes)});
    // Counts are 64-bit integers, but the expected bytes are those of a JSON number held as a
    // double. Up to 2^53 the digits are exact; (2^60)+1 comes out as 1152921504606847000, and the
    // largest qint64 as 9223372036854776000. Negative counts are written as they are.
    const QList<std::pair<qint64, const char *>> counts{
        std::pair<qint64, const char *>{qint64(-5),
                                        "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\","
                                        "\"messages\":[],\"remembered\":true,\"savedCount\":-5,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            qint64(1) << 53, "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":"
                             "[],\"remembered\":true,\"savedCount\":9007199254740992,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            (qint64(1) << 60) + 1,
            "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[],"
            "\"remembered\":true,\"savedCount\":1152921504606847000,\"updated\":0}]}"},
        std::pair<qint64, const char *>{
            std::numeric_limits<qint64>::max(),
            "{\"notes\":[],\"threads\":[{\"id\":\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\",\"messages\":[],"
            "\"remembered\":true,\"savedCount\":9223372036854776000,\"updated\":0}]}"}};
    // The thread has no messages, which still gives "messages":[], and its support is absent, so
    // savedCount is the one optional member in these bytes.
    for (const auto &[count, bytes] : counts)
        rows.append({"saved count", Vault{{Thread{a, {}, storedAt(0), true, count, {}}}, {}, {}}, QByteArray(bytes)});
    return rows;
}

// Texts around one small vault.
QList<std::pair<const char *, QByteArray>> readerInputs()
{
    // The quotes belong to the value, so it can be joined into JSON text directly wherever an
    // identifier is expected.
    const QByteArray id = "\"0F2E8A41-6B3C-4D2A-9E61-7A1B2C3D4E5F\"";
    // A vault with one thread of one message; %M, %T and %V are replaced by more members of the message,
    // the thread and the vault.
    const QByteArray shape = "{\"threads\":[{\"id\":" + id + ",\"messages\":[{\"id\":" + id +
                             ",\"role\":\"user\",\"content\":\"Hi\",\"at\":1%M}],\"updated\":2,\"remembered\":true%T}],"
                             "\"notes\":[]%V}";
    // Works on a copy of the shape, since replace() changes its array in place. An argument left
    // out removes its marker. Added members come after the fixed ones, so a name given again
    // replaces the earlier value: with(",\"role\":5") makes the role a number although "user"
    // stands before it.
    const auto with = [&](const QByteArray &message, const QByteArray &thread = {}, const QByteArray &vault = {}) {
        return QByteArray(shape).replace("%M", message).replace("%T", thread).replace("%V", vault);
    };
    // The text is pasted in as raw bytes without escaping, so that control characters, bad escapes
    // and invalid UTF-8 reach the reader. It is a second "content" after "Hi", and the later one
    // counts.
    const auto content = [&](const QByteArray &text) { return with(",\"content\":\"" + text + "\""); };
    // The records have no member called "extra", so its value is skipped, but it still has to be
    // valid JSON: a fault in it makes the whole text unreadable.
    const auto member = [&](const QByteArray &value) { return with(",\"extra\":" + value); };
    const auto saved = [&](const QByteArray &value) { return with({}, ",\"savedCount\":" + value); };
    // Repeats "at" after the fixed "at":1, so the date that is read is the one given here.
    const auto at = [&](const QByteArray &value) { return with(",\"at\":" + value); };
    // Each name has to appear at the same position in recordedVerdicts(). The nesting rows count
    // the five levels around the extra value: vault, threads, thread, messages and message. So
    // 1019 brackets reach depth 1024, which is still read, and 1020 reach 1025, which is refused.
    // The raw nul is built with an explicit length, because a C string would end at it.
    QList<std::pair<const char *, QByteArray>> rows{
        {"plain", with({})},
        {"byte order mark first", "\xef\xbb\xbf" + with({})},
        {"byte order mark after a space", " \xef\xbb\xbf" + with({})},
        {"white space around", " \t\r\n" + with({}) + "\n\r\t "},
        {"form feed is no space", "\f" + with({})},
        {"text after the object", with({}) + "x"},
        {"a second object", with({}) + "{}"},
        {"a nul after the object", with({}) + QByteArray(1, '\0')},
        {"empty", ""},
        {"an array", "[1,2]"},
        {"a broken array", "[1,]"},
        {"a string", "\"x\""},
        {"no threads", "{\"notes\":[]}"},
        {"truncated", with({}).chopped(1)},
        {"trailing comma", with(",")},
        {"repeated member, the last good", with(",\"role\":5,\"role\":\"user\"")},
        {"repeated member, the last bad", with(",\"role\":\"user\",\"role\":5")},
        {"repeated list, the last good", with({}, {}, ",\"threads\":[]")},
        {"repeated list, the last bad", with({}, {}, ",\"notes\":[5]")},
        {"raw control characters", content("a\x01\x1f\tb")},
        {"raw nul", content(QByteArray("a\0b", 3))},
        {"escapes", content("\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\u00E9\\ud83d\\ude00")},
        {"unknown escape", content("\\x\\q")},
        {"escaped control character", content("\\\x01")},
        {"escaped Latin-1 byte", content("\\\xff")},
        {"escaped lead byte", content("\\\xc3\xa9")},
        {"short unicode escape", content("\\u00e")},
        {"unicode escape with no hex", content("\\u00g9")},
        {"lone escaped surrogates", content("\\ud800x\\udc00")},
        {"byte order mark starting a text", content("\xef\xbb\xbfx")},
        {"byte order mark starting an escaped text", content("\xef\xbb\xbf\\n")},
        {"two byte order marks", content("\xef\xbb\xbf\xef\xbb\xbfx")},
        {"byte order mark starting a name", with(",\"\xef\xbb\xbfrole\":5")},
        {"escaped name", with(",\"\\u0072ole\":5")},
        {"UTF-8", content("\xc3\xa9 \xe6\x97\xa5 \xf0\x9f\x98\x80 \xef\xbf\xbf \xf4\x8f\xbf\xbf")},
        {"overlong UTF-8", content("\xc0\xaf")},
        {"overlong three bytes", content("\xe0\x80\xaf")},
        {"UTF-8 surrogate", content("\xed\xa0\x80")},
        {"UTF-8 above U+10FFFF", content("\xf4\x90\x80\x80")},
        {"stray continuation byte", content("a\x80")},
        {"cut UTF-8", content("\xe6\x97")},
        {"invalid UTF-8 in an unknown name", with(",\"\xff\":1")},
        {"invalid UTF-8 in an unknown value", member("\"\xfe\"")},
        {"unknown member nested", member("{\"a\":[1,{\"b\":null}],\"c\":true}")},
        {"unknown member 1024 deep", member(QByteArray(1019, '[') + QByteArray(1019, ']'))},
        {"unknown member 1025 deep", member(QByteArray(1020, '[') + QByteArray(1020, ']'))},
        {"unknown number too large", member("1e400")},
        {"unknown number too small", member("1e-400")},
        {"unknown number subnormal", member("1e-320")},
        {"unknown zero with a large exponent", member("0e-400")},
        {"number starting with a point", member(".5")},
        {"number ending with a point", member("1.")},
        {"bare minus", member("-")},
        {"bare point", member(".")},
        {"leading zero", member("01")},
        {"plus sign", member("+1")},
        {"exponent without digits", member("1e")},
        {"capital literal", member("True")},
        {"short literal", member("nul")},
        {"long literal", member("nulll")},
        {"NaN", member("NaN")},
        {"date as whole number", at("795398467")},
        {"date with exponent", at("7.95398467125e8")},
        {"date negative zero", at("-0")},
        {"date as text", at("\"1\"")},
        {"date too far", at("1e300")},
        {"date null", at("null")},
        {"saved count whole double", saved("3.0")},
        {"saved count with exponent", saved("1e3")},
        {"saved count fraction", saved("1.5")},
        {"saved count largest", saved("9223372036854775807")},
        {"saved count past the largest", saved("9223372036854775808")},
        {"saved count smallest as double", saved("-9223372036854775809")},
        {"saved count null", saved("null")},
        {"saved count text", saved("\"2\"")},
        {"lower-case identifier", with(",\"id\":\"0f2e8a41-6b3c-4d2a-9e61-7a1b2c3d4e5f\"")},
        {"identifier no UUID", with(",\"id\":\"42\"")},
        {"identifier as number", with(",\"id\":42")},
        {"role missing", QByteArray(with({})).replace("\"role\":\"user\",", "")},
        {"role null", with(",\"role\":null")},
        {"opener null", with(",\"opener\":null")},
        {"opener as text", with(",\"opener\":\"yes\"")},
        {"council with null", with(",\"council\":[\"a\",null]")},
        {"council as object", with(",\"council\":{}")},
        {"message as number", QByteArray(with({})).replace("\"messages\":[", "\"messages\":[5,")},
        {"message null", QByteArray(with({})).replace("\"messages\":[", "\"messages\":[null,")},
        {"profile null", with({}, {}, ",\"profile\":null")},
        {"profile empty", with({}, {}, ",\"profile\":{}")},
        {"profile as list", with({}, {}, ",\"profile\":[]")},
        {"note without summary", with({}, {},
                                      ",\"notes\":[{\"id\":" + id +
                                          ",\"at\":1,\"themes\":[],\"commitments\":[],\"helped\":[],"
                                          "\"preferences\":[],\"sensitive\":false}]")},
        {"follow-up without shown",
         with({}, {},
              ",\"notes\":[{\"id\":" + id +
                  ",\"at\":1,\"summary\":\"\",\"themes\":[],\"commitments\":[],"
                  "\"helped\":[],\"preferences\":[],\"sensitive\":false,\"followUps\":[{\"id\":" +
                  id + ",\"about\":\"\",\"on\":\"\",\"ask\":\"\",\"state\":\"\"}]}]")},
        {"two failures, the first in reading order reported", with(",\"role\":1,\"id\":2")},
        {"deep failure after a good thread",
         QByteArray(with({}))
             .replace("\"threads\":[",
                      "\"threads\":[{\"id\":" + id + ",\"messages\":[],\"updated\":1,\"remembered\":false},")
             .replace("\"remembered\":true", "\"remembered\":1")},
    };
    return rows;
}

// What the reading through QJsonDocument made of each text before the reader was rewritten.
struct Verdict
{
    // Repeats the name of the input, so that a row moved or added in one list only is noticed. It
    // is null in a default-made Verdict, which readerMatchesDocumentReading_data() uses to detect
    // a missing entry.
    const char *name;
    bool reads;
    // The path to the first failure and its reason, compared in full; empty when the text reads.
    QString error;
};

// The two levels of failure can be told apart by the path: "$: not JSON" is for text that does not
// parse, and a longer path is for valid JSON that does not fit the records. A whole array parses
// but is no object and so gives "$: null", while a lone string is already refused as a document.
QList<Verdict> recordedVerdicts()
{
    // Some verdicts are less strict than the JSON standard and have to stay so: ".5", "1." and
    // unknown escapes are read. A number that turns into zero, 1e-400, is refused, but 0e-400 is
    // fine. 9223372036854775808 is too large for a count, yet -9223372036854775809 reads, as it
    // rounds to the smallest qint64. With a bad role and a bad id, the id is reported though the
    // role comes first in the text.
    return {
        {"plain", true, u""_s},
        {"byte order mark first", true, u""_s},
        {"byte order mark after a space", false, u"$: not JSON"_s},
        {"white space around", true, u""_s},
        {"form feed is no space", false, u"$: not JSON"_s},
        {"text after the object", false, u"$: not JSON"_s},
        {"a second object", false, u"$: not JSON"_s},
        {"a nul after the object", false, u"$: not JSON"_s},
        {"empty", false, u"$: not JSON"_s},
        {"an array", false, u"$: null"_s},
        {"a broken array", false, u"$: not JSON"_s},
        {"a string", false, u"$: not JSON"_s},
        {"no threads", false, u"$.threads: missing"_s},
        {"truncated", false, u"$: not JSON"_s},
        {"trailing comma", false, u"$: not JSON"_s},
        {"repeated member, the last good", true, u""_s},
        {"repeated member, the last bad", false, u"$.threads[0].messages[0].role: not a string"_s},
        {"repeated list, the last good", true, u""_s},
        {"repeated list, the last bad", false, u"$.notes[0]: not an object"_s},
        {"raw control characters", true, u""_s},
        {"raw nul", true, u""_s},
        {"escapes", true, u""_s},
        {"unknown escape", true, u""_s},
        {"escaped control character", true, u""_s},
        {"escaped Latin-1 byte", true, u""_s},
        {"escaped lead byte", false, u"$: not JSON"_s},
        {"short unicode escape", false, u"$: not JSON"_s},
        {"unicode escape with no hex", false, u"$: not JSON"_s},
        {"lone escaped surrogates", true, u""_s},
        {"byte order mark starting a text", true, u""_s},
        {"byte order mark starting an escaped text", true, u""_s},
        {"two byte order marks", true, u""_s},
        {"byte order mark starting a name", true, u""_s},
        {"escaped name", false, u"$.threads[0].messages[0].role: not a string"_s},
        {"UTF-8", true, u""_s},
        {"overlong UTF-8", false, u"$: not JSON"_s},
        {"overlong three bytes", false, u"$: not JSON"_s},
        {"UTF-8 surrogate", false, u"$: not JSON"_s},
        {"UTF-8 above U+10FFFF", false, u"$: not JSON"_s},
        {"stray continuation byte", false, u"$: not JSON"_s},
        {"cut UTF-8", false, u"$: not JSON"_s},
        {"invalid UTF-8 in an unknown name", false, u"$: not JSON"_s},
        {"invalid UTF-8 in an unknown value", false, u"$: not JSON"_s},
        {"unknown member nested", true, u""_s},
        {"unknown member 1024 deep", true, u""_s},
        {"unknown member 1025 deep", false, u"$: not JSON"_s},
        {"unknown number too large", false, u"$: not JSON"_s},
        {"unknown number too small", false, u"$: not JSON"_s},
        {"unknown number subnormal", true, u""_s},
        {"unknown zero with a large exponent", true, u""_s},
        {"number starting with a point", true, u""_s},
        {"number ending with a point", true, u""_s},
        {"bare minus", false, u"$: not JSON"_s},
        {"bare point", false, u"$: not JSON"_s},
        {"leading zero", false, u"$: not JSON"_s},
        {"plus sign", false, u"$: not JSON"_s},
        {"exponent without digits", false, u"$: not JSON"_s},
        {"capital literal", false, u"$: not JSON"_s},
        {"short literal", false, u"$: not JSON"_s},
        {"long literal", false, u"$: not JSON"_s},
        {"NaN", false, u"$: not JSON"_s},
        {"date as whole number", true, u""_s},
        {"date with exponent", true, u""_s},
        {"date negative zero", true, u""_s},
        {"date as text", false, u"$.threads[0].messages[0].at: not a date"_s},
        {"date too far", false, u"$.threads[0].messages[0].at: not a date"_s},
        {"date null", false, u"$.threads[0].messages[0].at: null"_s},
        {"saved count whole double", true, u""_s},
        {"saved count with exponent", true, u""_s},
        {"saved count fraction", false, u"$.threads[0].savedCount: not an integer"_s},
        {"saved count largest", true, u""_s},
        {"saved count past the largest", false, u"$.threads[0].savedCount: not an integer"_s},
        {"saved count smallest as double", true, u""_s},
        {"saved count null", true, u""_s},
        {"saved count text", false, u"$.threads[0].savedCount: not an integer"_s},
        {"lower-case identifier", true, u""_s},
        {"identifier no UUID", false, u"$.threads[0].messages[0].id: not an identifier"_s},
        {"identifier as number", false, u"$.threads[0].messages[0].id: not an identifier"_s},
        {"role missing", false, u"$.threads[0].messages[0].role: missing"_s},
        {"role null", false, u"$.threads[0].messages[0].role: null"_s},
        {"opener null", true, u""_s},
        {"opener as text", false, u"$.threads[0].messages[0].opener: not a boolean"_s},
        {"council with null", false, u"$.threads[0].messages[0].council[1]: null"_s},
        {"council as object", false, u"$.threads[0].messages[0].council: not an array"_s},
        {"message as number", false, u"$.threads[0].messages[0]: not an object"_s},
        {"message null", false, u"$.threads[0].messages[0]: null"_s},
        {"profile null", true, u""_s},
        {"profile empty", false, u"$.profile.callMe: missing"_s},
        {"profile as list", false, u"$.profile: not an object"_s},
        {"note without summary", false, u"$.notes[0].summary: missing"_s},
        {"follow-up without shown", false, u"$.notes[0].followUps[0].shown: missing"_s},
        {"two failures, the first in reading order reported", false,
         u"$.threads[0].messages[0].id: not an identifier"_s},
        {"deep failure after a good thread", false, u"$.threads[1].remembered: not a boolean"_s},
    };
}

} // namespace

// QTest columns and QFETCH carry these types through Qt's meta-type system. The macro has to stand
// at global scope, so these lines come after the unnamed namespace closes.
Q_DECLARE_METATYPE(Chat::Vault)
Q_DECLARE_METATYPE(Chat::Message)
Q_DECLARE_METATYPE(Change)

class TestChatRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Rows for vaults that must come back equal. Texts with lone surrogates do not belong here,
    // because they are written as question marks.
    void vaultRoundTrips_data()
    {
        QTest::addColumn<Vault>("vault");
        QTest::newRow("every field") << fullVault();
        QTest::newRow("empty") << Vault{};
        // Changes a copy of the full vault so that escapes occur in a message as well as in the
        // profile, next to members that need none.
        Vault escaped = fullVault();
        escaped.threads.first().messages.first().content =
            u"quote \" backslash \\ slash / line\nfeed\r\ttab \u0001\u001f bell\u0007 del\u007f é 👨‍👩‍👧 \u2028"_s;
        escaped.profile->callMe = u"\"\\"_s;
        escaped.threads.first().updated = QDateTime::fromMSecsSinceEpoch(-1234567, Qt::UTC); // before 2001
        QTest::newRow("texts that need escaping") << escaped;
        QTest::newRow("no optionals") << Vault{{Thread{idA, {plainMessage()}, at(3), false, {}, {}}}, {}, Profile{}};
        // Texts of every length, many more than the reader keeps in one block, with a few too long to share one.
        Vault many;
        // The sixty messages go into a single thread and share one identifier; reading is expected
        // to keep them all, in order, without treating equal identifiers as duplicates.
        many.threads.append(Thread{idA, {}, at(3), false, {}, {}});
        QString text;
        for (int i = 0; i < 60; ++i) {
            Message message = plainMessage();
            message.content = text;
            many.threads.first().messages.append(message);
            // The text grows after it has been used, so the first two messages are empty: the
            // first step repeats its words zero times. From then on, two steps out of three add i
            // copies of a phrase with quotes, an accent and an emoji, and each third adds i * i
            // plain copies, 3249 of them at i = 57.
            text += i % 3 ? u"word é \"quoted\" 👋\n"_s.repeated(i) : u"plain words "_s.repeated(i * i);
        }
        QTest::newRow("many and long texts") << many;
    }

    // Checks that texts read from one vault behave as independent strings. If the reader lets them
    // share memory, growing one or writing into it must not reach its neighbours, whose values are
    // compared afterwards.
    void decodedTextsChangeAlone()
    {
        Vault vault{{Thread{idA, {plainMessage(), plainMessage(), plainMessage()}, at(3), false, {}, {}}}, {}, {}};
        vault.threads[0].messages[1].content = u"second"_s;
        vault.threads[0].messages[2].content = u"third é"_s;
        std::optional<Vault> back = Vault::decode(vault.encode());
        QVERIFY(back);
        QList<Message> &messages = back->threads[0].messages;
        // Growing the first text would run over the second if both lay side by side in a shared
        // block and the string took the space behind it for its own.
        messages[0].content.append(u" there, and more"_s);
        // Writes through the non-const index operator, which has to give the string its own data
        // first if that data is shared.
        messages[1].content[0] = u'S';
        QCOMPARE(messages[0].content, u"Hello there, and more"_s);
        QCOMPARE(messages[1].content, u"Second"_s);
        QCOMPARE(messages[2].content, u"third é"_s);
        QCOMPARE(messages[2].id, idA);
        // The last text left of a decoded vault still reads and grows as its own.
        QString kept = messages[1].content;
        // Destroys the decoded vault, so the reference "messages" is dangling from here on and
        // must not be used. Only the copy in "kept" remains, and it has to keep its characters
        // alive by itself.
        back.reset();
        kept.prepend(u"The "_s);
        kept.append(u" one"_s);
        QCOMPARE(kept, u"The Second one"_s);
        // Looks at the unit just past the end, where a QString that owns its data keeps a
        // terminating nul. The view gives the bare pointer; QString::utf16() could itself make a
        // terminated copy and so hide a missing one.
        QCOMPARE(QStringView(kept).utf16()[kept.size()], u'\0');
    }

    // Writes and reads each vault, then compares the same bytes with Qt's parser. The second half
    // matters because a writer and a reader that shared a mistake would still agree with each
    // other.
    void vaultRoundTrips()
    {
        QFETCH(Vault, vault);
        QString error;
        const std::optional<Vault> back = Vault::decode(vault.encode(), &error);
        // Leaves the test on failure, so the dereference below is reached only with a value; the
        // reader's error becomes the failure message.
        QVERIFY2(back, qPrintable(error));
        QCOMPARE(*back, vault);
        // The bytes are the JSON of the records, as any JSON reader sees them.
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(vault.encode(), &parseError);
        QCOMPARE(parseError.error, QJsonParseError::NoError);
        QCOMPARE(document.object(), vault.toJson());
    }

    // Fixes the stored conventions by looking at single members, where the byte tables compare
    // whole texts. It reads the first message of the full vault, which is the one without optional
    // members.
    void storedFormIsExact()
    {
        const QJsonObject json = object(fullVault().encode());
        const QJsonObject message = json[u"threads"_s][0][u"messages"_s][0].toObject();
        // Seconds since 2001-01-01 UTC, upper-case identifiers, absent optionals left out.
        QCOMPARE(message[u"at"_s].toDouble(), at(1).toMSecsSinceEpoch() / 1000.0 - 978307200.0);
        QCOMPARE(message[u"id"_s].toString(), idA);
        const QStringList keys = message.keys();
        // Compares sets, so order is ignored but an extra member fails as surely as a missing one.
        // The parentheses around the set keep the commas in its braces from splitting the macro's
        // arguments.
        QCOMPARE(QSet<QString>(keys.cbegin(), keys.cend()), (QSet<QString>{u"id"_s, u"role"_s, u"content"_s, u"at"_s}));
        QVERIFY(!Profile{}.toJson().contains(u"metAt"_s));
        QVERIFY(!Vault{}.toJson().contains(u"profile"_s));
        QCOMPARE(json[u"threads"_s][0][u"savedCount"_s].toInt(), 2);
    }

    // Each row makes one change to a readable vault. An empty error means that the error is not
    // compared, which also applies to the two refused rows at the end.
    void strictReading_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<QString>("error");

        QTest::newRow("unchanged") << Change([](auto &, auto &, auto &) {}) << true << QString();
        QTest::newRow("thread without remembered")
            << Change([](auto &, QJsonObject &t, auto &) { t.remove(u"remembered"_s); }) << false
            << u"$.threads[0].remembered: missing"_s;
        // The profile is taken out, changed and put back, since editing the copy alone would leave
        // the vault as it was. Hope is a required text, so its absence fails even though an empty
        // one is fine.
        QTest::newRow("profile without hope") << Change([](QJsonObject &v, auto &, auto &) {
            QJsonObject p = v[u"profile"_s].toObject();
            p.remove(u"hope"_s);
            v[u"profile"_s] = p;
        }) << false << u"$.profile.hope: missing"_s;
        // The base vault has no notes, so one is borrowed from fullVault(). The follow-up goes
        // back into the note and the note into the vault, from the inside out.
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
        // For an optional member null means absent; strictReading() confirms that the opener has
        // no value afterwards. A required member such as the role is refused when it is null.
        QTest::newRow("opener null reads as none")
            << Change([](auto &, auto &, QJsonObject &m) { m[u"opener"_s] = QJsonValue::Null; }) << true << QString();
        QTest::newRow("opener of the wrong type")
            << Change([](auto &, auto &, QJsonObject &m) { m[u"opener"_s] = u"yes"_s; }) << false
            << u"$.threads[0].messages[0].opener: expected a boolean"_s;
        QTest::newRow("unknown member ignored")
            << Change([](auto &, auto &, QJsonObject &m) { m[u"extra"_s] = 1; }) << true << QString();
        // Identifiers are brought to upper case on reading: the row passes only if the lowered idA
        // comes back equal to idA itself.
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

    // Reads the changed vault and checks the outcome, the place of the error and, where it
    // decodes, that the message is still the expected one.
    void strictReading()
    {
        QFETCH(Change, change);
        QFETCH(bool, decodes);
        QFETCH(QString, error);
        QString why;
        // toJson() without an argument writes indented text, so the reader also meets line breaks
        // and spaces between tokens, which encode() does not produce.
        const std::optional<Vault> vault = Vault::decode(QJsonDocument(vaultWith(change)).toJson(), &why);
        QCOMPARE(vault.has_value(), decodes);
        // Only the part before the first colon is compared, for example "$.notes[0].summary" from
        // "$.notes[0].summary: missing". The wording after it is left to
        // readerMatchesDocumentReading(), which compares errors in full.
        if (!error.isEmpty())
            QCOMPARE(why.section(u':', 0, 0), error.section(u':', 0, 0));
        // Applies to each row that decodes, so a new row that sets an opener or another identifier
        // for the message would fail here and needs a check of its own.
        if (vault && decodes) {
            QCOMPARE(vault->threads.first().messages.first().opener, std::optional<bool>());
            QCOMPARE(vault->threads.first().messages.first().id, idA);
        }
    }

    // Covers a text that breaks off, valid JSON of the wrong kind and no bytes at all.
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
        // Calls decode() without a place for the error, so reporting a failure must also work when
        // the caller does not ask for the reason.
        QVERIFY(!Vault::decode(text));
    }

    // The vault is written straight to bytes: exactly the bytes its records' JSON objects gave.
    void storedBytes_data()
    {
        QTest::addColumn<Vault>("vault");
        QTest::addColumn<QByteArray>("bytes");
        // The running number keeps row names apart, since many rows are called just "date" or
        // "saved count". Ten rows come before the dates, so the first of those is "date 10".
        int row = 0;
        for (const StoredRow &stored : storedRows())
            QTest::addRow("%s %d", stored.name, row++) << stored.vault << stored.bytes;
    }

    // Checks both forms of encode(): the one that returns the bytes and the one that takes an
    // array.
    void storedBytes()
    {
        QFETCH(Vault, vault);
        QFETCH(QByteArray, bytes);
        QCOMPARE(vault.encode(), bytes);
        // The array already has content, and encode() has to add the vault behind it. Clearing the
        // array or writing from its start would lose the head that a caller put there.
        QByteArray after = "sealed box head";
        vault.encode(after);
        QCOMPARE(after, "sealed box head" + bytes);
    }

    // The vault is read straight from bytes: it accepts and refuses what a QJsonDocument read by the
    // records' fromJson() did, with the same records and the same errors.
    void readerMatchesDocumentReading_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<QString>("error");
        const auto inputs = readerInputs();
        const QList<Verdict> verdicts = recordedVerdicts();
        // Pairs the lists by position and compares the names before adding a row, so that a text
        // is not judged by its neighbour's verdict when an entry is inserted in one list only.
        for (qsizetype i = 0; i < inputs.size(); ++i) {
            // value() gives a default Verdict past the end of the list where at() would assert, so
            // a verdict list that is too short leads to the null name tested next.
            const Verdict &verdict = verdicts.value(i);
            // The null check has to come first, because strcmp() must not be given a null pointer.
            if (!verdict.name || std::strcmp(verdict.name, inputs.at(i).first) != 0)
                QFAIL("a text without its recorded verdict");
            QTest::newRow(inputs.at(i).first) << inputs.at(i).second << verdict.reads << verdict.error;
        }
    }

    // Compares the reader with two references: the recorded verdict, and the records built by
    // fromJson() from Qt's parser in the same run. The first fixes what is accepted and the error
    // text, the second also the values that were read.
    void readerMatchesDocumentReading()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, reads);
        QFETCH(QString, error);
        QString why;
        const std::optional<Vault> vault = Vault::decode(text, &why);
        QCOMPARE(vault.has_value(), reads);
        // Also holds for texts that read: the error has to stay empty after a success.
        QCOMPARE(why, error);
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
        std::optional<Vault> byDocument;
        // A parse failure leaves byDocument empty. A document that is an array is passed on as a
        // null value, which matches the recorded "$: null" for that case.
        if (parseError.error == QJsonParseError::NoError)
            byDocument = Vault::fromJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue());
        // Comparing the optionals covers both outcomes: either both are empty, or both hold equal
        // vaults.
        QVERIFY(vault == byDocument);
    }

    // Rows for the title, which is the first user message cut to 48 characters, or "New
    // conversation" when there is none.
    void title_data()
    {
        QTest::addColumn<QList<Message>>("messages");
        QTest::addColumn<QString>("title");
        const auto user = [](const QString &text) { return Message{idA, u"user"_s, text, at(1), {}, {}, {}, {}, {}}; };
        // An assistant message with the opener flag set, the kind that must not supply a title.
        const auto opener = [](const QString &text) {
            return Message{idB, u"assistant"_s, text, at(1), {}, {}, true, {}, {}};
        };
        // One visible character made of eight UTF-16 units: three emoji of two units each and two
        // joiners. A limit counted in units or code points gives other results than one counted in
        // visible characters.
        const QString family = u"👨‍👩‍👧"_s;

        QTest::newRow("empty") << QList<Message>{} << u"New conversation"_s;
        QTest::newRow("openers only") << QList<Message>{opener(u"Hi"_s)} << u"New conversation"_s;
        // The role is compared with case, so "User" does not count as the user's.
        QTest::newRow("capital User is not the user")
            << QList<Message>{Message{idA, u"User"_s, u"x"_s, at(1), {}, {}, {}, {}, {}}} << u"New conversation"_s;
        // The opener is passed over, the spaces around the text are kept and the later user
        // message has no effect.
        QTest::newRow("first user message after an opener")
            << QList<Message>{opener(u"Hi"_s), user(u" spaced "_s), user(u"later"_s)} << u" spaced "_s;
        QTest::newRow("48 characters") << QList<Message>{user(QString(48, u'a'))} << QString(48, u'a');
        // One character over the limit: the first 48 stay and the ellipsis U+2026 is added after
        // them, so the title is 49 characters long.
        QTest::newRow("49 characters") << QList<Message>{user(QString(49, u'a'))} << QString(48, u'a') + QChar(0x2026);
        // The emoji and 47 letters make 48 visible characters, exactly the limit, although the
        // string has 55 units; nothing is cut.
        QTest::newRow("an emoji sequence counts once")
            << QList<Message>{user(family + QString(47, u'b'))} << family + QString(47, u'b');
        // With 49 visible characters the cut falls between the two emoji. The first is kept whole
        // as number 48, and the second gives way to the ellipsis; a cut by units would split a
        // sequence.
        QTest::newRow("cut after an emoji sequence")
            << QList<Message>{user(QString(47, u'b') + family + family)} << QString(47, u'b') + family + QChar(0x2026);
    }

    void title()
    {
        QFETCH(QList<Message>, messages);
        QFETCH(QString, title);
        // The extra parentheses are needed because the preprocessor would take the commas inside
        // the braces as separators between the macro's arguments.
        QCOMPARE((Thread{idA, messages, at(1), false, {}, {}}.title()), title);
    }
};

// The include of the .moc file after this is needed because the class with Q_OBJECT is defined in
// a source file and not in a header.
VQ_TEST_GUILESS_MAIN(TestChatRecords)
#include "tst_chatrecords.moc"
