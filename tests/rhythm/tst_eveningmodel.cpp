/*
 * Plays an evening through the model behind the evening panel and checks what it offers, what it
 * stores and how it is left. Text and answers go in, an outcome is chosen, closeDay() writes the
 * day to the store, and goodNight(), later() or skip() reports back to the rhythm. The tests then
 * read the store, the island and the rhythm's current panel. One rig joins these parts and
 * presents the panel before it makes the model.
 */
#include "EveningModel.h"
#include "TestMain.h"

#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeWakeEvents.h"
#include "LiveIsland.h"
#include "MemoryDefaults.h"
#include "RhythmRig.h"
#include "TempHome.h"
#include "TodayStore.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;
using Outcome = EveningModel::Outcome;

namespace {

// An evening with an intention set, the evening panel on screen and its model.
struct EveningModelRig : RhythmRig
{
    // The clock starts at 22:05, five minutes past the default evening time of 1320 minutes, so
    // the evening is already due when a test calls check().
    EveningModelRig()
        : RhythmRig(QDateTime(QDate(2026, 1, 15), QTime(22, 5), Qt::LocalTime))
    {
        today.setIntention(u"Finish the draft"_s, std::nullopt);
    }
    // Each call makes a new model and destroys the one before, so a reference from an earlier
    // open() must not be used after the next.
    EveningModel &open()
    {
        rhythm.presentEvening();
        model = std::make_unique<EveningModel>(rhythm, today);
        return *model;
    }

    // Belongs to the derived rig, so it is destroyed before the rhythm and the store in the base
    // that it was built on.
    std::unique_ptr<EveningModel> model;
};

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data. Rigs are built inside the test bodies, so no row sees what another stored.
class TestEveningModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fieldsFollowTheOutcome_data()
    {
        QTest::addColumn<int>("outcome"); // -1: none chosen
        QTest::addColumn<bool>("reason");
        QTest::addColumn<bool>("work");
        QTest::addColumn<bool>("canClose");
        QTest::addColumn<QString>("hint");

        // The hint depends on whether an outcome is chosen, not on which: one sentence before, the
        // other for all three outcomes, Kept included.
        const QString first = u"Choose Kept it, Half or Let it go first."_s;
        const QString chosen = u"Letting it go is allowed. I'll ask what got in the way."_s;
        QTest::newRow("none") << -1 << false << false << false << first;
        // Kept asks about the work but not for a reason, LetGo does the reverse, and Half shows
        // both. Each of them allows closing.
        QTest::newRow("kept") << int(Outcome::Kept) << false << true << true << chosen;
        QTest::newRow("half") << int(Outcome::Half) << true << true << true << chosen;
        QTest::newRow("let go") << int(Outcome::LetGo) << true << false << true << chosen;
    }
    void fieldsFollowTheOutcome()
    {
        QFETCH(int, outcome);
        QFETCH(bool, reason);
        QFETCH(bool, work);
        QFETCH(bool, canClose);
        QFETCH(QString, hint);
        EveningModelRig rig;
        EveningModel &model = rig.open();
        QCOMPARE(model.intention(), u"Finish the draft"_s);
        // -1 stands for no choice and must not be cast to an Outcome; outcomeIndex() reports the
        // same -1 while nothing is chosen.
        if (outcome >= 0)
            model.choose(Outcome(outcome));
        QCOMPARE(model.outcomeIndex(), outcome);
        QCOMPARE(model.showsReason(), reason);
        QCOMPARE(model.showsWorkQuestion(), work);
        QCOMPARE(model.canClose(), canClose);
        QCOMPARE(model.hint(), hint);
    }

    // An invalid QVariant in the last two columns means that the day holds no value at all, which
    // is not the same as a stored false.
    void closingRecordsTheDay_data()
    {
        QTest::addColumn<QList<int>>("choices"); // outcomes in the order chosen
        QTest::addColumn<QVariant>("work");      // the work answer given, before the last choice
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QVariant>("storedWork");
        QTest::addColumn<QVariant>("storedWhy");

        QTest::newRow("kept for the work") << QList<int>{int(Outcome::Kept)} << QVariant(true) << QString() << u"kept"_s
                                           << QVariant(true) << QVariant();
        // Kept is chosen, the work answer true is given, then LetGo is chosen. LetGo has no work
        // question, so that answer is not stored, while the reason is.
        QTest::newRow("work answer dropped by let go")
            << QList<int>{int(Outcome::Kept), int(Outcome::LetGo)} << QVariant(true) << u"Meetings"_s << u"letGo"_s
            << QVariant() << QVariant(u"Meetings"_s);
        // The reason outlives the switch to Kept although that outcome does not show its field.
        // The work answer is stored as false, not left out.
        QTest::newRow("reason kept after switching to kept")
            << QList<int>{int(Outcome::Half), int(Outcome::Kept)} << QVariant(false) << u"Tired"_s << u"kept"_s
            << QVariant(false) << QVariant(u"Tired"_s);
        // Two spaces count as no reason, so none is stored.
        QTest::newRow("blank reason") << QList<int>{int(Outcome::Half)} << QVariant() << u"  "_s << u"half"_s
                                      << QVariant() << QVariant();
    }
    void closingRecordsTheDay()
    {
        QFETCH(QList<int>, choices);
        QFETCH(QVariant, work);
        QFETCH(QString, why);
        QFETCH(QString, outcome);
        QFETCH(QVariant, storedWork);
        QFETCH(QVariant, storedWhy);
        EveningModelRig rig;
        EveningModel &model = rig.open();
        // The reason goes in before any outcome is chosen, so it has to survive every choice that
        // follows.
        model.setWhy(why);
        for (int i = 0; i < choices.size(); ++i) {
            // With the single choice Kept, the answer arrives before any outcome exists and must
            // still be stored; with two choices it falls between them.
            if (i == choices.size() - 1 && work.isValid())
                model.chooseForTheWork(work.toBool());
            model.choose(Outcome(choices.at(i)));
        }
        model.closeDay();
        QVERIFY(model.isClosed());
        const TodayStore::Day day = rig.today.today();
        QCOMPARE(day.outcome, outcome);
        // Turning the optional into a QVariant keeps three cases apart: true, false and no answer.
        QCOMPARE(day.forTheWork ? QVariant(*day.forTheWork) : QVariant(), storedWork);
        QCOMPARE(day.outcomeWhy ? QVariant(*day.outcomeWhy) : QVariant(), storedWhy);
        // Closing the day takes the intention off the island.
        QTRY_VERIFY(!rig.island.activity(u"intention"_s));
    }

    // Without an outcome closeDay() has no effect: the model stays open and the store gets no
    // outcome.
    void nothingClosesWithoutAnOutcome()
    {
        EveningModelRig rig;
        EveningModel &model = rig.open();
        model.closeDay();
        QVERIFY(!model.isClosed());
        QVERIFY(!rig.today.today().outcome);
    }

    void theReviewLine_data()
    {
        QTest::addColumn<QString>("stored"); // today's evening entry before the panel opened
        QTest::addColumn<QString>("typed");  // the field's text when the day is closed; null: left as opened
        QTest::addColumn<QString>("expected");

        QTest::newRow("new line") << QString() << u"Good focus."_s << u"Good focus."_s;
        QTest::newRow("pre-filled, untouched") << u"Slow start."_s << QString() << u"Slow start."_s;
        QTest::newRow("pre-filled, edited")
            << u"Slow start."_s << u"Slow start, strong finish."_s << u"Slow start, strong finish."_s;
        QTest::newRow("pre-filled, emptied") << u"Slow start."_s << u""_s << u"Slow start."_s;
    }
    void theReviewLine()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        EveningModelRig rig;
        // The entry has to be stored before open(), because the new model takes it up as its line.
        // The true picks the evening entry, which is read back as pm.
        if (!stored.isNull())
            rig.today.setJournal(true, stored);
        EveningModel &model = rig.open();
        QCOMPARE(model.line(), stored.isNull() ? QString() : stored);
        if (!typed.isNull())
            model.setLine(typed);
        // closeDay() does nothing without an outcome, so one is chosen before the line can be
        // stored.
        model.choose(Outcome::Half);
        model.closeDay();
        QCOMPARE(rig.today.today().pm, expected);
    }

    void summaries_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("gained");
        QTest::addColumn<QString>("sentence");
        // Letting go leaves the gain out of the sentence, even though it is 3 here.
        QTest::newRow("let go") << int(Outcome::LetGo) << 3
                                << u"You let it go and said why. Morning asks again tomorrow."_s;
        QTest::newRow("kept, nothing gained") << int(Outcome::Kept) << 0 << u"You kept it."_s;
        // A gain above zero is added as a sentence of its own: 5 gives "+5 Essence.", while 0 adds
        // nothing.
        QTest::newRow("kept, gained") << int(Outcome::Kept) << 5 << u"You kept it. +5 Essence."_s;
        QTest::newRow("half, nothing gained") << int(Outcome::Half) << 0 << u"You got partway."_s;
        QTest::newRow("half, gained") << int(Outcome::Half) << 12 << u"You got partway. +12 Essence."_s;
    }
    // This summary() is static and takes the gain as an argument, so the rows need neither a rig
    // nor an open panel.
    void summaries()
    {
        QFETCH(int, outcome);
        QFETCH(int, gained);
        QFETCH(QString, sentence);
        QCOMPARE(EveningModel::summary(Outcome(outcome), gained), sentence);
    }

    // Both closings share one rig, hence one day and one store. The first gains more than zero;
    // the second must report a gain of 0, not an empty value, and its summary drops the Essence
    // part.
    void aSecondCloseGainsNothing()
    {
        EveningModelRig rig;
        EveningModel &first = rig.open();
        first.choose(Outcome::Kept);
        first.closeDay();
        QVERIFY(first.gained().value_or(0) > 0);
        QVERIFY(first.summary().startsWith(u"You kept it. +"_s));
        // Ends the first panel before open() presents the next one. That open() also destroys the
        // model behind first.
        first.goodNight();

        EveningModel &again = rig.open();
        again.choose(Outcome::Kept);
        again.closeDay();
        QCOMPARE(again.gained(), 0);
        QCOMPARE(again.summary(), u"You kept it."_s);
    }

    // The how column holds a method's own name, as the test calls it through the meta-object;
    // renaming the method means changing its row.
    void leavingReportsOnce_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("closeFirst");
        QTest::addColumn<bool>("snoozed");
        QTest::addColumn<bool>("skipped");
        QTest::newRow("later") << u"later"_s << false << true << false;
        QTest::newRow("skip") << u"skip"_s << false << false << true;
        QTest::newRow("good night") << u"goodNight"_s << true << false << false;
    }
    void leavingReportsOnce()
    {
        QFETCH(QString, how);
        QFETCH(bool, closeFirst);
        QFETCH(bool, snoozed);
        QFETCH(bool, skipped);
        EveningModelRig rig;
        EveningModel &model = rig.open();
        // The ways out depend on the state. Before closing, goodNight() is ignored while later()
        // and skip() work; after closing it is the other way round.
        if (closeFirst) {
            model.choose(Outcome::LetGo);
            model.closeDay();
            // Once closed, only "Good night" ends the panel.
            model.later();
            model.skip();
            QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::Evening);
        } else {
            model.goodNight();
            QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::Evening);
        }
        // The model lives in this thread, so invokeMethod() calls the method directly and the
        // panel can be read on the next line.
        QMetaObject::invokeMethod(&model, how.toLatin1().constData());
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::None);
        // Of the three ways out, skip() alone marks the evening as skipped for today.
        QCOMPARE(rig.rhythm.skippedToday(DayRhythm::Panel::Evening), skipped);

        // A second report from the same model reaches nothing, even a panel opened since.
        rig.rhythm.presentEvening();
        QMetaObject::invokeMethod(&model, how.toLatin1().constData());
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::Evening);

        // The snooze shows at the next check.
        rig.rhythm.closeEvening(DayRhythm::EveningResult::Closed);
        rig.onboarded = true;
        rig.rhythm.start();
        rig.rhythm.check(rig.clock.now().addSecs(60));
        // The check ran for 22:06. Every row has one of these three flags set, so no panel is
        // expected then, whichever way the evening was left.
        QCOMPARE(rig.rhythm.panel() == DayRhythm::Panel::None, snoozed || skipped || closeFirst);
    }
};

// The moc output is included below the class because Q_OBJECT is used in this source file and not
// in a header.
VQ_TEST_GUILESS_MAIN(TestEveningModel)
#include "tst_eveningmodel.moc"
