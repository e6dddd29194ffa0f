/*
 * Runs OnboardingFlow without a window, on an in-memory store, a clock moved by hand and a real
 * AppModel. Each case stores a step, builds the flow, calls it or changes the model, then reads
 * back the step, labels, dots, sounds and stored values. Steps are numbered 0 welcome, 1 account,
 * 2 permissions and 3 ready. The step has to be stored before the flow is built, because several
 * cases read the flow without calling appear() first.
 */
#include "OnboardingFlow.h"
#include "TestMain.h"

#include "AppModel.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct Flow
{
    // Members are built top down and destroyed bottom up, so the flow goes before the model, clock
    // and defaults it was given.
    MemoryDefaults defaults;
    FakeClock clock;
    AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
    std::unique_ptr<OnboardingFlow> flow;
    QList<SoundEffect> sounds;

    // Without a value the key stays absent, which is a different start from a stored 0; appear()
    // has a row for each.
    explicit Flow(std::optional<qint64> stored = std::nullopt)
    {
        if (stored)
            defaults.setInteger(u"onboardingStepV2"_s, *stored);
        flow = std::make_unique<OnboardingFlow>(model, defaults, clock);
        // Connected once the flow exists, so the list holds what is requested from here on, in
        // order and with repeats.
        QObject::connect(flow.get(), &OnboardingFlow::soundRequested,
                         [this](SoundEffect effect) { sounds.append(effect); });
    }
};

} // namespace

class TestOnboardingFlow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nextLabel_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<bool>("granted"); // screen, microphone and speech
        QTest::addColumn<QString>("label");
        // The two flags are set against each other where it matters: signed out comes with
        // everything granted, and all granted comes with signed out. A step that looked at the
        // other step's flag would fail its row.
        QTest::newRow("welcome") << 0 << false << false << u"Get started"_s;
        QTest::newRow("account, signed out") << 1 << false << true << u"Skip for now"_s;
        QTest::newRow("account, signed in") << 1 << true << false << u"Continue"_s;
        QTest::newRow("permissions, not all granted") << 2 << true << false << u"Skip for now"_s;
        QTest::newRow("permissions, all granted") << 2 << false << true << u"Continue"_s;
        QTest::newRow("ready") << 3 << true << true << u"Start using Ostrelle OS"_s;
    }

    void nextLabel()
    {
        QFETCH(int, step);
        QFETCH(bool, signedIn);
        QFETCH(bool, granted);
        QFETCH(QString, label);
        Flow f(step);
        f.model.setSignedIn(signedIn);
        f.model.setScreenRecording(granted);
        f.model.setMicrophone(granted);
        f.model.setSpeech(granted);
        QCOMPARE(f.flow->nextLabel(), label);
        // Back is hidden on step 0 alone, whatever the flags say.
        QCOMPARE(f.flow->showsBack(), step >= 1);
    }

    void appear_data()
    {
        QTest::addColumn<std::optional<qint64>>("stored");
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("arrives");
        QTest::addColumn<std::optional<qint64>>("storedAfter");
        // A first launch must not write the key, so it is still absent afterwards. A stored 7
        // becomes 3 and the 3 is written back. The arrival sound belongs to step 0; a return to a
        // later step is silent.
        QTest::newRow("first launch") << std::optional<qint64>() << 0 << true << std::optional<qint64>();
        QTest::newRow("back on the permissions") << std::optional<qint64>(2) << 2 << false << std::optional<qint64>(2);
        QTest::newRow("beyond the last, clamped") << std::optional<qint64>(7) << 3 << false << std::optional<qint64>(3);
        QTest::newRow("stored zero") << std::optional<qint64>(0) << 0 << true << std::optional<qint64>(0);
    }

    void appear()
    {
        QFETCH(std::optional<qint64>, stored);
        QFETCH(int, step);
        QFETCH(bool, arrives);
        QFETCH(std::optional<qint64>, storedAfter);
        Flow f(stored);
        f.flow->appear();
        QCOMPARE(f.flow->step(), step);
        QCOMPARE(f.sounds.contains(SoundEffect::Arrive), arrives);
        QCOMPARE(f.defaults.integer(u"onboardingStepV2"_s), storedAfter);
    }

    void pageOfAStep_data()
    {
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<OnboardingFlow::Page>("page");
        QTest::newRow("0") << qint64(0) << OnboardingFlow::Page::Welcome;
        QTest::newRow("1") << qint64(1) << OnboardingFlow::Page::Account;
        QTest::newRow("2") << qint64(2) << OnboardingFlow::Page::Allow;
        QTest::newRow("3") << qint64(3) << OnboardingFlow::Page::Ready;
        // A step below the range does not fall back to the first page: -2 gives Ready.
        QTest::newRow("negative") << qint64(-2) << OnboardingFlow::Page::Ready;
    }

    void pageOfAStep()
    {
        QFETCH(qint64, stored);
        QFETCH(OnboardingFlow::Page, page);
        Flow f(stored);
        QCOMPARE(f.flow->page(), page);
    }

    void walkThroughAndFinish()
    {
        // The steps shown here go 0, 1, 2, back to 1, then 2 and 3, and the last forward()
        // finishes.
        Flow f;
        f.flow->appear();
        f.flow->forward();
        f.flow->forward();
        f.flow->back();
        QCOMPARE(f.flow->step(), 1);
        // The label counts from one, so step 1 reads as 2. Dots are filled up to the current step,
        // but only the current one is wide.
        QCOMPARE(f.flow->dotsLabel(), u"Step 2 of 4"_s);
        QVERIFY(f.flow->dotFilled(1) && !f.flow->dotFilled(2));
        QVERIFY(f.flow->dotWide(1) && !f.flow->dotWide(0));
        f.flow->forward();
        f.flow->forward();
        QCOMPARE(f.flow->step(), 3);
        QVERIFY(!f.model.onboarded());
        f.flow->forward();
        QVERIFY(f.model.onboarded());
        QCOMPARE(f.defaults.boolean(u"onboardedV1"_s), std::optional<bool>(true));
        // Finishing leaves the stored step at 3; it is neither cleared nor raised to 4.
        QCOMPARE(f.defaults.integer(u"onboardingStepV2"_s), std::optional<qint64>(3));
        // One arrival, four advances for the four forward moves, nothing for the move back, and
        // the finish in place of a fifth advance.
        QCOMPARE(f.sounds, (QList<SoundEffect>{SoundEffect::Arrive, SoundEffect::Advance, SoundEffect::Advance,
                                               SoundEffect::Advance, SoundEffect::Advance, SoundEffect::Finish}));
        // next() never goes past the last step.
        f.flow->next();
        QCOMPARE(f.flow->step(), 3);
    }

    // The delayed advances fire on the clock and move on from whatever step shows by then.
    void delayedAdvances_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<bool>("signIn");
        QTest::addColumn<bool>("manualMeanwhile");
        QTest::addColumn<std::chrono::milliseconds>("delay");
        QTest::addColumn<int>("end");
        QTest::newRow("sign-in on the account step") << 1 << true << false << 1100ms << 2;
        // At 1099 ms the user goes from 1 to 2, and at 1100 ms the timer moves on from there to 3.
        QTest::newRow("sign-in, then the user went on himself") << 1 << true << true << 1100ms << 3;
        QTest::newRow("sign-in elsewhere does not advance") << 0 << true << false << 1100ms << 0;
        QTest::newRow("everything allowed") << 2 << false << false << 900ms << 3;
        QTest::newRow("everything allowed, then the user went on") << 2 << false << true << 900ms << 3;
    }

    void delayedAdvances()
    {
        QFETCH(int, start);
        QFETCH(bool, signIn);
        QFETCH(bool, manualMeanwhile);
        QFETCH(std::chrono::milliseconds, delay);
        QFETCH(int, end);
        Flow f(start);
        if (signIn)
            f.model.setSignedIn(true);
        else
            f.flow->everythingAllowed();
        // Stopping one millisecond short and then adding it pins the delay exactly.
        f.clock.advance(delay - 1ms);
        QCOMPARE(f.flow->step(), start);
        if (manualMeanwhile)
            f.flow->forward();
        f.clock.advance(1ms);
        QCOMPARE(f.flow->step(), end);
        // The flow plays Success for a sign-in on the account step only; everythingAllowed() adds
        // no such sound here.
        QCOMPARE(f.sounds.contains(SoundEffect::Success), signIn && start == 1);
    }

    // Once the flow is done, a later sign-in (the sidebar's) leaves the stored step where the flow ended.
    void signInAfterTheFlowIsDone()
    {
        Flow f(1);
        // Must come before the sign-in, which on step 1 would otherwise play Success and advance
        // after 1100 ms. The 2 s below are well past that.
        f.model.setOnboarded(true);
        f.model.setSignedIn(true);
        f.clock.advance(2s);
        QCOMPARE(f.flow->step(), 1);
        QVERIFY(f.sounds.isEmpty());
    }
};

// The test class is declared in a .cpp, so its moc output has to be included below, or what
// Q_OBJECT declares would be left undefined.
VQ_TEST_GUILESS_MAIN(TestOnboardingFlow)
#include "tst_onboardingflow.moc"
