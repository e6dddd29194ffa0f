/*
 * Checks which messages open a conversation and how they are worded. Most tests hand VellmoraTalk
 * a fixed time together with a profile, notes or phrases, and compare complete sentences. The last
 * three drive a ChatRig instead, where the store picks the openers, remembers which follow-ups
 * were asked, and starts or refreshes threads as the clock moves. Ages and greetings go by local
 * calendar days, so many times lie close to midnight or to a change of clocks.
 */
#include "ChatFixture.h"
#include "TestMain.h"
#include "VellmoraTalk.h"

#include <QLocale>

using namespace Qt::StringLiterals;
using namespace Chat;

// Runs under more than one time zone (see the test's registration): every date here is local.
namespace {

// The default of noon keeps a date that only stands for its day away from midnight and from the
// hours in which clocks change.
QDateTime local(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

// With the defaults this is a bare note: it has neither commitment nor theme, so an opener finds
// nothing in it to take up. The summary is filler and appears in none of the expected sentences.
Note noteAt(const QDateTime &at, const QStringList &commitments = {}, const QStringList &themes = {},
            bool sensitive = false)
{
    Note made;
    made.id = Json::newId();
    made.at = at;
    made.summary = u"s"_s;
    made.commitments = commitments;
    made.themes = themes;
    made.sensitive = sensitive;
    return made;
}

// Pending and not yet shown, which is the state the store needs before it will ask about it.
FollowUp followUp(const QString &on, const QString &about = u"the interview"_s,
                  const QString &ask = u"How did the interview go?"_s)
{
    return FollowUp{Json::newId(), about, on, ask, u"pending"_s, false};
}

// Built on met(), because the store opens no conversation for a profile that has not been
// introduced yet.
Profile profile(const QString &callMe, const QString &broughtHere = {}, const std::optional<QString> &birthday = {})
{
    Profile made = met();
    made.callMe = callMe;
    made.broughtHere = broughtHere;
    made.birthday = birthday;
    return made;
}

// 8 January 2022 is day 19,000 since 1970: greeting index 0 of five, first hello index 1 of three.
const QDateTime day19000 = local(2022, 1, 8, 9, 30);

} // namespace

Q_DECLARE_METATYPE(Chat::Profile)
Q_DECLARE_METATYPE(QList<Chat::Note>)
Q_DECLARE_METATYPE(std::optional<Chat::FollowUp>)

class TestOpeners : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void openers_data()
    {
        QTest::addColumn<Profile>("who");
        QTest::addColumn<QList<Note>>("notes");
        QTest::addColumn<std::optional<FollowUp>>("due");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("expected");
        const QDateTime yesterday = day19000.addDays(-1);
        const QString pickUp = u". Want to pick that up, or is something else on your mind?"_s;
        QTest::newRow("returning, no name, commitment of yesterday")
            << profile(QString()) << QList<Note>{noteAt(yesterday, {u"I'm going to run every morning."_s})}
            << std::optional<FollowUp>() << day19000
            << QStringList{u"Hey, it's really good to see you again."_s,
                           u"Yesterday you said you would run every morning"_s + pickUp};
        QTest::newRow("the greeting changes at local midnight")
            << profile(u"Sam"_s) << QList<Note>{noteAt(yesterday, {}, {u"sleep"_s})} << std::optional<FollowUp>()
            << day19000.addDays(1).addSecs(-(9 * 3600 + 1800) - 1) // 23:59:59 of day 19,000
            << QStringList{u"Hey Sam, it's really good to see you again."_s,
                           u"Yesterday we talked about sleep"_s + pickUp};
        // One second after the row above, two things change together. The greeting moves to 19,001
        // % 5 = 1, the second of five, and the note turns from "yesterday" to "2 days ago",
        // although only 38.5 hours have passed since it was made.
        QTest::newRow("the next local day")
            << profile(u"Sam"_s) << QList<Note>{noteAt(yesterday, {}, {u"sleep"_s})} << std::optional<FollowUp>()
            << day19000.addDays(1).addSecs(-(9 * 3600 + 1800)) // 00:00 of day 19,001
            << QStringList{u"There you are Sam. I'm glad you came back."_s,
                           u"2 days ago we talked about sleep"_s + pickUp};
        // The sensitive note is passed over without a trace, and the search goes on to the next
        // one, from three days ago.
        QTest::newRow("a sensitive newest note is skipped")
            << profile(u"Sam"_s)
            << QList<Note>{noteAt(yesterday, {u"I'll tell nobody"_s}, {}, true),
                           noteAt(day19000.addDays(-3), {u"call my sister."_s})}
            << std::optional<FollowUp>() << day19000
            << QStringList{u"Hey Sam, it's really good to see you again."_s,
                           u"3 days ago you said you would call your sister"_s + pickUp};
        // Unlike a sensitive note, an open one with nothing to take up stops the search: "run" in
        // the second note is not used, and the general question follows.
        QTest::newRow("a bare first open note ends the search")
            << profile(u"Sam"_s) << QList<Note>{noteAt(yesterday), noteAt(yesterday, {u"run"_s})}
            << std::optional<FollowUp>() << day19000
            << QStringList{u"Hey Sam, it's really good to see you again."_s, u"What's on your mind today?"_s};
        // The note offers the commitment "run" as well, so this row also shows that a due
        // follow-up comes before it.
        QTest::newRow("a due follow-up is asked")
            << profile(u"Sam"_s) << QList<Note>{noteAt(yesterday, {u"run"_s})}
            << std::optional<FollowUp>(followUp(u"2022-01-08"_s)) << day19000
            << QStringList{u"Hey Sam, it's really good to see you again."_s,
                           u"Last time you mentioned the interview. How did it go?"_s};
        // The birthday replaces the greeting of the day. The form "1-8" without leading zeros is
        // understood here, though a server reply has to use two digits each.
        QTest::newRow("birthday") << profile(u"Sam"_s, {}, u"1-8"_s) << QList<Note>{noteAt(yesterday)}
                                  << std::optional<FollowUp>() << day19000
                                  << QStringList{u"Happy birthday Sam. I'm really glad you're here."_s,
                                                 u"What's on your mind today?"_s};
        // Without any notes this counts as a first conversation, and the openers shrink to a
        // single message. The quoted words are trimmed, and their own full stop is not doubled.
        QTest::newRow("first conversations: what brought them")
            << profile(u"Sam"_s, u"  I feel stuck at work.  "_s) << QList<Note>{} << std::optional<FollowUp>()
            << day19000
            << QStringList{
                   u"Hey Sam, I'm glad you're here. You said \"I feel stuck at work.\" Want to tell me more?"_s};
        // The first letter is lowered to fit mid-sentence, and "?!" gives way to a full stop. The
        // row before keeps its capital because it starts with the word "I", the row after because
        // "ADHD" is all capitals.
        QTest::newRow("what brought them, lower-cased and without its marks")
            << profile(QString(), u"Feeling lost?!"_s) << QList<Note>{} << std::optional<FollowUp>() << day19000
            << QStringList{u"Hey, I'm glad you're here. You said \"feeling lost.\" Want to tell me more?"_s};
        QTest::newRow("an abbreviation keeps its capitals")
            << profile(QString(), u"ADHD, mostly"_s) << QList<Note>{} << std::optional<FollowUp>() << day19000
            << QStringList{u"Hey, I'm glad you're here. You said \"ADHD, mostly.\" Want to tell me more?"_s};
        // Index 1 of the three hellos, the same as in the late-night row, so the two differ just
        // in the part of day and the name. Without a name its comma goes as well.
        QTest::newRow("first hello by the part of day, no name")
            << profile(QString()) << QList<Note>{} << std::optional<FollowUp>() << day19000
            << QStringList{u"Morning. I'm glad you came. What's on your mind?"_s};
        QTest::newRow("first hello late at night")
            << profile(u"Sam"_s) << QList<Note>{} << std::optional<FollowUp>() << local(2022, 1, 8, 23)
            << QStringList{u"You're up late, Sam. I'm glad you came. What's on your mind?"_s};
        // 19,001 % 3 = 2 selects the third hello, which puts the part of day into its question.
        QTest::newRow("first hello of the next day")
            << profile(u"Sam"_s) << QList<Note>{} << std::optional<FollowUp>() << local(2022, 1, 9, 18)
            << QStringList{u"Hi Sam, it's good to meet you. How's your evening going?"_s};
    }
    void openers()
    {
        QFETCH(Profile, who);
        QFETCH(QList<Note>, notes);
        QFETCH(std::optional<FollowUp>, due);
        QFETCH(QDateTime, now);
        QFETCH(QStringList, expected);
        QCOMPARE(VellmoraTalk::openers(who, notes, due, now), expected);
    }

    void followUpQuestion_data()
    {
        QTest::addColumn<QString>("about");
        QTest::addColumn<QString>("ask");
        QTest::addColumn<QString>("expected");
        QTest::newRow("named") << u"the interview"_s << u"How did the interview go?"_s
                               << u"Last time you mentioned the interview. How did it go?"_s;
        // The match ignores capitals and replaces the first mention alone; the second "exam"
        // stays. Only the word itself is replaced, so an article in front of it remains. In the
        // lead-in the topic is lower-cased.
        QTest::newRow("case-insensitive, first only")
            << u"Exam"_s << u"Did the EXAM and the exam go well?"_s
            << u"Last time you mentioned exam. Did the it and the exam go well?"_s;
        // When the topic does not occur as a whole word, the question is returned unchanged,
        // without the "Last time you mentioned" in front.
        QTest::newRow("inside a word is no mention")
            << u"cat"_s << u"How is the catalogue?"_s << u"How is the catalogue?"_s;
        // A plus sign means repetition in a regular expression, so the topic has to be escaped
        // before it is searched for.
        QTest::newRow("pattern characters are literal")
            << u"x+y"_s << u"Is x+y done?"_s << u"Last time you mentioned x+y. Is it done?"_s;
        QTest::newRow("a dot is no wildcard") << u"a.b"_s << u"Was axb fine?"_s << u"Was axb fine?"_s;
        // Needs case folding and word limits that know letters beyond ASCII; otherwise "ÜBUNG"
        // would not be found.
        QTest::newRow("words beyond ASCII")
            << u"Übung"_s << u"Wie war die ÜBUNG?"_s << u"Last time you mentioned übung. Wie war die it?"_s;
    }
    void followUpQuestion()
    {
        QFETCH(QString, about);
        QFETCH(QString, ask);
        QFETCH(QString, expected);
        QCOMPARE(VellmoraTalk::followUpQuestion(followUp(u"2026-01-01"_s, about, ask)), expected);
    }

    void threads_data()
    {
        QTest::addColumn<bool>("commitment");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("I'll") << true << u"I'll call my sister."_s << u"you said you would call your sister"_s;
        // Runs of spaces and tabs shrink to one space before the lead is looked for, so "i   AM
        // going to" is still recognised. "Me" and "MY" are turned whatever their case.
        QTest::newRow("spaces and case") << true << u"  i   AM going to\ttell Me about MY week!! "_s
                                         << u"you said you would tell you about your week"_s;
        QTest::newRow("to") << true << u"To rest myself"_s << u"you said you would rest yourself"_s;
        // Starts with "I" but announces no plan, so it cannot follow "you said you would" and is
        // quoted as it stands.
        QTest::newRow("I without intent") << true << u"I can't sleep."_s << u"you said, \"I can't sleep.\""_s;
        QTest::newRow("Ida is no I") << true << u"Ida's party"_s << u"you said you would ida's party"_s;
        QTest::newRow("mine is not my") << true << u"fix mine"_s << u"you said you would fix mine"_s;
        // Recognised by its first word "should"; the row below has no such word and is recognised
        // by its question mark. In both the mark appears once in the result.
        QTest::newRow("a question") << false << u"should I quit?"_s << u"you asked, \"Should I quit?\""_s;
        QTest::newRow("a question by its mark") << false << u"the move?"_s << u"you asked, \"The move?\""_s;
        // "me" makes this a statement about the user, so it is quoted and not fitted after "we
        // talked about".
        QTest::newRow("speaks of the user") << false << u"work drains me."_s << u"you said, \"Work drains me.\""_s;
        QTest::newRow("a short topic") << false << u"Sleep and   stress."_s << u"we talked about sleep and stress"_s;
        QTest::newRow("Howard is no how") << false << u"Howard's visit"_s << u"we talked about howard's visit"_s;
        // Ten words are too many for a topic and are quoted, while the three of "Sleep and stress"
        // still fit into the sentence.
        QTest::newRow("a long topic") << false << u"the long story of the family farm and its sale"_s
                                      << u"you said, \"The long story of the family farm and its sale.\""_s;
    }
    void threads()
    {
        QFETCH(bool, commitment);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(commitment ? VellmoraTalk::commitmentThread(text) : VellmoraTalk::themeThread(text), expected);
    }

    // Counted in local calendar days: a change of clocks in between must not move the count.
    void daysAgo_data()
    {
        QTest::addColumn<QDateTime>("date");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("expected");
        QTest::newRow("same day") << local(2026, 3, 8, 0, 5) << local(2026, 3, 8, 23, 55) << u"earlier today"_s;
        // A date after now would give a negative count; it reads the same as the current day.
        QTest::newRow("later than now") << local(2026, 3, 9) << local(2026, 3, 8) << u"earlier today"_s;
        QTest::newRow("a minute before midnight")
            << local(2026, 3, 7, 23, 59) << local(2026, 3, 8, 0, 0) << u"yesterday"_s;
        // From 00:30 to 00:10 seven dates later is 20 minutes short of seven full days, and an
        // hour shorter still where the clocks went forward. Dividing elapsed hours by 24 would
        // give 6 and lose the week.
        QTest::newRow("across the American spring change")
            << local(2026, 3, 5, 0, 30) << local(2026, 3, 12, 0, 10) << u"a week ago"_s;
        QTest::newRow("across the European spring change")
            << local(2026, 3, 26, 0, 30) << local(2026, 3, 30, 0, 10) << u"4 days ago"_s;
        // 16 calendar days, and 16 / 7 is about 2.3, hence two weeks. The hour gained in autumn
        // must not add a day.
        QTest::newRow("across the autumn changes")
            << local(2026, 10, 20, 23, 30) << local(2026, 11, 5, 23, 50) << u"2 weeks ago"_s;
        // Weeks are rounded to the nearest: 10 / 7 is about 1.4 and gives one week, while the 11
        // days below are about 1.6 and give two.
        QTest::newRow("ten days") << local(2026, 1, 1) << local(2026, 1, 11) << u"a week ago"_s;
        QTest::newRow("eleven days") << local(2026, 1, 1) << local(2026, 1, 12) << u"2 weeks ago"_s;
    }
    void daysAgo()
    {
        QFETCH(QDateTime, date);
        QFETCH(QDateTime, now);
        QFETCH(QString, expected);
        QCOMPARE(VellmoraTalk::daysAgo(date, now), expected);
    }

    void dayNameAndBirthday()
    {
        const QDateTime now = local(2026, 3, 28, 23, 30); // the night before Europe's spring change
        QCOMPARE(VellmoraTalk::dayName(u"2026-03-28"_s, now), u"today"_s);
        // Half an hour away and still "tomorrow", because the date counts and not the distance in
        // hours.
        QCOMPARE(VellmoraTalk::dayName(u"2026-03-29"_s, now), u"tomorrow"_s);
        QCOMPARE(VellmoraTalk::dayName(u"2026-03-27"_s, now), QLocale().toString(QDate(2026, 3, 27), u"dddd"));
        // Seven days ahead is the same weekday as now, so the name of the day could be mistaken
        // for today; the date is given instead.
        QCOMPARE(VellmoraTalk::dayName(u"2026-04-04"_s, now), QLocale().toString(QDate(2026, 4, 4), u"MMM d"));
        // A day that cannot be read comes back exactly as it was passed in.
        QCOMPARE(VellmoraTalk::dayName(u"2026-4-4"_s, now), u"2026-4-4"_s);

        const QDateTime feb28 = local(2026, 2, 28);
        const QDateTime leapFeb28 = local(2028, 2, 28);
        // Someone born on 29 February is greeted on the 28th in 2026, which has no 29th. In the
        // leap year 2028 the 28th is refused and the 29th itself counts.
        QVERIFY(VellmoraTalk::isBirthday(u"02-29"_s, feb28));
        QVERIFY(VellmoraTalk::isBirthday(u"2-29"_s, feb28));
        QVERIFY(!VellmoraTalk::isBirthday(u"02-29"_s, leapFeb28));
        QVERIFY(VellmoraTalk::isBirthday(u"02-29"_s, local(2028, 2, 29)));
        QVERIFY(!VellmoraTalk::isBirthday(u"Feb 29"_s, feb28));
        // Day and month would match, but a text that includes the year is not accepted as a
        // birthday.
        QVERIFY(!VellmoraTalk::isBirthday(u"2026-02-28"_s, feb28));
        QVERIFY(!VellmoraTalk::isBirthday(std::nullopt, feb28));
    }

    // Which pending follow-up becomes the second opener, and that it is asked only once.
    void dueFollowUpAskedOnce()
    {
        ChatRig rig;
        rig.clock.setNow(local(2026, 3, 30, 0, 30)); // after Europe's spring change
        Note newer = noteAt(local(2026, 3, 29));
        Note older = noteAt(local(2026, 3, 20));
        // Counted from 30 March, the 23rd is 7 days back, the last day still asked about, and the
        // 22nd is 8 days back, which is too old. The 31st has not come yet.
        const FollowUp sevenBack = followUp(u"2026-03-23"_s, u"the seven"_s, u"Seven?"_s);
        const FollowUp eightBack = followUp(u"2026-03-22"_s, u"the eight"_s, u"Eight?"_s);
        const FollowUp sameDayOlderNote = followUp(u"2026-03-23"_s, u"the older"_s, u"Older?"_s);
        const FollowUp ahead = followUp(u"2026-03-31"_s, u"tomorrow"_s, u"Tomorrow?"_s);
        // The follow-up of tomorrow stands first on purpose of the order check: it has to be
        // passed over and must not end the search. The one after it shares its day with an entry
        // of the older note and is asked earlier, because its note is newer.
        newer.followUps = QList<FollowUp>{ahead, sevenBack};
        older.followUps = QList<FollowUp>{eightBack, sameDayOlderNote};
        rig.write(Vault{{}, {newer, older}, met()});
        rig.open();
        // Lists what is still to come. The three past ones are missing although they too are
        // pending and have not been shown.
        QCOMPARE(rig.store->unshownFollowUps(), QList<FollowUp>{ahead});

        rig.store->ensureOpened(rig.clock.now());
        QCOMPARE(rig.store->current()->messages.last().content, u"Seven?"_s);
        // Once asked, a follow-up leaves this list, while the one that is too old stays in it. The
        // order is that of the notes, then of the entries within each note.
        QCOMPARE(rig.store->allFollowUps(), (QList<FollowUp>{ahead, eightBack, sameDayOlderNote}));

        rig.store->newThread();
        QCOMPARE(rig.store->current()->messages.last().content, u"Older?"_s);
        rig.store->newThread(); // eight days back is never asked, and stays pending
        QCOMPARE(rig.store->current()->messages.last().content, u"What's on your mind today?"_s);
        QCOMPARE(rig.store->allFollowUps(), (QList<FollowUp>{ahead, eightBack}));

        // Being shown and being asked are separate: afterwards this entry is gone from the unshown
        // list but remains in allFollowUps(), where it is the one left once the old one has been
        // dropped.
        rig.store->markShown(ahead.id);
        QVERIFY(rig.store->unshownFollowUps().isEmpty());
        rig.store->dropFollowUp(eightBack.id);
        QCOMPARE(rig.store->allFollowUps().size(), 1);
        rig.settle();
        QCOMPARE(rig.onDisk()->notes, rig.store->notes());
    }

    void meetingOpensTheConversation()
    {
        ChatRig rig;
        rig.clock.setNow(local(2026, 3, 10, 9));
        rig.open();
        rig.store->ensureOpened(rig.clock.now()); // not met yet: nothing
        QVERIFY(rig.store->threads().isEmpty());
        // The answers are tidied before they are kept: the name is reduced to its first word,
        // blanks around the reason are removed, and the 300 characters of hope are cut to 240.
        rig.store->meet(u"  Sam Smith "_s, u" work \n"_s, QString(300, u'h'));
        QCOMPARE(rig.store->profile().callMe, u"Sam"_s);
        QCOMPARE(rig.store->profile().broughtHere, u"work"_s);
        QCOMPARE(rig.store->profile().hope.size(), 240);
        QCOMPARE(rig.store->profile().metAt, rig.clock.now());
        // A copy, not a reference, since the store goes on changing its thread and the checks
        // below compare against this earlier state.
        const Thread first = *rig.store->current();
        QCOMPARE(first.messages.size(), 1);
        QVERIFY(first.messages.first().opener.value_or(false));

        rig.clock.setNow(local(2026, 3, 10, 23, 59));
        rig.store->ensureOpened(rig.clock.now()); // the same day: unchanged
        QCOMPARE(*rig.store->current(), first);
        rig.clock.setNow(local(2026, 3, 11, 0, 1));
        // Only two minutes after the previous call, but past midnight. The user has written
        // nothing in the thread, so it keeps its id and gets new openers in place of a second
        // empty thread being added.
        rig.store->ensureOpened(rig.clock.now()); // a new day: fresh openers in the same, unused thread
        QCOMPARE(rig.store->current()->id, first.id);
        QCOMPARE(rig.store->current()->messages.first().at, rig.clock.now());
    }

    void meetingWithNothingStillOpens()
    {
        ChatRig rig;
        rig.clock.setNow(day19000);
        rig.open();
        // Three empty answers still count as having met: metAt is set, and the conversation opens
        // with the hello that openers_data expects for a nameless profile at this same time.
        rig.store->meet(QString(), QString(), QString());
        QVERIFY(rig.store->profile().metAt);
        QCOMPARE(rig.store->current()->messages.first().content, u"Morning. I'm glad you came. What's on your mind?"_s);
    }
};

VQ_TEST_GUILESS_MAIN(TestOpeners)
#include "tst_openers.moc"
