/*
 * Checks how a mood is worked out from a few facts and the local time, and how a figure model
 * turns that mood into a status line, colours and a halo. A test fills a FakePresenceFacts, hands
 * it to a VellmoraPresence, and either asks the presence about a given moment or puts a
 * VellmoraFigureModel with a FakeClock on top. The presence keeps reading the facts object it was
 * given, so a test can alter the facts later, but the model takes such a change in only after
 * factsChanged. Time passes for the model only when the test moves the fake clock. These objects
 * are local to each test; the TempHome alone is shared.
 */
#include "FakePresenceFacts.h"
#include "TestMain.h"
#include "VellmoraFigureModel.h"
#include "VellmoraPresence.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "TempHome.h"
#include "Theme.h"
#include "Vellmoras.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// The data tables store each column by its meta-type, which is how a Mood gets from a row to
// QFETCH. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(VellmoraPresence::Mood)

namespace {

// One fixed date keeps the rows independent of the day the tests run. The hours are in the
// machine's own time zone, so the same rows hold wherever that is.
QDateTime localAt(int hour, int minute, int second = 0)
{
    return QDateTime(QDate(2026, 3, 11), QTime(hour, minute, second), Qt::LocalTime);
}

} // namespace

// The companion's mood from the state of the application and the time of day, and what its figure draws for it.
class TestPresence : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Held in a member rather than a local, so that it outlives this function and lasts through
    // all the tests.
    void initTestCase() { m_home = std::make_unique<TempHome>(); }

    // The rows pin down an order of precedence: Speaking, Thinking, Bright, Night, Morning, then
    // Calm when nothing else applies. The time limits are tested in pairs, with one row on the
    // limit and one just before it, so a comparison that is off by one minute or second fails.
    void mood_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("speaking");
        QTest::addColumn<bool>("call");
        QTest::addColumn<bool>("sending");
        QTest::addColumn<int>("earnedSecondsAgo"); // negative: nothing earned
        // Minutes after midnight, so 22:00 is 1320.
        QTest::addColumn<int>("evening");
        QTest::addColumn<bool>("intention");
        QTest::addColumn<VellmoraPresence::Mood>("mood");
        using M = VellmoraPresence::Mood;
        const int ten = 22 * 60;
        QTest::newRow("speaking outranks night and sending")
            << localAt(23, 0) << true << false << true << 10 << ten << false << M::Speaking;
        // Here only the call is on and setSpeaking gets false: a call alone is enough for
        // Speaking, and it outranks the sending that is also under way.
        QTest::newRow("a call is speaking while silent")
            << localAt(14, 0) << false << true << true << -1 << ten << true << M::Speaking;
        // The earning 10 s ago and the missing intention would give Bright or Morning here, so
        // this row also shows that sending outranks both.
        QTest::newRow("sending") << localAt(9, 0) << false << false << true << 10 << ten << false << M::Thinking;
        // An earning counts for 300 s with the end excluded: at 299 s the mood is still Bright, at
        // 300 s it is over.
        QTest::newRow("earned 299 s ago")
            << localAt(14, 0) << false << false << false << 299 << ten << true << M::Bright;
        QTest::newRow("earned 300 s ago") << localAt(14, 0) << false << false << false << 300 << ten << true << M::Calm;
        QTest::newRow("bright outranks night")
            << localAt(23, 30) << false << false << false << 0 << ten << true << M::Bright;
        QTest::newRow("04:59") << localAt(4, 59) << false << false << false << -1 << ten << false << M::Night;
        QTest::newRow("05:00 without intention")
            << localAt(5, 0) << false << false << false << -1 << ten << false << M::Morning;
        // Night starts at 21:00 or at the evening, whichever is earlier. With an evening of 22:00
        // it is 21:00 that decides; with one of 19:00, two rows further down, it is the evening.
        QTest::newRow("21:00 before a 22:00 evening")
            << localAt(21, 0) << false << false << false << -1 << ten << true << M::Night;
        QTest::newRow("20:59 before a 22:00 evening")
            << localAt(20, 59) << false << false << false << -1 << ten << true << M::Calm;
        QTest::newRow("19:00 with a 19:00 evening")
            << localAt(19, 0) << false << false << false << -1 << 19 * 60 << true << M::Night;
        QTest::newRow("18:59 with a 19:00 evening")
            << localAt(18, 59) << false << false << false << -1 << 19 * 60 << true << M::Calm;
        // Morning would otherwise last until noon without an intention, but at 10:00 an evening of
        // 9:00 has already begun, and Night is considered first.
        QTest::newRow("an early evening ends the morning")
            << localAt(10, 0) << false << false << false << -1 << 9 * 60 << false << M::Night;
        QTest::newRow("11:59 without intention")
            << localAt(11, 59) << false << false << false << -1 << ten << false << M::Morning;
        QTest::newRow("12:00 without intention")
            << localAt(12, 0) << false << false << false << -1 << ten << false << M::Calm;
        QTest::newRow("09:00 with an intention")
            << localAt(9, 0) << false << false << false << -1 << ten << true << M::Calm;
    }
    void mood()
    {
        QFETCH(QDateTime, now);
        QFETCH(bool, speaking);
        QFETCH(bool, call);
        QFETCH(bool, sending);
        QFETCH(int, earnedSecondsAgo);
        QFETCH(int, evening);
        QFETCH(bool, intention);
        QFETCH(VellmoraPresence::Mood, mood);
        FakePresenceFacts facts;
        facts.call = call;
        facts.sending = sending;
        // Zero is a real value here, an earning at this very moment, so only negative numbers
        // leave the fact unset.
        if (earnedSecondsAgo >= 0)
            facts.earned = now.addSecs(-earnedSecondsAgo).toUTC();
        facts.evening = evening;
        facts.intention = intention;
        VellmoraPresence presence(facts);
        presence.setSpeaking(speaking);
        QCOMPARE(presence.mood(now), mood);
        // The same moment in universal time gives the same mood: the hours are always the local ones.
        QCOMPARE(presence.mood(now.toUTC()), mood);
    }

    // Only Speaking and Thinking pulse, only Speaking widens the shadow to 18, and only Night
    // takes saturation away. A new mood needs a row here and, in figure(), the conditions that
    // bring it about.
    void figure_data()
    {
        QTest::addColumn<VellmoraPresence::Mood>("mood");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<double>("halo");
        QTest::addColumn<bool>("pulses");
        QTest::addColumn<double>("brightness");
        QTest::addColumn<double>("saturation");
        QTest::addColumn<double>("shadow");
        using M = VellmoraPresence::Mood;
        const QColor gold = Theme::colour(Theme::Colour::Gold, true);
        const QColor soft = Theme::colour(Theme::Colour::GoldSoft, true);
        const QColor violet = Theme::colour(Theme::Colour::Violet, true);
        QTest::newRow("speaking") << M::Speaking << u"Speaking with you."_s << soft << 0.54 << true << 0.0 << 1.0
                                  << 18.0;
        QTest::newRow("thinking") << M::Thinking << u"Thinking it through."_s << gold << 0.34 << true << 0.0 << 1.0
                                  << 10.0;
        QTest::newRow("bright") << M::Bright << u"Good, that one counts toward today."_s << soft << 0.4 << false << 0.04
                                << 1.0 << 10.0;
        QTest::newRow("night") << M::Night << u"Time to wind down; tomorrow can wait."_s << violet << 0.16 << false
                               << -0.08 << 0.75 << 10.0;
        QTest::newRow("morning") << M::Morning << u"What's the one thing today?"_s << gold << 0.24 << false << 0.0
                                 << 1.0 << 10.0;
        QTest::newRow("calm") << M::Calm << u"I'm here when you need me."_s << gold << 0.24 << false << 0.0 << 1.0
                              << 10.0;
    }
    void figure()
    {
        QFETCH(VellmoraPresence::Mood, mood);
        QFETCH(QString, line);
        QFETCH(QColor, colour);
        QFETCH(double, halo);
        QFETCH(bool, pulses);
        QFETCH(double, brightness);
        QFETCH(double, saturation);
        QFETCH(double, shadow);
        FakePresenceFacts facts;
        facts.intention = true;
        // Two in the afternoon is a Calm hour. The branches below change just what their own mood
        // needs, and Speaking comes from setSpeaking further down.
        FakeClock clock(localAt(14, 0).toUTC());
        if (mood == VellmoraPresence::Mood::Thinking)
            facts.sending = true;
        else if (mood == VellmoraPresence::Mood::Bright)
            facts.earned = clock.now();
        else if (mood == VellmoraPresence::Mood::Night)
            clock.setNow(localAt(22, 30).toUTC());
        else if (mood == VellmoraPresence::Mood::Morning) {
            // Morning needs both an hour from 5:00 up to noon and no intention; either one alone
            // would leave the mood Calm.
            facts.intention = false;
            clock.setNow(localAt(8, 0).toUTC());
        }
        VellmoraPresence presence(facts);
        presence.setSpeaking(mood == VellmoraPresence::Mood::Speaking);
        MemoryDefaults defaults;
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        VellmoraFigureModel model(presence, clock, defaults, vellmoras);
        QCOMPARE(model.mood(), mood);
        QCOMPARE(model.statusLine(), line);
        QCOMPARE(model.moodColour(), colour);
        // Both sides are truth values, so this checks two things at once: every other mood has the
        // soft gold line, and Night has some different colour, whichever that is.
        QCOMPARE(model.lineColour() == Theme::colour(Theme::Colour::GoldSoft, true),
                 mood != VellmoraPresence::Mood::Night);
        QCOMPARE(model.lightLineColour() == Theme::colour(Theme::Colour::Gold, false),
                 mood != VellmoraPresence::Mood::Night);
        QCOMPARE(model.haloIntensity(), halo);
        QCOMPARE(model.haloPulses(), pulses);
        QCOMPARE(model.brightness(), brightness);
        QCOMPARE(model.saturation(), saturation);
        QCOMPARE(model.shadowRadius(), shadow);
        // The breath goes from the low point to the full glow: 0.42 of 0.54 speaking, 0.22 of 0.34 thinking.
        const QVariantList poses = model.haloTiming().value(u"poses"_s).toList();
        const double low = poses.first().toMap().value(u"opacity"_s).toDouble();
        QCOMPARE(poses.at(1).toMap().value(u"opacity"_s).toDouble(), 1.0);
        // The opacities in the poses are factors on the halo's intensity, not intensities
        // themselves. For Speaking the low pose is about 0.778, and 0.778 × 0.54 gives 0.42. A
        // mood that does not pulse starts at 1.0 as well, so its glow never dips.
        if (pulses)
            QVERIFY(qFuzzyCompare(low * halo, mood == VellmoraPresence::Mood::Speaking ? 0.42 : 0.22));
        else
            QCOMPARE(low, 1.0);
    }

    // The glow is 0.42 plus twice the level, with the level capped at 0.2: 0.1 gives 0.62, 0.2
    // gives 0.82, and 0.9 still gives 0.82.
    void callGlow_data()
    {
        QTest::addColumn<double>("level");
        QTest::addColumn<double>("halo");
        QTest::newRow("silent") << 0.0 << 0.42;
        QTest::newRow("quiet") << 0.1 << 0.62;
        QTest::newRow("at the cap") << 0.2 << 0.82;
        QTest::newRow("loud") << 0.9 << 0.82;
    }
    // The mood is the same Speaking as in figure(), but during a call the halo's intensity comes
    // from the level instead of the fixed 0.54, and the pulse is off.
    void callGlow()
    {
        QFETCH(double, level);
        QFETCH(double, halo);
        FakePresenceFacts facts;
        facts.call = true;
        facts.level = level;
        // The starting time does not matter, because a call outranks the hour.
        FakeClock clock;
        VellmoraPresence presence(facts);
        MemoryDefaults defaults;
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        VellmoraFigureModel model(presence, clock, defaults, vellmoras);
        QCOMPARE(model.mood(), VellmoraPresence::Mood::Speaking);
        QVERIFY(qFuzzyCompare(model.haloIntensity(), halo));
        // A call's glow follows the voice and holds still between changes.
        QVERIFY(!model.haloPulses());
    }

    // The figure follows the presence at once, and the time of day at the moment it turns.
    void followsPresenceAndTime()
    {
        FakePresenceFacts facts;
        FakeClock clock(localAt(11, 59, 40).toUTC());
        VellmoraPresence presence(facts);
        MemoryDefaults defaults;
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        VellmoraFigureModel model(presence, clock, defaults, vellmoras);
        QSignalSpy changed(&model, &VellmoraFigureModel::changed);
        QCOMPARE(model.mood(), VellmoraPresence::Mood::Morning);

        // setSpeaking reaches the model by itself, while the facts are plain data that nobody
        // watches and need factsChanged after them.
        presence.setSpeaking(true);
        QCOMPARE(model.mood(), VellmoraPresence::Mood::Speaking);
        presence.setSpeaking(false);
        QCOMPARE(model.mood(), VellmoraPresence::Mood::Morning);

        facts.sending = true;
        // The model keeps the mood it last worked out instead of asking the presence on each call.
        QCOMPARE(model.mood(), VellmoraPresence::Mood::Morning); // not told yet
        presence.factsChanged();
        QCOMPARE(model.mood(), VellmoraPresence::Mood::Thinking);
        facts.sending = false;
        presence.factsChanged();

        // Noon passes without any other change: the timer waiting for it ends the morning at noon.
        changed.clear();
        clock.advanceTo(localAt(11, 59, 59).toUTC());
        QCOMPARE(model.mood(), VellmoraPresence::Mood::Morning);
        clock.advance(1s);
        QCOMPARE(model.mood(), VellmoraPresence::Mood::Calm);
        // The spy was cleared before both steps, so the single signal also proves that the 19 s up
        // to 11:59:59 passed without one.
        QCOMPARE(changed.count(), 1);
    }

    // The expected moment is the next one at which the mood could turn, not one at which it must:
    // at 23:00 the answer is midnight, although Night goes on until 5:00.
    void nextChange_data()
    {
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<int>("earnedSecondsAgo"); // -1: no earning
        QTest::addColumn<QDateTime>("next");
        QTest::newRow("night: 5:00") << localAt(2, 0) << -1 << localAt(5, 0);
        QTest::newRow("morning: noon") << localAt(9, 30) << -1 << localAt(12, 0);
        QTest::newRow("afternoon: 21:00") << localAt(14, 0) << -1 << localAt(21, 0);
        // Earned at 13:59:00, plus 300 s, makes 14:04, well before 21:00.
        QTest::newRow("an earning's glow ends first") << localAt(14, 0) << 60 << localAt(14, 4);
        QTest::newRow("an old earning counts no more") << localAt(14, 0) << 3600 << localAt(21, 0);
        QTest::newRow("late: midnight") << localAt(23, 0) << -1 << QDateTime(QDate(2026, 3, 12), QTime(0, 0));
    }
    // The presence is asked directly, without a model or a clock. Whoever waits for the returned
    // moment has to ask again from there to learn the following one.
    void nextChange()
    {
        QFETCH(QDateTime, at);
        QFETCH(int, earnedSecondsAgo);
        QFETCH(QDateTime, next);
        FakePresenceFacts facts;
        // Later than 21:00, so the evening does not decide any of the expected moments.
        facts.evening = 22 * 60;
        if (earnedSecondsAgo >= 0)
            facts.earned = at.addSecs(-earnedSecondsAgo);
        VellmoraPresence presence(facts);
        QCOMPARE(presence.nextChange(at), next);
        // The mood holds until that moment.
        QCOMPARE(presence.mood(next.addMSecs(-1)), presence.mood(at));
    }

    // The run covers exactly one day, from 0:30 to 0:30, so each daily limit falls into it once.
    void aQuietDayWakesTheFigureOnlyWhenItsMoodCanTurn()
    {
        FakePresenceFacts facts;
        facts.evening = 20 * 60;
        FakeClock clock(localAt(0, 30).toUTC());
        VellmoraPresence presence(facts);
        MemoryDefaults defaults;
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        VellmoraFigureModel model(presence, clock, defaults, vellmoras);
        // Counted from after the model is built, so only the timeouts of the day itself are
        // compared.
        const int before = clock.firedTimeouts();
        clock.advanceTo(QDateTime(QDate(2026, 3, 12), QTime(0, 30), Qt::LocalTime).toUTC());
        // 5:00, noon, the evening at 20:00, 21:00 and midnight; a look every 30 s would be 2,880.
        QCOMPARE(clock.firedTimeouts() - before, 5);
        QCOMPARE(model.mood(), VellmoraPresence::Mood::Night);
    }

    void pictureAndName()
    {
        FakePresenceFacts facts;
        FakeClock clock;
        VellmoraPresence presence(facts);
        MemoryDefaults defaults;
        Vellmoras vellmoras(defaults, [] { return 0.0; });
        VellmoraFigureModel model(presence, clock, defaults, vellmoras);
        // The lamp by default, with its large picture.
        QCOMPARE(model.figureId(), u"lamp"_s);
        QVERIFY(model.hasPicture());
        QCOMPARE(model.picture().size(), vellmoras.picture(u"lamp"_s, true).size());
        QCOMPARE(model.accessibleName(), u"Lumi, your Vellmora"_s);

        // The model was built before this change and nobody calls factsChanged: the figure's id,
        // picture and name follow the defaults on their own.
        defaults.setText(VellmoraFigureModel::guideKey, u"owl"_s);
        QCOMPARE(model.figureId(), u"owl"_s);
        QVERIFY(model.hasPicture());
        // The nickname takes the place of the figure's own name and leaves the rest of the phrase
        // as it was.
        defaults.setText(u"vellmoraNickname"_s, u"Mira"_s);
        QCOMPARE(model.accessibleName(), u"Mira, your Vellmora"_s);

        // A figure without any picture leaves the orb to stand in for it.
        defaults.setText(VellmoraFigureModel::guideKey, u"no_such_figure"_s);
        QVERIFY(!model.hasPicture());
    }

    // The stops are fractions of the circle's radius, which is half of 1.25 × size: 75 for a size
    // of 120 and 25 for 40. The inner radius of 4 does not scale, so the first stop differs
    // between the rows.
    void haloStops_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("start");
        QTest::newRow("120") << 120.0 << 4 / 75.0;
        QTest::newRow("40") << 40.0 << 4 / 25.0;
    }
    void haloStops()
    {
        QFETCH(double, size);
        QFETCH(double, start);
        // From radius 4 to 0.62 × size, in a circle 1.25 × size across.
        const QList<qreal> stops = VellmoraFigureModel::haloStops(size);
        QCOMPARE(stops.size(), 3);
        QVERIFY(qFuzzyCompare(stops.at(0), start));
        // The size cancels out here, since 0.62 × size over 0.625 × size is 0.992 for any figure.
        QVERIFY(qFuzzyCompare(stops.at(2), 0.62 / 0.625));
        // The middle stop lies halfway between the outer two: for a size of 40 that is (0.16 +
        // 0.992) / 2 = 0.576.
        QVERIFY(qFuzzyCompare(stops.at(1), (stops.at(0) + stops.at(2)) / 2));
    }

private:
    std::unique_ptr<TempHome> m_home;
};

VQ_TEST_GUILESS_MAIN(TestPresence)
#include "tst_presence.moc"
