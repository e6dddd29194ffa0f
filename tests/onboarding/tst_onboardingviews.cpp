/*
 * Loads the onboarding page into a real window and checks what is drawn and how it responds to
 * buttons and keys. ViewSetting supplies the text size, the language and the store, the rig joins
 * the models to PageViews, and QmlHarness loads the page from the source and properties that
 * PageViews gives. Items are then found by name in the window and polled, because steps are
 * created and moved in over time. Each case declares setting, rig and harness in that order, so
 * the page goes before the models it shows.
 */
#include "OnboardingPages.h"
#include "TestMain.h"

#include "../account/ScriptedActions.h"
#include "AccountError.h"
#include "AccountStepModel.h"
#include "AppModel.h"
#include "Appearance.h"
#include "DesktopSettings.h"
#include "FakeClock.h"
#include "OnboardingFlow.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "SteppedAnimations.h"
#include "ViewSetting.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

struct OnboardingViewsRig
{
    // The parts take references to the clock, desktop and model; these are declared above the
    // parts and so are already built. The last argument, which opens the guide, does nothing here.
    explicit OnboardingViewsRig(Defaults &defaults)
        : model(defaults, QUrl(u"http://127.0.0.1:9"_s))
        , parts({model, defaults, clock, desktop, [] {}})
    {
        model.install({.account = &actions});
        // The views get the parts only once they exist, and have to have them before a page is
        // loaded.
        views.setOnboarding(OnboardingPages::flow(), parts);
    }

    FakeClock clock;
    AppModel model;
    ScriptedActions actions;
    // A desktop with no programs at all: lookups find nothing and starts fail.
    DesktopSettings desktop{
        {[](const QString &) { return QString(); }, [](const QString &, const QStringList &) { return false; }}};
    // Declared below everything it refers to and above the views, which is the order both for
    // building and, reversed, for tearing down.
    OnboardingParts parts;
    PageViews views;
};

} // namespace

class TestOnboardingViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every step draws without a warning and without a cut text, in both appearances, at the larger text size and in
    // German; the pictures are kept for people to look at.
    void steps_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("stepView");
        const QStringList views{u"welcomeStep"_s, u"accountStep"_s, u"allowStep"_s, u"readyStep"_s};
        // Four steps in three settings make twelve rows, all signed out; the two rows after the
        // loop add the signed-in look of the steps that have one.
        for (int step = 0; step < 4; ++step) {
            const QByteArray name = views[step].toLatin1();
            QTest::newRow(name + ", dark") << step << true << u"standard"_s << u"en"_s << false << views[step];
            QTest::newRow(name + ", light") << step << false << u"standard"_s << u"en"_s << false << views[step];
            QTest::newRow(name + ", larger, German") << step << true << u"larger"_s << u"de"_s << false << views[step];
        }
        QTest::newRow("account, signed in") << 1 << false << u"standard"_s << u"en"_s << true << views[1];
        QTest::newRow("ready, signed in") << 3 << true << u"standard"_s << u"en"_s << true << views[3];
    }
    void steps()
    {
        QFETCH(int, step);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        QFETCH(bool, signedIn);
        QFETCH(QString, stepView);
        ViewSetting setting(textSize, language);
        setting.defaults.setInteger(u"onboardingStepV2"_s, step);
        // Sharing goes along with the sign-in, because the ready step makes its first-look offer
        // only when both are on.
        setting.defaults.setBoolean(u"aiSharingConsentV2"_s, signedIn);
        OnboardingViewsRig rig(setting.defaults);
        rig.model.setAccountConfigured(true);
        rig.model.setSignedIn(signedIn);
        rig.model.setAccountEmail(signedIn ? std::optional(u"me@example.org"_s) : std::nullopt);
        rig.model.setScreenRecording(true);
        QmlHarness harness;
        QObject *root = harness.loadPage(rig.views.onboardingSource(), rig.views.onboardingProperties(), {900, 760});
        // A page that fails to load gives no root, and the collected warnings then say why.
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        QTRY_VERIFY(QmlHarness::visualItem(content, stepView));
        QQuickItem *view = QmlHarness::visualItem(content, stepView);
        // A step can be visible while still fading in. Waiting for full opacity keeps the checks
        // and the picture from catching it half drawn.
        QTRY_VERIFY(view->isVisible() && view->opacity() == 1);
        QCOMPARE(QmlHarness::visualItem(content, u"backButton"_s)->isVisible(), step >= 1);
        // The texts found are printed on failure, so the result names what was cut.
        QVERIFY2(QmlHarness::cutTexts(content).isEmpty(), qPrintable(QmlHarness::cutTexts(content).join(u", "_s)));
        // The name is put together from the row, as in
        // onboarding-accountStep-light-standard-en-signedin.png. Without the suffix that picture
        // and the signed-out one would share a name, and the later would replace the earlier.
        QVERIFY(!harness
                     .snapshot(u"onboarding-%1-%2-%3-%4%5.png"_s.arg(stepView, dark ? u"dark"_s : u"light"_s, textSize,
                                                                     language, signedIn ? u"-signedin"_s : QString()))
                     .isNull());
        // Kept for last, so that warnings raised while drawing and taking the picture count as
        // well.
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The forward button walks the steps with a new step view each time, Back returns, and Return on the last step
    // finishes the flow.
    void walkThrough()
    {
        ViewSetting setting(u"standard"_s, u"en"_s);
        OnboardingViewsRig rig(setting.defaults);
        QmlHarness harness;
        QObject *root = harness.loadPage(rig.views.onboardingSource(), rig.views.onboardingProperties(), {900, 760});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        // Looks the button up anew on each press and emits its clicked signal directly, so neither
        // its place nor the pointer matters.
        auto press = [&](const QString &button) {
            QQuickItem *item = QmlHarness::visualItem(content, button);
            QVERIFY(item && item->isVisible());
            QMetaObject::invokeMethod(item, "clicked");
        };
        // A step counts as shown only when it has stopped: visible, fully opaque and at x 0. Run
        // again on each poll, it also copes with a view that does not exist yet.
        auto shows = [&](const QString &stepView) {
            QQuickItem *item = QmlHarness::visualItem(content, stepView);
            return item && item->isVisible() && item->opacity() == 1 && item->x() == 0;
        };
        QTRY_VERIFY(shows(u"welcomeStep"_s));
        press(u"forwardButton"_s);
        QTRY_VERIFY(shows(u"accountStep"_s));
        // The step left behind has to be gone from the tree, not just hidden.
        QTRY_VERIFY(!QmlHarness::visualItem(content, u"welcomeStep"_s));
        press(u"backButton"_s);
        QTRY_VERIFY(shows(u"welcomeStep"_s));
        // Back on the welcome step, so this loop covers all three moves forward.
        for (const QString &next : {u"accountStep"_s, u"allowStep"_s, u"readyStep"_s}) {
            press(u"forwardButton"_s);
            QTRY_VERIFY(shows(next));
        }
        QCOMPARE(rig.parts.flow()->nextLabel(), u"Start using Ostrelle OS"_s);
        // Sent to the window and not to a button, so the page itself has to take Return as
        // forward.
        QTest::keyClick(harness.window(), Qt::Key_Return);
        QTRY_VERIFY(rig.model.onboarded());
        QCOMPARE(setting.defaults.integer(u"onboardingStepV2"_s), std::optional<qint64>(3));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // Return or Enter in a sign-in field sends the link or verifies the code and nothing more: the flow stays on the
    // account step, so the reply still lands there and a refused code shows its reason.
    void returnInAFieldStaysOnTheStep_data()
    {
        QTest::addColumn<Qt::Key>("key");
        // Qt reports the main key and the keypad's as two different keys, so each needs its own
        // row.
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
    }
    void returnInAFieldStaysOnTheStep()
    {
        QFETCH(Qt::Key, key);
        ViewSetting setting(u"standard"_s, u"en"_s);
        setting.defaults.setInteger(u"onboardingStepV2"_s, 1);
        OnboardingViewsRig rig(setting.defaults);
        // Without this the account step shows its unavailable body in place of the sign-in fields.
        rig.model.setAccountConfigured(true);
        QmlHarness harness;
        QObject *root = harness.loadPage(rig.views.onboardingSource(), rig.views.onboardingProperties(), {900, 760});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        QTRY_VERIFY(QmlHarness::visualItem(content, u"emailField"_s));
        // The same object the page works on, so what is typed can be read here.
        AccountStepModel &step = *rig.parts.account();

        // Types into the field as the user does, and ends with the key.
        auto typeInto = [&](const QString &field, QByteArrayView text) {
            QQuickItem *item = QmlHarness::visualItem(content, field);
            QVERIFY(item);
            // Keys are sent to the window, which passes them to the item with active focus; typing
            // before the field has it would lose the first letters.
            item->forceActiveFocus();
            QTRY_VERIFY(item->hasActiveFocus());
            for (const char c : text)
                QTest::keyClick(harness.window(), c);
            QTest::keyClick(harness.window(), key);
        };

        typeInto(u"emailField"_s, "me@example.org");
        // The full list is compared, so a Return that sent the address twice would fail.
        QTRY_COMPARE(rig.actions.calls, QStringList{u"registerWithEmail me@example.org"_s});
        rig.actions.answer(std::nullopt);
        QTRY_VERIFY(step.codeSent());
        // Had the key also reached the forward button, the flow would be on step 2 by now.
        QCOMPARE(rig.parts.flow()->step(), 1);
        QCOMPARE(step.email(), u"me@example.org"_s);

        // The code field cannot take the focus until its row is shown, which happens after the
        // address was accepted.
        QTRY_VERIFY(QmlHarness::visualItem(content, u"codeField"_s)->isVisible());
        typeInto(u"codeField"_s, "654321");
        QTRY_COMPARE(rig.actions.calls.size(), 2);
        QCOMPARE(rig.actions.calls.last(), u"verifyCode me@example.org 654321"_s);
        rig.actions.answer(AccountError::failed(AccountError::Kind::CodeRejected, 403));
        QTRY_VERIFY(!step.error().isEmpty());
        QCOMPARE(rig.parts.flow()->step(), 1);
        QTRY_VERIFY(QmlHarness::visualItem(content, u"accountError"_s)->isVisible());
        // The page has to show the model's own message word for word.
        QCOMPARE(QmlHarness::visualItem(content, u"accountError"_s)->property("text").toString(), step.error());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// A window needs a GUI application, so the guiless main used for the other two tests would not do.
VQ_TEST_MAIN(TestOnboardingViews)
#include "tst_onboardingviews.moc"
