/*
 * Exercises the account, permissions and ready steps together with the flow, as OnboardingParts
 * wires them, but with no page drawn. The rig replaces the surroundings: account calls are
 * recorded and most wait for answer(), the microphone request is settled by a flag, and sounds,
 * guide openings and started programs are collected for comparison. Stored values and grants put
 * in before parts->appear() count as the starting state, while a grant made afterwards can play a
 * sound and move the flow on. Cases that only read a model's state skip appear().
 */
#include "OnboardingParts.h"
#include "TestMain.h"

#include "../account/ScriptedActions.h"
#include "AppModel.h"
#include "DesktopSettings.h"
#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "Vellmoras.h"

#include <QSignalSpy>
#include <QTest>

#include <chrono>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The account's actions, with a microphone request that records itself and grants what the test says.
class Actions : public ScriptedActions
{
public:
    // Keeps a reference, so the model has to outlive these actions; the rig declares it first for
    // that reason.
    explicit Actions(AppModel &model)
        : m_model(model)
    {}
    // There is no co_await in the body, so unlike the scripted calls this request needs no
    // answer() from the test. The co_return is what makes the function a coroutine and lets it
    // return a Task.
    QCoro::Task<> requestMicAndSpeech() override
    {
        calls.append(u"requestMicAndSpeech"_s);
        // One flag settles both grants, so a case cannot end up with the microphone but no speech.
        // The model is written even on a refusal, which takes back a grant made earlier.
        m_model.setMicrophone(grantsMicrophone);
        m_model.setSpeech(grantsMicrophone);
        co_return;
    }
    // Refuses unless a case says otherwise.
    bool grantsMicrophone = false;

private:
    AppModel &m_model;
};

// Everything a step needs, held in one object. A case sets its flags and grants on the rig, calls
// parts->appear(), and then works through the short accessors below.
struct OnboardingStepsRig
{
    // The order matters: the model is built from the defaults, the actions from the model, and the
    // parts refer to all of them and to the desktop. Being declared later, the parts are also
    // destroyed before the things they refer to.
    MemoryDefaults defaults;
    FakeClock clock;
    AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
    Actions actions{model};
    // Read on each lookup, not copied, so a case may still change it after the rig is built.
    bool desktopHasMicrophone = true;
    QStringList opened; // the desktop settings programs started
    // The first function looks a program up and gives its path, or an empty string when it is not
    // found; only one program is ever found. The second stands in for starting it: it notes the
    // program with its arguments as a single entry and reports success, so opened.size() is the
    // number of starts.
    DesktopSettings desktop{{[this](const QString &program) {
                                 return desktopHasMicrophone && program == u"gnome-control-center"_s
                                            ? u"/usr/bin/gnome-control-center"_s
                                            : QString();
                             },
                             [this](const QString &program, const QStringList &arguments) {
                                 opened.append(program + u' ' + arguments.join(u' '));
                                 return true;
                             }}};
    int guides = 0;
    std::unique_ptr<OnboardingParts> parts;
    QList<SoundEffect> sounds;

    explicit OnboardingStepsRig(std::optional<qint64> step = std::nullopt)
    {
        // Has to be stored before the parts are made, since they bring the flow with them and some
        // cases never call appear().
        if (step)
            defaults.setInteger(u"onboardingStepV2"_s, *step);
        // Only the account actions are given; the other members of the struct keep their defaults.
        // The rig still owns the actions, as the model gets just their address.
        model.install({.account = &actions});
        parts = std::make_unique<OnboardingParts>(
            OnboardingParts::Services{model, defaults, clock, desktop, [this] { ++guides; }});
        // Sounds from the flow and from the step models arrive in this one list, so a case can
        // check their order across both.
        QObject::connect(parts.get(), &OnboardingParts::soundRequested,
                         [this](SoundEffect effect) { sounds.append(effect); });
    }
    AccountStepModel &account() { return *parts->account(); }
    AllowStepModel &allow() { return *parts->allow(); }
    ReadyStepModel &ready() { return *parts->ready(); }
    OnboardingFlow &flow() { return *parts->flow(); }
    // Speech follows the microphone, as it does in requestMicAndSpeech(). Called before appear()
    // this sets the starting state.
    void grant(bool microphone, bool screen)
    {
        model.setMicrophone(microphone);
        model.setSpeech(microphone);
        model.setScreenRecording(screen);
    }
};

} // namespace

class TestOnboardingSteps : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void accountButtons_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("sendEnabled");
        QTest::addColumn<bool>("verifyEnabled");
        QTest::newRow("empty") << QString() << QString() << false << false;
        QTest::newRow("no at sign") << u"someone.example.com"_s << QString() << false << false;
        // The code is judged by its digits and not by its length: "123 456" has seven characters
        // and passes with six digits, while "12a34b5" is as long but has only five. The address
        // needs its at sign before anything can be sent.
        QTest::newRow("an address") << u"a@b.c"_s << u"123456"_s << true << true;
        QTest::newRow("digits split by a space") << u"a@b.c"_s << u"123 456"_s << true << true;
        QTest::newRow("five digits") << u"a@b.c"_s << u"12345"_s << true << false;
        QTest::newRow("five digits and letters") << u"a@b.c"_s << u"12a34b5"_s << true << false;
    }
    void accountButtons()
    {
        QFETCH(QString, email);
        QFETCH(QString, code);
        QFETCH(bool, sendEnabled);
        QFETCH(bool, verifyEnabled);
        OnboardingStepsRig rig(1);
        rig.parts->appear();
        rig.account().setEmail(email);
        rig.account().setCode(code);
        QCOMPARE(rig.account().sendEnabled(), sendEnabled);
        QCOMPARE(rig.account().verifyEnabled(), verifyEnabled);
        // Return in the address field sends only what the button would.
        rig.account().send();
        // With a refused address send() must leave no trace, so the whole list is compared and not
        // just its end.
        QCOMPARE(rig.actions.calls, sendEnabled ? QStringList{u"registerWithEmail "_s + email} : QStringList());
        // The request sent is answered before the rig goes, so nothing waits on a rig that is gone.
        if (sendEnabled)
            rig.actions.answer(std::nullopt);
    }

    void accountBodies_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<std::optional<QString>>("email");
        QTest::addColumn<AccountStepModel::Body>("body");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("line");
        // The title follows the sign-in alone, so a build without accounts has the same one as a
        // signed-out user. The line has its plain wording ready even in the states whose body is
        // not the signed-in one, and an address replaces it when there is one.
        QTest::newRow("not in this build")
            << false << false << std::optional<QString>() << AccountStepModel::Body::Unavailable
            << u"Sign in or create your account"_s << u"Signed in"_s;
        QTest::newRow("signed out") << true << false << std::optional<QString>() << AccountStepModel::Body::SignIn
                                    << u"Sign in or create your account"_s << u"Signed in"_s;
        QTest::newRow("signed in with an address")
            << true << true << std::optional<QString>(u"me@example.org"_s) << AccountStepModel::Body::SignedIn
            << u"You're in."_s << u"me@example.org"_s;
        QTest::newRow("signed in without one") << true << true << std::optional<QString>(u""_s)
                                               << AccountStepModel::Body::SignedIn << u"You're in."_s << u"Signed in"_s;
    }
    void accountBodies()
    {
        QFETCH(bool, configured);
        QFETCH(bool, signedIn);
        QFETCH(std::optional<QString>, email);
        QFETCH(AccountStepModel::Body, body);
        QFETCH(QString, title);
        QFETCH(QString, line);
        // These three values are set after the parts were built and without appear(), so the step
        // has to follow the model as it changes.
        OnboardingStepsRig rig(1);
        rig.model.setAccountConfigured(configured);
        rig.model.setSignedIn(signedIn);
        rig.model.setAccountEmail(email);
        QCOMPARE(rig.account().body(), body);
        QCOMPARE(rig.account().title(), title);
        QCOMPARE(rig.account().signedInLine(), line);
    }

    // The e-mail way: the address is sent, a refusal leaves the field open, an accepted one opens the code row, and a
    // code is sent as typed.
    void accountByEmail()
    {
        OnboardingStepsRig rig(1);
        rig.model.setAccountConfigured(true);
        rig.parts->appear();
        AccountStepModel &step = rig.account();
        step.setEmail(u"me@example.org"_s);
        step.send();
        // Busy holds from within send() itself, before any answer, and that is what turns the
        // second call away.
        QVERIFY(step.busy() && !step.sendEnabled());
        step.send(); // ignored while the first runs
        rig.actions.answer(AccountError::of(AccountError::Kind::TooManyTries));
        // Polled, so the check holds whether the answer reaches the step at once or on a later
        // turn of the event loop.
        QTRY_VERIFY(!step.busy());
        QVERIFY(!step.codeSent());
        QVERIFY(!step.error().isEmpty());
        step.send();
        rig.actions.answer(std::nullopt);
        QTRY_VERIFY(step.codeSent());
        // An accepted address also clears the error left by the refusal before it.
        QVERIFY(step.error().isEmpty());
        step.setCode(u"12 34"_s);
        // Four digits are too few for verifyEnabled(), yet verify() goes ahead, unlike send(),
        // which obeys its button. The space stays in what is sent.
        step.verify(); // Return sends even a short code
        rig.actions.answer(AccountError::of(AccountError::Kind::CodeRejected));
        QTRY_VERIFY(!step.busy());
        // A rejected code keeps the code row open, so the user can try again without asking for a
        // new one.
        QVERIFY(step.codeSent());
        // Three calls to send() leave two entries, because the one made while busy is dropped; the
        // third entry is the code.
        QCOMPARE(rig.actions.calls,
                 (QStringList{u"registerWithEmail me@example.org"_s, u"registerWithEmail me@example.org"_s,
                              u"verifyCode me@example.org 12 34"_s}));
    }

    // Leaving the step and coming back empties it, and an answer for the earlier showing no longer writes into it.
    void accountShowingStartsAfresh()
    {
        OnboardingStepsRig rig(1);
        rig.model.setAccountConfigured(true);
        rig.parts->appear();
        rig.account().setEmail(u"me@example.org"_s);
        // Left unanswered on purpose: the request is still open while the flow goes from step 1 to
        // 0 and back to 1.
        rig.account().provider(u"google"_s);
        rig.flow().back();
        rig.flow().next();
        QVERIFY(rig.account().email().isEmpty());
        QVERIFY(!rig.account().busy());
        // The late answer is a failure, so if it still reached the step it would show up as an
        // error text.
        rig.actions.answer(AccountError::of(AccountError::Kind::BrowserFailed));
        QVERIFY(rig.account().error().isEmpty());
        QVERIFY(!rig.account().busy());
    }

    void allowRows_data()
    {
        QTest::addColumn<bool>("sharing");
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<bool>("screen");
        QTest::addColumn<bool>("allSet");
        QTest::addColumn<QString>("nextLabel");
        QTest::newRow("nothing") << false << false << false << false << u"Skip for now"_s;
        QTest::newRow("sharing only") << true << false << false << false << u"Skip for now"_s;
        // The two results differ here: the button asks only about the desktop's grants and says
        // "Continue", while "All set" needs sharing as well. With sharing alone it is the other
        // way round, and neither is satisfied.
        QTest::newRow("desktop grants, sharing off") << false << true << true << false << u"Continue"_s;
        QTest::newRow("all") << true << true << true << true << u"Continue"_s;
    }
    void allowRows()
    {
        QFETCH(bool, sharing);
        QFETCH(bool, microphone);
        QFETCH(bool, screen);
        QFETCH(bool, allSet);
        QFETCH(QString, nextLabel);
        OnboardingStepsRig rig(2);
        // Written even when false, so every row has a stored choice and none starts as never
        // asked.
        rig.defaults.setBoolean(u"aiSharingConsentV2"_s, sharing);
        rig.grant(microphone, screen);
        rig.parts->appear();
        QCOMPARE(rig.allow().sharing(), sharing);
        QCOMPARE(rig.allow().microphoneOk(), microphone);
        QCOMPARE(rig.allow().screenOk(), screen);
        QCOMPARE(rig.allow().allSet(), allSet);
        QCOMPARE(rig.flow().nextLabel(), nextLabel);
        // What is granted when the step shows plays nothing and does not advance.
        QVERIFY(rig.sounds.isEmpty());
        // Longer than the 900 ms after which a completed set moves on, so an advance started by
        // mistake would show.
        rig.clock.advance(2s);
        QCOMPARE(rig.flow().step(), 2);
    }

    // Granting the last row on screen plays success, shows "All set" and moves on 0.9 s later with the advance sound;
    // turning sharing off stores it and takes "All set" back.
    void allowEverythingAdvances()
    {
        OnboardingStepsRig rig(2);
        // Only sharing is missing when the step appears, which makes allowSharing() the change
        // that completes the set.
        rig.grant(true, true);
        rig.parts->appear();
        rig.allow().allowSharing();
        QCOMPARE(rig.defaults.boolean(u"aiSharingConsentV2"_s), std::optional<bool>(true));
        QVERIFY(rig.allow().allSet());
        // The whole list is compared: the row that completes the set plays a single Success, not
        // one for the row and another for the set.
        QCOMPARE(rig.sounds, QList<SoundEffect>{SoundEffect::Success});
        rig.clock.advance(899ms);
        QCOMPARE(rig.flow().step(), 2);
        rig.clock.advance(1ms);
        QCOMPARE(rig.flow().step(), 3);
        QCOMPARE(rig.sounds, (QList<SoundEffect>{SoundEffect::Success, SoundEffect::Advance}));

        // Back to step 2, where sharing can be changed again.
        rig.flow().back();
        rig.allow().setSharing(false);
        // Turning it off stores false and does not remove the key, so a refusal can be told from
        // never having been asked.
        QCOMPARE(rig.defaults.boolean(u"aiSharingConsentV2"_s), std::optional<bool>(false));
        QVERIFY(!rig.allow().allSet());
    }

    // "Allow all" turns sharing on, asks for the microphone only where it is missing and opens the guide only for a
    // screen that cannot be read.
    void allowAll_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<bool>("screen");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<int>("guides");
        // The three columns after the name are independent of each other: a missing microphone
        // causes the request and an unreadable screen opens the guide, each without regard to the
        // other.
        QTest::newRow("nothing granted") << false << false << true << 1;
        QTest::newRow("microphone granted") << true << false << false << 1;
        QTest::newRow("screen readable") << false << true << true << 0;
    }
    void allowAll()
    {
        QFETCH(bool, microphone);
        QFETCH(bool, screen);
        QFETCH(bool, asks);
        QFETCH(int, guides);
        OnboardingStepsRig rig(2);
        rig.grant(microphone, screen);
        // The request leaves the microphone as the row had it, so nothing is granted along the
        // way.
        rig.actions.grantsMicrophone = microphone;
        rig.parts->appear();
        rig.allow().allowAll();
        // Also has to end in the row where the microphone was there already and no request is
        // made.
        QTRY_VERIFY(!rig.allow().asking());
        QVERIFY(rig.allow().sharing());
        QCOMPARE(rig.actions.calls.contains(u"requestMicAndSpeech"_s), asks);
        QCOMPARE(rig.guides, guides);
    }

    // Linux asks no one for the microphone: once asked and still refused, the row opens the desktop's microphone
    // settings, or says where to look when there are none.
    void microphoneRow_data()
    {
        QTest::addColumn<bool>("grants");
        QTest::addColumn<bool>("desktopHasPanel");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("buttonShown");
        QTest::addColumn<bool>("note");
        // The label turns to "Open settings" once the user has been asked, even where the button
        // is then hidden: after a grant there is nothing left to do, and without a settings
        // program there is nothing to open, so the note takes its place.
        QTest::newRow("granted when asked") << true << true << u"Open settings"_s << false << false;
        QTest::newRow("refused, settings to open") << false << true << u"Open settings"_s << true << false;
        QTest::newRow("refused, no settings") << false << false << u"Open settings"_s << false << true;
    }
    void microphoneRow()
    {
        QFETCH(bool, grants);
        QFETCH(bool, desktopHasPanel);
        QFETCH(QString, button);
        QFETCH(bool, buttonShown);
        QFETCH(bool, note);
        OnboardingStepsRig rig(2);
        rig.desktopHasMicrophone = desktopHasPanel;
        rig.actions.grantsMicrophone = grants;
        rig.parts->appear();
        // Before the first request the button offers to ask, whether or not the desktop has a
        // settings panel.
        QCOMPARE(rig.allow().microphoneButton(), u"Allow"_s);
        rig.allow().allowMicrophone();
        QTRY_VERIFY(rig.actions.calls.contains(u"requestMicAndSpeech"_s));
        QTRY_COMPARE(rig.allow().microphoneButton(), button);
        QCOMPARE(rig.allow().microphoneButtonShown(), buttonShown);
        QCOMPARE(!rig.allow().microphoneNote().isEmpty(), note);
        // Sharing and the screen are still missing here, so Success is played for a single granted
        // row and not only for the full set.
        QCOMPARE(rig.sounds.contains(SoundEffect::Success), grants);
        if (buttonShown) {
            // The same button now does something else: the second press starts the settings
            // program, and the count below shows that it asks no second time.
            rig.allow().allowMicrophone();
            QCOMPARE(rig.opened.size(), 1);
            QCOMPARE(rig.actions.calls.count(u"requestMicAndSpeech"_s), 1);
        }
    }

    void readyOffers_data()
    {
        QTest::addColumn<std::optional<bool>>("sharing");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<ReadyStepModel::Offer>("offer");
        // Being signed out comes first: with sharing on, the offer is still the sign-in hint. Once
        // signed in, sharing never asked about counts the same as sharing turned off.
        QTest::newRow("signed out") << std::optional<bool>(true) << false << ReadyStepModel::Offer::SignInHint;
        QTest::newRow("signed in, sharing off") << std::optional<bool>(false) << true << ReadyStepModel::Offer::Nothing;
        QTest::newRow("signed in, never asked") << std::optional<bool>() << true << ReadyStepModel::Offer::Nothing;
        QTest::newRow("signed in, sharing on") << std::optional<bool>(true) << true << ReadyStepModel::Offer::FirstLook;
    }
    void readyOffers()
    {
        QFETCH(std::optional<bool>, sharing);
        QFETCH(bool, signedIn);
        QFETCH(ReadyStepModel::Offer, offer);
        OnboardingStepsRig rig(3);
        if (sharing)
            rig.defaults.setBoolean(u"aiSharingConsentV2"_s, *sharing);
        rig.model.setSignedIn(signedIn);
        QCOMPARE(rig.ready().offer(), offer);
    }

    void readyFigures()
    {
        OnboardingStepsRig rig(3);
        const QVariantList figures = rig.ready().figures();
        QVERIFY(!figures.isEmpty());
        QStringList ids;
        for (const QVariant &figure : figures)
            ids.append(figure.toMap().value(u"id"_s).toString());
        // The expected tiles are worked out from the catalogue itself, so the case holds when
        // figures are added. Those marked sacred are left out, and the order has to match too.
        QStringList plain;
        for (const Vellmoras::Guide &guide : Vellmoras::all()) {
            if (!guide.sacred)
                plain.append(guide.id);
        }
        QCOMPARE(ids, plain);

        // A stored id the catalogue lacks selects no tile, and the line shows the default figure.
        rig.model.setGuide(u"nobody"_s);
        // For an unknown id the catalogue hands back a figure all the same, and the line has to
        // begin with that figure's kind.
        const Vellmoras::Guide &fallback = Vellmoras::guide(u"nobody"_s);
        QVERIFY(rig.ready().chosenLine().startsWith(fallback.kind));
        QVERIFY(!ids.contains(rig.ready().chosen()));

        // Attached after setGuide(), so only signals caused by choose() are counted. One choice
        // may signal more than once, hence the loose check below.
        QSignalSpy changed(&rig.ready(), &ReadyStepModel::changed);
        rig.ready().choose(plain.last());
        QCOMPARE(rig.defaults.text(u"vellmoraGuide"_s), std::optional<QString>(plain.last()));
        QCOMPARE(rig.ready().chosen(), plain.last());
        QVERIFY(changed.count() >= 1);
        // The id set directly on the model made no sound; only the choice does.
        QCOMPARE(rig.sounds, QList<SoundEffect>{SoundEffect::Select});
    }
};

VQ_TEST_GUILESS_MAIN(TestOnboardingSteps)
#include "tst_onboardingsteps.moc"
