#include "JournalFixture.h"
#include "TestMain.h"

#include "DictationProblem.h"
#include "TodayJournalSet.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Fills a list with empty answers up to nine, the length the card saves. A longer list is returned
// as it is.
QStringList nine(const QStringList &start = {})
{
    QStringList answers = start;
    while (answers.size() < 9)
        answers.append(QString());
    return answers;
}

} // namespace

class TestJournalCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The stored list is what the day holds before the card appears, and the expected one is what
    // the card makes of it.
    void comingOnScreen_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<int>("step");
        QTest::newRow("nothing saved") << QStringList() << nine() << 0;
        // An answer of spaces and tabs counts as blank but is kept unchanged, so the card starts
        // at index 2 with " \t" still in the list.
        QTest::newRow("half done, the first blank is the step")
            << QStringList{u"Steady"_s, u"a"_s, u" \t"_s} << nine({u"Steady"_s, u"a"_s, u" \t"_s}) << 2;
        QTest::newRow("all written starts at the first") << QStringList(9, u"x"_s) << QStringList(9, u"x"_s) << 0;
        QTest::newRow("a longer list is cut") << QStringList(11, u"y"_s) << QStringList(9, u"y"_s) << 0;
    }

    void comingOnScreen()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, answers);
        QFETCH(int, step);
        JournalFixture f;
        // The answers are stored before the card is made, because the card takes its list and its
        // step from the day when it comes on screen.
        if (!stored.isEmpty())
            f.day.store->saveJournal(false, stored);
        const auto card = f.card();
        QCOMPARE(card->answers(), answers);
        QCOMPARE(card->step(), step);
        // Steps count from zero and the label from one: step 2 reads "3 of 9".
        QCOMPARE(card->stepLabel(), u"%1 of 9"_s.arg(step + 1));
        card->advance();
        QCOMPARE(f.saved(), answers); // the next save writes the list as the card holds it
    }

    void nextSavesBackDoesNotAndTheButtonSaysWhatItDoes()
    {
        JournalFixture f;
        const auto card = f.card();
        QVERIFY(!card->backShown());
        QVERIFY(card->hasChoices());
        // The button depends on the current answer: "Skip" while it is blank, "Next" once there is
        // text, and "Finish" for a written answer on the last question.
        QCOMPARE(card->mainButton(), u"Skip"_s);
        card->setAnswer(u"Flat-ish"_s); // an answer that is no choice still counts as written
        QCOMPARE(card->mainButton(), u"Next"_s);
        card->advance();
        QCOMPARE(f.saved(), nine({u"Flat-ish"_s}));
        QCOMPARE(card->step(), 1);
        QVERIFY(card->backShown());
        // Typed on the second question and left without advancing, so the saved list checked below
        // must still lack it.
        card->setAnswer(u"my family"_s);
        card->back();
        QCOMPARE(card->step(), 0);
        QCOMPARE(card->answer(), u"Flat-ish"_s);
        QCOMPARE(f.saved(), nine({u"Flat-ish"_s})); // back saved nothing
        // Eight moves from step 0 reach index 8, the ninth and last question.
        for (int i = 0; i < 8; ++i)
            card->advance();
        QCOMPARE(card->step(), 8);
        card->setAnswer(u"kind"_s);
        QCOMPARE(card->mainButton(), u"Finish"_s);
    }

    void aChoiceAdvancesAMomentLater()
    {
        JournalFixture f;
        const auto card = f.card();
        // The answer is set at once but the step waits, so the choice can be seen before the
        // question changes. The 250 ms pass on the fixture's clock, not in real time.
        card->choose(u"Steady"_s);
        QCOMPARE(card->answer(), u"Steady"_s);
        QCOMPARE(card->step(), 0);
        f.day.clock.advance(250ms);
        QCOMPARE(card->step(), 1);
        QCOMPARE(f.saved().first(), u"Steady"_s);
    }

    void theLastStepSavesAndReflects()
    {
        JournalFixture f;
        const auto card = f.card();
        card->choose(u"Heavy"_s);
        f.day.clock.advance(250ms);
        // The spaces around the text are deliberate: the answer must reach the reply request
        // untrimmed, while the answer made only of whitespace below must be left out of it.
        card->setAnswer(u"  my walk  "_s);
        card->advance();
        card->setAnswer(u" \n "_s);
        for (int i = 2; i < 9; ++i)
            card->advance();
        QCOMPARE(card->mainButton(), u"Skip"_s);
        card->advance(); // a skip on the last question ends the journal
        QVERIFY(card->closing());
        QCOMPARE(f.saved().size(), 9);
        QTRY_COMPARE(f.reflection.calls.size(), 1);
        const RecordingReflection::Call call = f.reflection.calls.first();
        const QStringList questions = TodayJournalSet::morning().questions();
        // Only written answers are sent, each paired with the question at its own index, so two
        // pairs remain of nine.
        QCOMPARE(call.pairs, (QList<QuestionAnswer>{{questions[0], u"Heavy"_s}, {questions[1], u"  my walk  "_s}}));
        QVERIFY(!call.evening);
        QCOMPARE(call.inARow, 1); // read after the save, so today counts
        QVERIFY(call.firstEver);
        QTRY_COMPARE(card->reply(), u"A kind reply."_s);
        QVERIFY(!card->asking());
        // The reply is spoken as well as shown, since voice is left on in this fixture.
        QCOMPARE(f.speech.said.last(), u"A kind reply."_s);
        card->end();
        QCOMPARE(f.todayShown, 1);
    }

    void everyBlankStillAsksAndVoiceOffOnlyShows()
    {
        JournalFixture f;
        // Voice and the reply's result are set before the card is made. The failure must end up as
        // the card's error text and must not be spoken.
        f.voiceOn = false;
        f.reflection.result = ReflectResult::failure(u"Not signed in."_s);
        const auto card = f.card(true);
        // Nine moves from step 0 pass the last question without a written answer. The request is
        // still made, with no pairs.
        for (int i = 0; i < 9; ++i)
            card->advance();
        QTRY_COMPARE(f.reflection.calls.size(), 1);
        QVERIFY(f.reflection.calls.first().pairs.isEmpty());
        QVERIFY(f.reflection.calls.first().evening);
        QTRY_COMPARE(card->replyError(), u"Not signed in."_s);
        QVERIFY(f.speech.said.isEmpty());
        // Looking back after the journal has closed returns to the first question.
        card->lookBack();
        QCOMPARE(card->step(), 0);
    }

    // From question 4 the voice reads each question, listens, and after question 9 asks for the reply.
    void theVoiceChainFromQuestionFour()
    {
        JournalFixture f;
        f.day.store->saveJournal(false, {u"Steady"_s, u"a"_s, u"b"_s});
        const auto card = f.card();
        QCOMPARE(card->step(), 3);
        card->answerByVoice();
        const QStringList questions = TodayJournalSet::morning().questions();
        // One round per question: the question is read aloud, spoken() ends the reading and starts
        // listening, a partial transcript appears in the card, and say() delivers the final
        // answer, which moves the chain to the next index.
        for (int i = 3; i < 9; ++i) {
            QCOMPARE(card->voiceIndex(), i);
            QCOMPARE(card->step(), i);
            QCOMPARE(f.speech.said.last(), questions[i]);
            f.spoken();
            QVERIFY(f.recognizer.last);
            f.recognizer.send(u"partial %1"_s.arg(i));
            QCOMPARE(card->answers()[i], u"partial %1"_s.arg(i)); // the live transcript shows as it is heard
            f.say(u"answer %1"_s.arg(i));
        }
        QVERIFY(!card->voiceRunning());
        QVERIFY(card->closing());
        QTRY_COMPARE(f.reflection.calls.size(), 1);
        // The three stored answers and the six spoken ones make nine pairs.
        QCOMPARE(f.reflection.calls.first().pairs.size(), 9);
        QCOMPARE(f.reflection.calls.first().pairs.last().second, u"answer 8"_s);
        QCOMPARE(f.saved()[8], u"answer 8"_s);
    }

    // "Stop voice" during question 6 keeps answers 4 and 5 in the card, unsaved, and the late completion of the
    // question being read starts nothing.
    void stoppingTheVoice()
    {
        JournalFixture f;
        f.day.store->saveJournal(false, {u"Steady"_s, u"a"_s, u"b"_s});
        const auto card = f.card();
        card->answerByVoice();
        f.spoken();
        f.say(u"four"_s);
        f.spoken();
        f.say(u"five"_s);
        // Two spoken answers lead from index 3 to index 5, which is question 6, still being read
        // aloud when the voice is stopped.
        QCOMPARE(card->voiceIndex(), 5);
        // Both counts are taken just before the stop, so the checks below measure only what the
        // stop and the late end of speech cause.
        const qsizetype recognitions = f.recognizer.requests.size();
        const int stops = f.speech.stops;
        card->stopVoice();
        QVERIFY(!card->voiceRunning());
        QCOMPARE(f.speech.stops, stops + 1);
        f.spoken(); // the question's speech ends after the stop
        QCOMPARE(f.recognizer.requests.size(), recognitions);
        QCOMPARE(card->answers().mid(3, 2), (QStringList{u"four"_s, u"five"_s}));
        // The stored list still has its three entries and is not even padded to nine, which shows
        // that no save took place.
        QCOMPARE(f.saved(), (QStringList{u"Steady"_s, u"a"_s, u"b"_s}));
        QVERIFY(f.reflection.calls.isEmpty());
    }

    void dictationThatGivesUpEndsTheChainWithItsReason()
    {
        JournalFixture f;
        const auto card = f.card(true);
        card->answerByVoice();
        f.spoken();
        // The clock passes the whole waiting time with nothing heard, and the pending events are
        // then run so that the card has handled the end before the checks.
        f.day.clock.advance(std::chrono::milliseconds(qint64(JournalCard::giveUpSeconds * 1000)));
        QCoreApplication::processEvents();
        QVERIFY(!card->voiceRunning());
        QCOMPARE(card->replyError(), dictationProblemText(DictationProblem::NothingHeard));
        // The chain ends where it was, with the reason shown in the place of a reply error.
        QCOMPARE(card->step(), 0);
    }

    // Answers typed or dictated since the last "Next" are saved when the card goes away, without a reply and
    // without a second credit.
    void goingAwayKeepsWhatWasWritten()
    {
        JournalFixture f;
        const auto card = f.card();
        card->choose(u"Steady"_s);
        f.day.clock.advance(250ms);
        // Taken after the first save, so a credit for that save is already in the number and any
        // further one would show as a difference.
        const int essence = f.day.essence->total();
        card->setAnswer(u"typed before a page switch"_s);
        card->disappear();
        QCOMPARE(f.saved().mid(0, 2), (QStringList{u"Steady"_s, u"typed before a page switch"_s}));
        QCOMPARE(f.day.essence->total(), essence);
        QVERIFY(f.reflection.calls.isEmpty());
        QCOMPARE(f.speech.stops, 1);

        // A second card reads back what the first one saved: two answers are written, so it starts
        // at index 2.
        const auto again = f.card();
        QCOMPARE(again->step(), 2);
        QCOMPARE(again->answers()[1], u"typed before a page switch"_s);
    }

    void goingAwayWithNothingNewSavesNothing()
    {
        JournalFixture f;
        const auto card = f.card();
        // The spy is attached after the card is made, so it counts only changes caused by leaving.
        QSignalSpy saves(f.day.store.get(), &TodayStore::daysChanged);
        card->disappear();
        QCOMPARE(saves.size(), 0);
        // The answers stay unset; a list of nine blanks would wrongly mark the journal as begun.
        QVERIFY(!f.day.store->today().amAnswers);
    }
};

// No window or font is used here, so a main without a GUI application is enough.
VQ_TEST_GUILESS_MAIN(TestJournalCard)
#include "tst_journalcard.moc"
