/*
 * Follows a conversation from thread to stored note, and stored notes back into text for the next
 * talk. The first tests seed a vault, let the summariser post a thread to a local fake server, and
 * compare the request, the thread's marks, the notes in the store and the vault on disk. The later
 * ones pass plain values straight to MemoryReply and VellmoraTalk. Delays run on the rig's clock,
 * which a test moves by hand, while answers arrive through the event loop. So delays are checked
 * with advance() and arrivals are awaited with QTRY_COMPARE.
 */
#include "ChatFixture.h"
#include "FakeHttpServer.h"
#include "OptionalMetaTypes.h"
#include "TestMain.h"
#include "VellmoraTalk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

using namespace Qt::StringLiterals;
using namespace Chat;
using namespace std::chrono_literals;

namespace {

const QString memoryPath = u"/api/mirror/memory"_s;
// Tuesday 10 March 2026, 09:30 in the test's zone (Europe/Berlin).
const QDateTime memoryBase(QDate(2026, 3, 10), QTime(9, 30));

// Each message is dated ten minutes before memoryBase, so it already lies in the past when the
// rig's clock starts. The opener flag is written only when true; otherwise it keeps its default,
// which differs from an explicit false because the field is optional.
Message saidBefore(const QString &role, const QString &content, bool opener = false)
{
    Message message{Json::newId(), role, content, memoryBase.addSecs(-600), {}, {}, {}, {}, {}};
    if (opener)
        message.opener = true;
    return message;
}

Thread conversation(const QList<Message> &messages)
{
    return Thread{Json::newId(), messages, memoryBase.addSecs(-60), false, {}, {}};
}

// Two of the four messages come from the user, which is enough for the summariser to send the
// thread. The parameter replaces the first user message, so a test can tell two threads apart in a
// request or predict the fallback summary.
Thread moveThread(const QString &first = u"I keep putting off the move."_s)
{
    return conversation({saidBefore(u"assistant"_s, u"Morning."_s, true), saidBefore(u"user"_s, first),
                         saidBefore(u"assistant"_s, u"What is in the way?"_s), saidBefore(u"user"_s, u"The boxes."_s)});
}

// Dated one day before memoryBase, which memoryLeadText relies on for its "From yesterday".
// Without a thread id the note belongs to no conversation, so a new note for a thread has nothing
// to replace here.
Note note(const QString &summary, const std::optional<QString> &threadId = std::nullopt)
{
    Note made;
    made.id = Json::newId();
    made.at = memoryBase.addDays(-1);
    made.summary = summary;
    made.thread = threadId;
    return made;
}

// The one reply shape that yields a note made by the server: status 200, ok as a real boolean
// true, and a note object beside it.
FakeHttpServer::Reply noted(const QJsonObject &note)
{
    return FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"note"_s, note}});
}

// A ChatRig joined to its own server. The clock is set and the vault written before open(), so the
// store starts with the given threads and notes at memoryBase, and open() receives the address of
// a server that has already started.
struct MemoryRig : ChatRig
{
    FakeHttpServer server;

    explicit MemoryRig(const Vault &vault = {})
    {
        clock.setNow(memoryBase);
        QVERIFY(server.start());
        write(vault);
        open(server.url());
    }
    // Nothing more arrives at the server than has arrived by now.
    int settledCount()
    {
        // The round trip uses the same network object as the rig, so it gives requests already
        // issued their chance to arrive. A failed trip returns -1, which matches no expected count
        // and so fails the caller's comparison instead of passing as "nothing was sent".
        if (!server.roundTrip(network))
            return -1;
        return server.count(memoryPath);
    }
    // A negative index means the latest request. at() needs an existing entry, so callers first
    // wait until the count has reached at least one.
    QJsonObject body(int i = -1) const
    {
        const QList<FakeHttpServer::Request> sent = server.requestsTo(memoryPath);
        return sent.at(i < 0 ? sent.size() - 1 : i).json().toObject();
    }
};

QStringList messageContents(const QJsonArray &messages)
{
    QStringList list;
    for (const QJsonValue &message : messages)
        list.append(message[u"content"_s].toString());
    return list;
}

} // namespace

// QTest can carry a Thread in a data column only once the type is known to the meta-type system.
// The declaration has to stand outside the namespace and ahead of the first addColumn<Thread>.
Q_DECLARE_METATYPE(Chat::Thread)

class TestMemoryNotes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One delayed request at a time, whatever thread it is for, sent 20 s after the last schedule.
    void oneDebounceAcrossThreads()
    {
        const Thread first = moveThread(u"first thread"_s);
        const Thread second = moveThread(u"second thread"_s);
        MemoryRig rig(Vault{{first, second}, {}, {}});
        rig.server.on("POST", memoryPath, noted({{u"summary"_s, u"Boxes."_s}}));

        // The first schedule, made at 0 s, would be due at 20 s. The second, made at 15 s, takes
        // its place and is due at 35 s. At 15 + 19 = 34 s nothing has been sent, and one second
        // more sends it.
        rig.summariser->scheduleRemember(first.id);
        rig.clock.advance(15s);
        rig.summariser->scheduleRemember(second.id);
        QVERIFY(rig.summariser->hasRememberTask());
        rig.clock.advance(19s);
        QCOMPARE(rig.settledCount(), 0);
        rig.clock.advance(1s);
        // The task ends when the delay runs out, not when the answer comes: the request itself is
        // only awaited on the next line.
        QVERIFY(!rig.summariser->hasRememberTask());
        QTRY_COMPARE(rig.server.count(memoryPath), 1);
        // Index 0 is the user's first message although the thread begins with "Morning.", because
        // that greeting is flagged as an opener and left out of the request.
        QCOMPARE(messageContents(rig.body()[u"messages"_s].toArray()).at(0), u"second thread"_s);
        QTRY_COMPARE(rig.store->notes().size(), 1); // the answer is kept before anything else happens
        rig.clock.advance(60s);
        QCOMPARE(rig.settledCount(), 1); // the first thread's request was cancelled for good

        // The first thread has not been sent so far and would qualify, so the cancel alone
        // explains why the count stays at 1.
        rig.summariser->scheduleRemember(first.id);
        rig.summariser->cancelRememberTask();
        rig.clock.advance(60s);
        QCOMPARE(rig.settledCount(), 1);
    }

    void whatIsSent_data()
    {
        QTest::addColumn<Thread>("thread");
        QTest::addColumn<bool>("consent");
        QTest::addColumn<bool>("sent");
        QTest::newRow("two user messages") << moveThread() << true << true;
        // Four messages in all, but a single one from the user: replies do not make up for the
        // missing second user message.
        QTest::newRow("one user message and many replies")
            << conversation({saidBefore(u"user"_s, u"hi"_s), saidBefore(u"assistant"_s, u"a"_s),
                             saidBefore(u"assistant"_s, u"b"_s), saidBefore(u"assistant"_s, u"c"_s)})
            << true << false;
        // savedCount is the number of messages covered by the last request. With 4 of 4 covered
        // nothing is new; the grown thread below has 3 of 4 covered, and that one extra message is
        // enough to send it again.
        Thread unchanged = moveThread();
        unchanged.savedCount = unchanged.messages.size();
        QTest::newRow("nothing new since the last note") << unchanged << true << false;
        Thread grown = moveThread();
        grown.savedCount = grown.messages.size() - 1;
        QTest::newRow("grown since the last note") << grown << true << true;
        // The same kind of thread as in the first row, so the consent setting alone makes the
        // difference.
        QTest::newRow("no consent") << moveThread() << false << false;
    }
    void whatIsSent()
    {
        QFETCH(Thread, thread);
        QFETCH(bool, consent);
        QFETCH(bool, sent);
        MemoryRig rig(Vault{{thread}, {}, {}});
        // Set after the rig has been opened, so the row without consent passes only if the changed
        // setting is noticed by the time remember() runs.
        rig.defaults.setBoolean(AIConsent::consentKey, consent);
        rig.server.on("POST", memoryPath, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        rig.summariser->remember(thread.id);
        // The marks come before the answer, and only for a thread that is sent.
        const Thread now = rig.store->threads().first();
        QCOMPARE(now.remembered, sent);
        // The grown thread goes from 3 to 4. A thread that is not sent keeps what it had: 4 for
        // the unchanged one, empty for the others. Marking it anyway would make a later, permitted
        // request look unnecessary.
        QCOMPARE(now.savedCount, sent ? std::optional<qint64>(thread.messages.size()) : thread.savedCount);
        // The first request may still be waiting for its answer here. The marks set before sending
        // are what hold the second call back.
        rig.summariser->remember(thread.id); // unchanged: never a second request
        QCOMPARE(rig.settledCount(), sent ? 1 : 0);
        if (sent) {
            QTRY_COMPARE(rig.onDisk()->threads.first().savedCount, std::optional<qint64>(thread.messages.size()));
            QVERIFY(rig.store->notes().isEmpty()); // "ok" without a note keeps nothing but the marks
        }
    }

    void bodyHoldsTheLastFortyWords()
    {
        QList<Message> messages{saidBefore(u"assistant"_s, u"Morning."_s, true)};
        // With the greeting in front, m0 to m49 sit at indexes 1 to 50. Even numbers are the
        // user's, so m10, the first of the last forty, must arrive with the role "user".
        for (int i = 0; i < 50; ++i)
            messages.append(saidBefore(i % 2 ? u"assistant"_s : u"user"_s, u"m%1"_s.arg(i)));
        // The call line lands well inside the stretch that is sent, and it is flagged as an
        // opener. If openers were removed after cutting to forty instead of before, only 39
        // messages would be left and the first would be m11.
        messages.insert(30, saidBefore(u"assistant"_s, u"Voice call · 2 min"_s, true));
        messages.last().content = QString(5000, u'x');
        const Thread long_ = conversation(messages);
        MemoryRig rig(Vault{{long_}, {}, {}});
        rig.server.on("POST", memoryPath, FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}}));
        rig.summariser->remember(long_.id);
        QTRY_COMPARE(rig.server.count(memoryPath), 1);
        const QJsonObject body = rig.body();
        QCOMPARE(rig.server.requestsTo(memoryPath).last().header("content-type"), QByteArray("application/json"));
        // keys() returns the names sorted, so this comparison holds the body to exactly these
        // three fields: an additional one would fail it too.
        QCOMPARE(body.keys(), (QStringList{u"messages"_s, u"today"_s, u"weekday"_s}));
        QCOMPARE(body[u"today"_s].toString(), u"2026-03-10"_s);
        // The weekday is written in the language of the default locale, so the expected name is
        // produced the same way instead of being spelled out.
        QCOMPARE(body[u"weekday"_s].toString(), QLocale().toString(memoryBase.date(), u"dddd"));
        const QJsonArray sent = body[u"messages"_s].toArray();
        QCOMPARE(sent.size(), 40);
        QCOMPARE(sent.first()[u"content"_s].toString(), u"m10"_s);
        QCOMPARE(sent.first()[u"role"_s].toString(), u"user"_s);
        // An overlong message is cut from 5000 to 4000 characters; it is not dropped, and it still
        // counts as one of the forty.
        QCOMPARE(sent.last()[u"content"_s].toString(), QString(4000, u'x'));
        QVERIFY(!messageContents(sent).contains(u"Voice call · 2 min"_s));
        // The answer is taken in before the summariser goes: a request still out when it is destroyed never ends.
        QTRY_COMPARE(rig.onDisk()->threads.first().savedCount, std::optional<qint64>(long_.messages.size()));
    }

    void replyMakesNote_data()
    {
        QTest::addColumn<FakeHttpServer::Reply>("reply");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QStringList>("themes");
        QTest::addColumn<std::optional<QString>>("birthday");
        // The sentence has 33 characters before the 200 z's. The fallback summary keeps the first
        // 120 of the text, so 87 z's, and the fallback theme the first 60, so 27 z's. Both cuts
        // fall inside the run of z's, where a wrong length shows.
        const QString first = u"I keep putting off the move, and "_s + QString(200, u'z');
        const QString fallback = u"You talked about: "_s + first.left(120);
        const QStringList fallbackThemes{first.left(60)};
        QTest::newRow("a full note") << noted({{u"summary"_s, u"Moving is heavy."_s},
                                               {u"themes"_s, QJsonArray{u"moving"_s}},
                                               {u"birthday"_s, u"03-14"_s}})
                                     << u"Moving is heavy."_s << QStringList{u"moving"_s}
                                     << std::optional<QString>(u"03-14"_s);
        // A single number among the themes empties the whole list instead of being skipped, yet
        // the note itself is kept. The birthday has to have two digits for the month and two for
        // the day.
        QTest::newRow("lists of another type are empty, a loose birthday is ignored")
            << noted({{u"summary"_s, u"S"_s}, {u"themes"_s, QJsonArray{u"a"_s, 3}}, {u"birthday"_s, u"3-14"_s}})
            << u"S"_s << QStringList{} << std::optional<QString>();
        QTest::newRow("a dated birthday is ignored")
            << noted({{u"summary"_s, u"S"_s}, {u"birthday"_s, u"2024-03-14"_s}}) << u"S"_s << QStringList{}
            << std::optional<QString>();
        // The status decides before the body does: ok is true here, and the reply still counts as
        // failed.
        QTest::newRow("server error: fallback") << FakeHttpServer::Reply::json(500, QJsonObject{{u"ok"_s, true}})
                                                << fallback << fallbackThemes << std::optional<QString>();
        QTest::newRow("refused: fallback") << FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, false}})
                                           << fallback << fallbackThemes << std::optional<QString>();
        QTest::newRow("ok is not a boolean: fallback")
            << FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, u"true"_s}}) << fallback << fallbackThemes
            << std::optional<QString>();
        QTest::newRow("no JSON: fallback")
            << FakeHttpServer::Reply::text(200, "ok") << fallback << fallbackThemes << std::optional<QString>();
        // Even without any answer the conversation leaves a note. Compare whatIsSent, where an
        // accepted reply that lacks a note adds none.
        QTest::newRow("no connection: fallback")
            << FakeHttpServer::Reply::dropped() << fallback << fallbackThemes << std::optional<QString>();
    }
    void replyMakesNote()
    {
        QFETCH(FakeHttpServer::Reply, reply);
        QFETCH(QString, summary);
        QFETCH(QStringList, themes);
        QFETCH(std::optional<QString>, birthday);
        // Must stay the same text as "first" in the data function, since the fallback rows expect
        // pieces of it.
        const Thread talked = moveThread(u"I keep putting off the move, and "_s + QString(200, u'z'));
        MemoryRig rig(Vault{{talked}, {}, {}});
        rig.server.on("POST", memoryPath, reply);
        rig.summariser->remember(talked.id);
        QTRY_COMPARE(rig.store->notes().size(), 1);
        const Note made = rig.store->notes().first();
        QCOMPARE(made.summary, summary);
        QCOMPARE(made.themes, themes);
        QCOMPARE(made.thread, talked.id);
        // The note carries the time of the thread's last change, which lies before the rig's
        // clock, and not the moment the answer arrived.
        QCOMPARE(made.at, talked.updated);
        QVERIFY(!made.sensitive);
        // The birthday travels inside the reply's note but ends up in the profile. Rows without a
        // usable one leave the profile's field empty.
        QCOMPARE(rig.store->profile().birthday, birthday);
        rig.settle();
        QCOMPARE(rig.onDisk()->notes, rig.store->notes()); // kept in the sealed vault
    }

    // A second note for a thread replaces the first and keeps the follow-ups it already had.
    void secondNoteReplacesAndMerges()
    {
        // With 2 of 4 messages covered the thread counts as grown; otherwise remember() would send
        // nothing.
        Thread talked = moveThread();
        talked.savedCount = 2;
        Note old = note(u"old"_s, talked.id);
        // Differs from the coming item in capitals, question, state and shown flag, but has the
        // same day and the same words. That is enough for a match, and then the old entry survives
        // whole, so a question already asked does not return to pending.
        const FollowUp kept{Json::newId(), u"The Interview"_s, u"2026-03-12"_s, u"How did it go?"_s, u"asked"_s, true};
        // The new reply does not mention the dentist, so this one disappears with the old note:
        // old follow-ups live on only where the reply repeats them.
        const FollowUp dropped{Json::newId(), u"Dentist"_s, u"2026-03-13"_s, u"Did you go?"_s, u"pending"_s, false};
        old.followUps = QList<FollowUp>{kept, dropped};
        // Stands first in the vault and has to end up second, because the new note goes to the
        // front instead of taking the old one's place.
        const Note other = note(u"other"_s, Json::newId());
        MemoryRig rig(Vault{{talked}, {other, old}, {}});
        QCOMPARE(rig.store->notes().size(), 2);
        rig.server.on("POST", memoryPath,
                      noted({{u"summary"_s, u"new"_s},
                             {u"followUps"_s, QJsonArray{QJsonObject{{u"about"_s, u"the interview"_s},
                                                                     {u"on"_s, u"2026-03-12"_s},
                                                                     {u"ask"_s, u"How was the interview?"_s}},
                                                         QJsonObject{{u"about"_s, u"Flat"_s},
                                                                     {u"on"_s, u"2026-03-11"_s},
                                                                     {u"ask"_s, u"Did you see the flat?"_s}}}}}));
        rig.summariser->remember(talked.id);
        // Waits for the text and not for the size, because the replacement leaves the number of
        // notes at 2 before and after.
        QTRY_COMPARE(rig.store->notes().value(0).summary, u"new"_s);
        const QList<Note> notes = rig.store->notes();
        QCOMPARE(notes.size(), 2);
        QCOMPARE(notes.at(1), other);
        const QList<FollowUp> followUps = *notes.first().followUps;
        QCOMPARE(followUps.size(), 2);
        QCOMPARE(followUps.at(0), kept);
        QCOMPARE(followUps.at(1).about, u"Flat"_s);
        QCOMPARE(followUps.at(1).state, u"pending"_s);
    }

    void keepsSixtyNotes()
    {
        QList<Note> notes;
        // The list runs from newest to oldest, so n59 is the oldest. Adding one in front makes 61,
        // n59 falls off the end and n58 becomes the last.
        for (int i = 0; i < 60; ++i)
            notes.append(note(u"n%1"_s.arg(i), Json::newId()));
        const Thread talked = moveThread();
        MemoryRig rig(Vault{{talked}, notes, {}});
        rig.server.on("POST", memoryPath, noted({{u"summary"_s, u"newest"_s}}));
        rig.summariser->remember(talked.id);
        QTRY_COMPARE(rig.store->notes().value(0).summary, u"newest"_s);
        QCOMPARE(rig.store->notes().size(), 60);
        QCOMPARE(rig.store->notes().last().summary, u"n58"_s);
    }

    void followUpsParsed_data()
    {
        QTest::addColumn<QJsonValue>("json");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QStringList>("abouts");
        // The parameters are JSON values and not strings, so that a row can put a number where
        // text belongs.
        const auto item = [](const QJsonValue &about, const QJsonValue &on, const QJsonValue &ask = u"Ask?"_s) {
            return QJsonObject{{u"about"_s, about}, {u"on"_s, on}, {u"ask"_s, ask}};
        };
        QTest::newRow("absent") << QJsonValue() << u"2026-03-10"_s << QStringList{};
        // One entry that is not an object discards the whole list, the valid first item included.
        // Faults inside an object cost only that item, as the row on ranges and blanks shows.
        QTest::newRow("not objects") << QJsonValue(QJsonArray{item(u"a"_s, u"2026-03-10"_s), 3}) << u"2026-03-10"_s
                                     << QStringList{};
        // The day must be written with two-digit months, for today as well. When it cannot be read
        // there is nothing to measure the items against, and the result is empty.
        QTest::newRow("bad today") << QJsonValue(QJsonArray{item(u"a"_s, u"2026-03-10"_s)}) << u"2026-3-10"_s
                                   << QStringList{};
        QTest::newRow("five valid give the first three")
            << QJsonValue(QJsonArray{item(u"a"_s, u"2026-03-10"_s), item(u"b"_s, u"2026-03-11"_s),
                                     item(u"c"_s, u"2026-03-12"_s), item(u"d"_s, u"2026-03-13"_s),
                                     item(u"e"_s, u"2026-03-14"_s)})
            << u"2026-03-10"_s << QStringList{u"a"_s, u"b"_s, u"c"_s};
        // Allowed days run from today to 14 days ahead: the 24th is in, the 25th and the 9th are
        // out. The two survivors are the third and the eighth item, so the limit of three counts
        // valid items, not positions. The text is trimmed, and a repeat on the same day is
        // recognised regardless of capitals, with the first spelling kept.
        QTest::newRow("days out of range, blanks, wrong types, repeats")
            << QJsonValue(QJsonArray{item(u"yesterday"_s, u"2026-03-09"_s), item(u"fifteen"_s, u"2026-03-25"_s),
                                     item(u"fourteen"_s, u"2026-03-24"_s), item(u"  \t"_s, u"2026-03-10"_s),
                                     item(u"blank ask"_s, u"2026-03-10"_s, u" "_s), item(3, u"2026-03-10"_s),
                                     item(u"no day"_s, u"March 12"_s), item(u" Interview "_s, u"2026-03-12"_s),
                                     item(u"interview"_s, u"2026-03-12"_s)})
            << u"2026-03-10"_s << QStringList{u"fourteen"_s, u"Interview"_s};
        QTest::newRow("about cut to 60 characters") << QJsonValue(QJsonArray{item(QString(70, u'a'), u"2026-03-10"_s)})
                                                    << u"2026-03-10"_s << QStringList{QString(60, u'a')};
    }
    void followUpsParsed()
    {
        QFETCH(QJsonValue, json);
        QFETCH(QString, today);
        QFETCH(QStringList, abouts);
        const QList<FollowUp> parsed = MemoryReply::followUps(json, today);
        QStringList got;
        for (const FollowUp &followUp : parsed) {
            got.append(followUp.about);
            QCOMPARE(followUp.state, u"pending"_s);
            QVERIFY(!followUp.shown);
        }
        QCOMPARE(got, abouts);
    }

    void words()
    {
        // "dog's" loses its ending while "isn't" stays whole. "the" is dropped although "dog" is
        // no longer than it, so length alone does not decide what counts.
        QCOMPARE(VellmoraTalk::words(u"It's the dog's bowl, isn't it? Running 5k!!"_s),
                 (QSet<QString>{u"dog"_s, u"bowl"_s, u"isn't"_s, u"running"_s}));
        // Lower-casing reaches beyond ASCII, the no-break space separates two words, and digits of
        // other scripts form a word as letters do.
        QCOMPARE(VellmoraTalk::words(u"Über MÜDE, café\u00a0naïve ٣٤٥"_s),
                 (QSet<QString>{u"über"_s, u"müde"_s, u"café"_s, u"naïve"_s, u"٣٤٥"_s}));
    }

    void relevantNotes_data()
    {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<QStringList>("chosen");
        // Newest first: n0 sensitive about the divorce; n1 plain; n2 and n4 about running; n3 about running twice.
        QTest::newRow("empty text: the three newest plain notes")
            << QString() << QStringList{u"n1"_s, u"n2"_s, u"n3"_s};
        // n1 leads without sharing a word. After it comes n3, which has "running" in its summary
        // and in a commitment, ahead of n2 and n4, which have it once. Those two tie, and n2,
        // nearer the front, gets the last of the three places.
        QTest::newRow("overlap first, ties in order") << u"running again"_s << QStringList{u"n1"_s, u"n3"_s, u"n2"_s};
        QTest::newRow("a sensitive note only when it shares a word")
            << u"the divorce papers"_s << QStringList{u"n0"_s, u"n1"_s, u"n2"_s};
    }
    void relevantNotes()
    {
        QFETCH(QString, latest);
        QFETCH(QStringList, chosen);
        // The notes carry their matching words in different fields: summary, commitments, themes
        // and people. The rows therefore also show that each of these fields is searched.
        Note n0 = note(u"n0 divorce"_s);
        n0.sensitive = true;
        const Note n1 = note(u"n1 work"_s);
        Note n2 = note(u"n2"_s);
        n2.themes = {u"running"_s};
        Note n3 = note(u"n3 running"_s);
        n3.commitments = {u"go running again"_s};
        Note n4 = note(u"n4"_s);
        n4.people = QStringList{u"Running club"_s};
        QStringList got;
        // The first word of each summary is the note's label, so the comparison covers both the
        // selection and its order.
        for (const Note &picked : VellmoraTalk::relevant({n0, n1, n2, n3, n4}, latest, 3))
            got.append(picked.summary.section(u' ', 0, 0));
        QCOMPARE(got, chosen);
    }

    void memoryLeadText()
    {
        // With nothing known the result is empty, not a heading and instructions around no
        // content.
        QCOMPARE(VellmoraTalk::memoryLead(Profile{}, {}, u"hello"_s, memoryBase), std::nullopt);

        Profile profile;
        profile.callMe = u"Sam"_s;
        profile.hope = u"calm"_s;
        profile.about = QStringList{u"Likes tea"_s};
        Note older = note(u"We talked about sleep."_s);
        // Eleven days come out as "2 weeks ago", by the same rounding that the daysAgo test pins
        // down.
        older.at = memoryBase.addDays(-11);
        older.helped = {u"a walk"_s, u"tea"_s};
        older.preferences = {u"gently"_s};
        Note newer = note(u"We talked about the move."_s);
        newer.commitments = {u"call the landlord"_s, u"pack"_s};
        // Adjacent string literals join into one, so the u prefix on the first piece and the
        // suffix on the last serve them all. The newer note has commitments only and the older one
        // only what helped and how to speak: a list that is empty leaves no label behind.
        QCOMPARE(VellmoraTalk::memoryLead(profile, {newer, older}, QString(), memoryBase),
                 u"[WHAT YOU REMEMBER ABOUT ME, from our earlier conversations. These are notes, not a transcript.]\n"
                 "Call me Sam.\n"
                 "What I hope for: calm.\n"
                 "\n"
                 "What other AI apps knew about me, which I chose to bring here:\n"
                 "- Likes tea\n"
                 "\n"
                 "- From yesterday: We talked about the move. I said I would: call the landlord; pack.\n"
                 "- From 2 weeks ago: We talked about sleep. What helped: a walk; tea. How I asked to be spoken to: "
                 "gently.\n"
                 "\n"
                 "How to use this: only when it helps with what I am saying now. Mention a past conversation at most "
                 "once in a reply, and never as a recap. Never bring up something painful from before unless I raise "
                 "it. If a note and what I say now disagree, believe me now. Never pretend to remember anything that "
                 "is not written here."_s);
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated moc code has to be included
// after it, where the class is complete.
VQ_TEST_GUILESS_MAIN(TestMemoryNotes)
#include "tst_memorynotes.moc"
