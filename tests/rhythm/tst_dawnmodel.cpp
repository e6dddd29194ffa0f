/*
 * Checks the dawn model against a real day store and rhythm, with settings in memory and a fake
 * clock at 08:00. Each test builds its own rig, seeds the store where it needs to, and then calls
 * open(), which puts the dawn panel up and builds the model over it. The tests type and choose
 * through the model, then read the result back from the store and from the panel the rhythm
 * reports. Nothing here starts the rhythm, so panels open only when asked for.
 */
#include "DawnModel.h"
#include "TestMain.h"

#include "DayRhythm.h"
#include "EssenceLedger.h"
#include "FakeClock.h"
#include "FakeWakeEvents.h"
#include "LiveIsland.h"
#include "MemoryDefaults.h"
#include "RhythmRig.h"
#include "TempHome.h"
#include "Text.h"
#include "TodayStore.h"

#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A Thursday morning with the dawn panel on screen and its model.
struct DawnModelRig : RhythmRig
{
    // The fixed date lets weekday() be compared with a literal. With no evening time stored, the
    // hint names the default 22:00.
    DawnModelRig()
        : RhythmRig(QDateTime(QDate(2026, 1, 15), QTime(8, 0), Qt::LocalTime))
    {}
    DawnModel &open(const QStringList &values = {})
    {
        // The panel has to be up before the model finishes with it: the tests tell a completed
        // dawn by the panel going from Dawn to None.
        rhythm.presentDawn();
        // A second open() would destroy the earlier model and leave the reference returned for it
        // dangling.
        model = std::make_unique<DawnModel>(rhythm, today, values);
        return *model;
    }
    // Yesterday's record, written by moving the clock back a day.
    void yesterday(const QString &intention, std::optional<TodayStore::Outcome> outcome, const QString &why)
    {
        // Records belong to the day the clock shows, so both writes below must happen before the
        // clock returns to today.
        const QDateTime now = clock.now();
        clock.setNow(now.addDays(-1));
        // Without an intention something else has to be written, or there would be no record at
        // all, which is the case noRecordYesterday() covers.
        if (!intention.isEmpty())
            today.setIntention(intention, std::nullopt);
        else
            today.setAlive(u"a record without an intention"_s);
        if (outcome)
            today.closeDay(*outcome, why, std::nullopt, QString());
        clock.setNow(now);
    }

    // Declared in the derived rig, so it is destroyed before the rhythm and the store it was built
    // from.
    std::unique_ptr<DawnModel> model;
};

} // namespace

class TestDawnModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A fixed locale keeps the weekday and the 24-hour times in the hint equal to the literals on
    // every machine.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    // Whitespace alone counts as nothing written, while a single letter is enough.
    void readiness_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QString>("hint");
        const QString ask = u"Write one line above to set it."_s;
        QTest::newRow("empty") << QString() << false << ask;
        QTest::newRow("blank") << u"  \n\t "_s << false << ask;
        QTest::newRow("one letter") << u"a"_s << true
                                    << u"It stays at the top of your screen until 22:00, when you close the day."_s;
    }
    void readiness()
    {
        QFETCH(QString, text);
        QFETCH(bool, ready);
        QFETCH(QString, hint);
        DawnModelRig rig;
        DawnModel &model = rig.open();
        QCOMPARE(model.weekday(), u"THURSDAY"_s);
        model.setText(text);
        QCOMPARE(model.ready(), ready);
        QCOMPARE(model.hint(), hint);
        // Called on rows that are not ready too: there it must store nothing and leave the dawn
        // panel open.
        model.set();
        QCOMPARE(rig.today.today().intention.has_value(), ready);
        QCOMPARE(rig.rhythm.panel(), ready ? DayRhythm::Panel::None : DayRhythm::Panel::Dawn);
    }

    // The field takes an intention's length at most, and says so when it cuts a paste.
    void theFieldTakesAnIntentionAtMost()
    {
        DawnModelRig rig;
        DawnModel &model = rig.open();
        const QString pasted(Text::intentionLimit + 20, u'x');
        QSignalSpy changed(&model, &DawnModel::changed);
        // The paste is 20 characters over the limit, so exactly those 20 are cut from its end.
        model.setText(pasted);
        QCOMPARE(model.text(), pasted.left(Text::intentionLimit));
        model.setText(pasted + u"more"_s); // the field holds more than the model again
        // The second cut gives the same text as the first, yet the signal must come again, or the
        // field would keep showing the extra characters.
        QCOMPARE(changed.size(), 2);
        model.set();
        QCOMPARE(rig.today.today().intention, std::optional(pasted.left(Text::intentionLimit)));
    }

    void theHintFollowsTheEveningTime()
    {
        DawnModelRig rig;
        DawnModel &model = rig.open();
        model.setText(u"Ship it"_s);
        QSignalSpy changed(&model, &DawnModel::changed);
        // 21 * 60 + 30 is 1290 minutes after midnight, which is 21:30 on a day without a clock
        // change.
        rig.rhythm.setEveningMinutes(21 * 60 + 30);
        QVERIFY(changed.count() > 0);
        QVERIFY(model.hint().contains(u"21:30"_s));
    }

    // The field shows the entry with its spaces; they are trimmed only when set() stores the
    // intention.
    void aMorningEntryPrefillsTheField()
    {
        DawnModelRig rig;
        rig.today.setJournal(false, u"  Call the bank  "_s);
        DawnModel &model = rig.open();
        QCOMPARE(model.text(), u"  Call the bank  "_s);
        model.set();
        QCOMPARE(rig.today.today().intention, u"Call the bank"_s);
    }

    void serveOptions()
    {
        DawnModelRig rig;
        rig.today.addGoal(u"Run a 10k"_s, QString(), QString());
        DawnModel &model = rig.open({u"Honesty"_s, u"Care"_s, u"Courage"_s, u"Patience"_s});
        // Three values at most are offered, so Patience drops out, and the goal follows them.
        QCOMPARE(model.serveOptions(), (QStringList{u"Honesty"_s, u"Care"_s, u"Courage"_s, u"Run a 10k"_s}));

        // One choice at a time: another option replaces the first, and the same option again
        // clears it.
        model.toggleServes(u"Care"_s);
        QCOMPARE(model.serves(), u"Care"_s);
        model.toggleServes(u"Run a 10k"_s);
        QCOMPARE(model.serves(), u"Run a 10k"_s);
        model.toggleServes(u"Run a 10k"_s);
        QCOMPARE(model.serves(), std::nullopt);
        model.toggleServes(u"Courage"_s);

        model.setText(u"Write the hard email"_s);
        model.set();
        QCOMPARE(rig.today.today().intentionServes, u"Courage"_s);
    }

    void noOptionsWithoutValuesOrGoals()
    {
        DawnModelRig rig;
        QVERIFY(rig.open().serveOptions().isEmpty());
    }

    void yesterdaysCard_data()
    {
        QTest::addColumn<QString>("intention"); // empty: a record without an intention
        QTest::addColumn<int>("outcome");       // -1: not closed
        QTest::addColumn<QString>("why");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("body");
        QTest::addColumn<DawnModel::Tint>("tint");

        using O = TodayStore::Outcome;
        using T = DawnModel::Tint;
        // The reason is appended to the body only for a day let go; the kept row below has one too
        // and leaves it out.
        QTest::newRow("let go with a reason") << u"Ship the draft"_s << int(O::LetGo) << u"too tired"_s << true
                                              << u"Let go yesterday"_s << u"Ship the draft. too tired"_s << T::Plain;
        QTest::newRow("kept with a reason") << u"Ship the draft"_s << int(O::Kept) << u"because"_s << true
                                            << u"Kept yesterday"_s << u"Ship the draft"_s << T::Kept;
        QTest::newRow("half") << u"Ship the draft"_s << int(O::Half) << QString() << true << u"Half kept yesterday"_s
                              << u"Ship the draft"_s << T::Half;
        QTest::newRow("not closed") << u"Ship the draft"_s << -1 << QString() << true << u"Yesterday"_s
                                    << u"Ship the draft"_s << T::Plain;
        // The label still reads Yesterday here; it is showsYesterday() that keeps the card away.
        QTest::newRow("no intention") << QString() << -1 << QString() << false << u"Yesterday"_s << QString()
                                      << T::Plain;
    }
    void yesterdaysCard()
    {
        QFETCH(QString, intention);
        QFETCH(int, outcome);
        QFETCH(QString, why);
        QFETCH(bool, shown);
        QFETCH(QString, label);
        QFETCH(QString, body);
        QFETCH(DawnModel::Tint, tint);
        DawnModelRig rig;
        // The table holds the outcome as an int so that -1 can mean a day never closed, which
        // becomes an empty optional here.
        rig.yesterday(intention, outcome < 0 ? std::nullopt : std::optional(TodayStore::Outcome(outcome)), why);
        DawnModel &model = rig.open();
        QCOMPARE(model.showsYesterday(), shown);
        QCOMPARE(model.yesterdayLabel(), label);
        QCOMPARE(model.yesterdayBody(), body);
        QCOMPARE(model.yesterdayTint(), tint);
    }

    void noRecordYesterday()
    {
        DawnModelRig rig;
        QVERIFY(!rig.open().showsYesterday());
    }

    void leaving_data()
    {
        QTest::addColumn<bool>("notToday");
        QTest::newRow("close for now") << false;
        QTest::newRow("not today") << true;
    }
    void leaving()
    {
        QFETCH(bool, notToday);
        DawnModelRig rig;
        DawnModel &model = rig.open();
        model.setText(u"Typed but not set"_s);
        if (notToday)
            model.notToday();
        else
            model.closeForNow();
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::None);
        QVERIFY(!rig.today.today().intention);
        // Both ways out close the panel and drop the text, but only notToday() marks the dawn as
        // skipped for the day.
        QCOMPARE(rig.rhythm.skippedToday(DayRhythm::Panel::Dawn), notToday);

        // The completion ran once: a later set() from this model stores nothing and closes nothing.
        rig.rhythm.presentDawn();
        // The typed text makes this call telling, because with an empty field set() would store
        // nothing anyway.
        model.set();
        QVERIFY(!rig.today.today().intention);
        QCOMPARE(rig.rhythm.panel(), DayRhythm::Panel::Dawn);
    }
};

VQ_TEST_GUILESS_MAIN(TestDawnModel)
#include "tst_dawnmodel.moc"
