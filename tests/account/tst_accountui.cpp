#include "AccountCardModel.h"
#include "AccountPages.h"
#include "AppModel.h"
#include "BillingErrorText.h"
#include "GemsModel.h"
#include "PlanPickerModel.h"
#include "TestMain.h"

#include "Appearance.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "HooksFixture.h"
#include "MemoryDefaults.h"
#include "PageViews.h"
#include "QmlHarness.h"
#include "ScriptedActions.h"
#include "SteppedAnimations.h"
#include "Typography.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using Arrangement = AccountCardModel::Arrangement;
using ErrorText = AccountActions::Failure;

// Lets a BillingError be a data column in billingErrorWords_data. The macro specialises a Qt
// template, so it has to stand at global scope, outside the unnamed namespace, and before the
// first use of the type.
Q_DECLARE_METATYPE(BillingError)

namespace {

// One model with the three view models on top of it. Members are built in the order they are
// declared and destroyed in reverse, so the model must stay after the defaults and actions it uses
// and before the view models that refer to it.
struct AccountUiRig
{
    AccountUiRig()
    {
        // The same object answers for the account and for the credits, so its list of calls holds
        // both kinds in the order they were made. This runs after every member is built: the view
        // models already exist when the actions are installed.
        model.install({.account = &actions, .credits = &actions});
        model.setAccountConfigured(true);
    }

    MemoryDefaults defaults;
    ScriptedActions actions;
    AppModel model{defaults, QUrl(u"http://127.0.0.1:9"_s)};
    AccountCardModel card{model};
    GemsModel gems{model};
    PlanPickerModel picker{model};
};

// Fills only the tier and the counts. The renewal date and the cancel flag keep their defaults,
// which the "no period" row of the status test relies on. A talkPerMonth of nullopt stands for a
// plan without a talk limit.
MacPlan plan(MacPlan::Tier tier, int talkUsed, std::optional<int> talkPerMonth, int deepUsed, int deepPerMonth)
{
    MacPlan p;
    p.tier = tier;
    p.talkUsed = talkUsed;
    p.talkPerMonth = talkPerMonth;
    p.deepUsed = deepUsed;
    p.deepPerMonth = deepPerMonth;
    return p;
}

// A variant that holds no list gives an empty one, so a card without the asked key fails the
// comparison instead of stopping the run.
QStringList texts(const QVariant &list)
{
    return list.toStringList();
}

// An item of the window's visual tree by name, popups' contents and repeated delegates included.
QQuickItem *shownItem(QQuickItem *from, const QString &name)
{
    // Callers pass null when there is no window yet, and get "not found" back.
    if (!from)
        return nullptr;
    if (from->objectName() == name)
        return from;
    // Searches depth first through the visual children, which differ from the QObject children,
    // and returns the first match. Visibility is not looked at, so callers that need a visible
    // item check that themselves.
    for (QQuickItem *child : from->childItems()) {
        if (QQuickItem *found = shownItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// Qt Test runs a slot ending in _data first and then calls the slot of the same name once for each
// row. Every test builds its own rig or fixture, so rows share no model state and can be run alone
// by their tag.
class TestAccountUi : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once, before the first test, so the fonts are registered before any QML is loaded.
    void initTestCase() { Typography::registerFonts(); }

    // The card's arrangement follows the model first, then its own state.
    void arrangements_data()
    {
        QTest::addColumn<bool>("configured");
        QTest::addColumn<bool>("signedIn");
        // Each step is the name of a card method. A second word means that the method starts a
        // request, and tells how to answer it: "ok" for success, anything else for a refusal.
        // "send fails" calls send() and then answers "No.".
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Arrangement>("arrangement");
        QTest::addColumn<QString>("explanation");
        const QString link = u"We'll email you a sign-in link."_s;
        const QString sent =
            u"Check your email and click the link on this computer. If the email has a 6-digit code, you "
            "can type it here instead."_s;
        // Signed in is set as well, to show that the missing configuration wins over it.
        QTest::newRow("not in this build, even signed in")
            << false << true << QStringList{} << Arrangement::Unavailable << link;
        // chooseEmail changes the card's own state here, yet the model's signed-in state still
        // decides what is shown.
        QTest::newRow("signed in") << true << true << QStringList{u"chooseEmail"_s} << Arrangement::SignedIn << link;
        QTest::newRow("signed out") << true << false << QStringList{} << Arrangement::Choosing << link;
        QTest::newRow("e-mail entry") << true << false << QStringList{u"chooseEmail"_s} << Arrangement::EmailEntry
                                      << link;
        QTest::newRow("back") << true << false << QStringList{u"chooseEmail"_s, u"back"_s} << Arrangement::Choosing
                              << link;
        QTest::newRow("code sent") << true << false << QStringList{u"chooseEmail"_s, u"send ok"_s}
                                   << Arrangement::CodeEntry << sent;
        // A refusal does not count as a code sent, so the card stays on the e-mail entry with its
        // first explanation.
        QTest::newRow("send refused") << true << false << QStringList{u"chooseEmail"_s, u"send fails"_s}
                                      << Arrangement::EmailEntry << link;
        QTest::newRow("use another email")
            << true << false << QStringList{u"chooseEmail"_s, u"send ok"_s, u"useAnotherEmail"_s}
            << Arrangement::EmailEntry << link;
        QTest::newRow("verify refused keeps the code")
            << true << false << QStringList{u"chooseEmail"_s, u"send ok"_s, u"verify fails"_s} << Arrangement::CodeEntry
            << sent;
        // The scripted answer does not sign the model in, so the card's own state underneath
        // shows: the code step is over and the e-mail entry is left.
        QTest::newRow("verified: e-mail entry again after a sign-out")
            << true << false << QStringList{u"chooseEmail"_s, u"send ok"_s, u"verify ok"_s} << Arrangement::EmailEntry
            << link;
    }
    void arrangements()
    {
        QFETCH(bool, configured);
        QFETCH(bool, signedIn);
        QFETCH(QStringList, steps);
        QFETCH(Arrangement, arrangement);
        QFETCH(QString, explanation);
        AccountUiRig rig;
        // Replaces the value set in the rig's constructor, which is true for every test that does
        // not say otherwise.
        rig.model.setAccountConfigured(configured);
        rig.model.setSignedIn(signedIn);
        // Both fields are filled before the first step, so the checks at the end can tell which
        // steps clear them.
        rig.card.setEmail(u"ada@example.com"_s);
        rig.card.setCode(u"123 456"_s);
        for (const QString &step : steps) {
            const QStringList words = step.split(u' ');
            // Calls the step by name. A misspelt step, or a method Qt cannot invoke, returns false
            // and fails here. The call is direct because the card lives in this thread, so the
            // busy state can be checked on the next lines.
            QVERIFY(QMetaObject::invokeMethod(&rig.card, words[0].toLatin1().constData()));
            if (words.size() > 1) {
                QVERIFY(rig.card.busy());
                // An empty failure means success. The scripted answer takes effect before the call
                // returns, so the card must be idle on the very next line.
                rig.actions.answer(words[1] == u"ok"_s ? ErrorText() : ErrorText(AccountError::refused(u"No."_s)));
                QVERIFY(!rig.card.busy());
                QCOMPARE(rig.card.error(), words[1] == u"ok"_s ? QString() : u"No."_s);
            }
        }
        QCOMPARE(rig.card.arrangement(), arrangement);
        QCOMPARE(rig.card.explanation(), explanation);
        // The typed address stays through every step; a refused code stays for correcting.
        QCOMPARE(rig.card.email(), u"ada@example.com"_s);
        // Two steps empty the code: going back to another address, and a successful sign-in. After
        // "send ok" and "verify fails" it is still "123 456", with the blank as typed.
        const bool codeCleared = steps.contains(u"useAnotherEmail"_s) || steps.contains(u"verify ok"_s);
        QCOMPARE(rig.card.code(), codeCleared ? QString() : u"123 456"_s);
    }

    // The requests go out as typed, and each new attempt or switch clears the last message.
    void requestsAndMessages()
    {
        AccountUiRig rig;
        // Only used to see that the card notifies at all. The number of signals is not fixed, so
        // the model may send more or fewer.
        QSignalSpy changed(&rig.card, &AccountCardModel::changed);
        rig.card.provider(u"google"_s);
        QVERIFY(rig.card.busy());
        // A cancelled browser sign-in answers no message: the card shows nothing.
        rig.actions.answer(std::nullopt);
        QVERIFY(!rig.card.busy());
        QCOMPARE(rig.card.error(), QString());
        QCOMPARE(rig.card.arrangement(), Arrangement::Choosing);

        rig.card.provider(u"apple"_s);
        rig.actions.answer(AccountError::refused(u"The service is resting."_s));
        QCOMPARE(rig.card.error(), u"The service is resting."_s);
        // Moving to another way of signing in is enough to clear the message; no request is
        // needed.
        rig.card.chooseEmail();
        QCOMPARE(rig.card.error(), QString());

        // An incomplete address, to show in the list of calls below that the card neither
        // completes nor rejects what was typed.
        rig.card.setEmail(u"ada@"_s);
        rig.card.send();
        rig.actions.answer(std::nullopt);
        rig.card.setCode(u"12"_s);
        rig.card.verify(); // Return in the code field: sent even when short
        // The script plays the service's answer here. The card did pass "12" on, and its part is
        // to turn the kind of failure into words.
        rig.actions.answer(AccountError::of(AccountError::Kind::ShortCode));
        QCOMPARE(rig.card.error(), u"Enter the 6-digit code from the email."_s);
        rig.card.signOut();
        // Compares the whole list, so an extra request, a missing one or a different order fails
        // as well.
        QCOMPARE(rig.actions.calls, (QStringList{u"signInWith google"_s, u"signInWith apple"_s, u"sendCode ada@"_s,
                                                 u"verifyCode ada@ 12"_s, u"signOut"_s}));
        QVERIFY(changed.count() > 0);
    }

    // Sending asks only for an "@" in the address, and signing in needs six digits in the code.
    // Other characters are skipped in the count: "123 456" has six digits and passes, "12345x" has
    // five and does not.
    void buttonRules_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("send");
        QTest::addColumn<bool>("signIn");
        QTest::newRow("empty") << QString() << QString() << false << false;
        QTest::newRow("no at sign") << u"ada.example.com"_s << u"12345"_s << false << false;
        // The code is nine characters long but has five digits, so a check on the length alone
        // would give the wrong result.
        QTest::newRow("malformed with at sign") << u"@@"_s << u"1 2 3 4 5"_s << true << false;
        QTest::newRow("six digits with a blank") << u"a@b"_s << u"123 456"_s << true << true;
        QTest::newRow("letters not counted") << u"a@b"_s << u"12345x"_s << true << false;
    }
    void buttonRules()
    {
        QFETCH(QString, email);
        QFETCH(QString, code);
        QFETCH(bool, send);
        QFETCH(bool, signIn);
        AccountUiRig rig;
        rig.card.setEmail(email);
        rig.card.setCode(code);
        // The card is still on its first arrangement here, so both rules follow from the typed
        // text and not from the step shown.
        QCOMPARE(rig.card.sendEnabled(), send);
        QCOMPARE(rig.card.signInEnabled(), signIn);
        // Neither is usable while a request runs.
        rig.card.provider(u"google"_s);
        QVERIFY(!rig.card.sendEnabled());
        QVERIFY(!rig.card.signInEnabled());
        // Ends the request, so none is pending when the rig is destroyed.
        rig.actions.answer(std::nullopt);
    }

    // The name falls back to "Signed in" while the address is unknown, and changes to the address
    // as soon as the model has one.
    void signedInName()
    {
        AccountUiRig rig;
        rig.model.setSignedIn(true);
        QCOMPARE(rig.card.signedInName(), u"Signed in"_s);
        rig.model.setAccountEmail(u"ada@example.com"_s);
        QCOMPARE(rig.card.signedInName(), u"ada@example.com"_s);
    }

    // Leaving the page and coming back shows a fresh card; the earlier request still ends, without writing
    // into it.
    void freshCardIgnoresEarlierRequests()
    {
        AccountUiRig rig;
        rig.card.chooseEmail();
        rig.card.setEmail(u"ada@example.com"_s);
        rig.card.send();
        // Resets while the request is still open. The card is idle and empty at once, without
        // waiting for the answer.
        rig.card.reset();
        QCOMPARE(rig.card.arrangement(), Arrangement::Choosing);
        QVERIFY(!rig.card.busy());
        // The answer to the old request arrives after the reset. It is a refusal, so a card that
        // still listened would now show "No.".
        rig.actions.answer(AccountError::refused(u"No."_s));
        QCOMPARE(rig.card.error(), QString());
        QCOMPARE(rig.card.email(), QString());
        QVERIFY(!rig.card.codeSent());
    }

    // One balance gives three texts with different rules. The card shows a number whenever there
    // is one, even signed out, and an ellipsis otherwise. The chip shows a dash and the row plain
    // "Gems" when signed out or when the balance is unknown.
    void gemsTexts_data()
    {
        QTest::addColumn<bool>("signedIn");
        // An invalid variant means no balance yet. It has to differ from 0, which is a real
        // balance and shown as such.
        QTest::addColumn<QVariant>("balance");
        QTest::addColumn<QString>("card");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QString>("row");
        QTest::newRow("signed out") << false << QVariant(12) << u"12"_s << u"\u2014"_s << u"Gems"_s;
        QTest::newRow("no balance yet") << true << QVariant() << u"\u2026"_s << u"\u2014"_s << u"Gems"_s;
        QTest::newRow("zero") << true << QVariant(0) << u"0"_s << u"0"_s << u"0 gems"_s;
        QTest::newRow("some") << true << QVariant(240) << u"240"_s << u"240"_s << u"240 gems"_s;
    }
    void gemsTexts()
    {
        QFETCH(bool, signedIn);
        QFETCH(QVariant, balance);
        QFETCH(QString, card);
        QFETCH(QString, chip);
        QFETCH(QString, row);
        AccountUiRig rig;
        rig.model.setSignedIn(signedIn);
        rig.model.setCreditBalance(balance.isValid() ? std::optional<int>(balance.toInt()) : std::nullopt);
        QCOMPARE(rig.gems.cardBalance(), card);
        QCOMPARE(rig.gems.chipBalance(), chip);
        QCOMPARE(rig.gems.rowCount(), row);
    }

    // The plan lines show what is left, the allowance minus the use, and not what was used.
    // Without a desktop plan the line becomes an offer, and without a phone plan value the gem
    // line is empty.
    void planLines_data()
    {
        QTest::addColumn<QVariant>("macPlan");
        QTest::addColumn<QString>("macLine");
        QTest::addColumn<QVariant>("gemPlan");
        QTest::addColumn<QString>("gemLine");
        QTest::addColumn<bool>("link");
        using T = MacPlan::Tier;
        QTest::newRow("no plans") << QVariant() << u"More Quibras with Desktop Vantor · See plans"_s << QVariant()
                                  << QString() << false;
        // 600 − 480 leaves 120 Quibras and 150 − 120 leaves 30 pictures. During the trial the line
        // gives the trial gems first and the monthly amount after them.
        QTest::newRow("vantor, trial") << QVariant::fromValue(plan(T::Vantor, 480, 600, 120, 150))
                                       << u"Desktop Vantor · 120 Quibras, 30 SI pictures left"_s
                                       << QVariant::fromValue(
                                              GemPlan{.vantor = true, .trial = true, .paidGems = 300, .trialGems = 50})
                                       << u"Free trial · 50 gems now, 300 every month once your plan starts"_s << false;
        // 600 − 700 and 150 − 200 are both below zero and are shown as 0.
        QTest::newRow("over the allowance, phone plan")
            << QVariant::fromValue(plan(T::Vantor, 700, 600, 200, 150))
            << u"Desktop Vantor · 0 Quibras, 0 SI pictures left"_s
            << QVariant::fromValue(GemPlan{.vantor = true, .trial = false, .paidGems = 300, .trialGems = 0})
            << u"Vantor · 300 gems every month"_s << false;
        // Without a talk limit nothing can be left of it, so that part drops out and only the
        // pictures stay: 1000 − 40 = 960. The gem line is a link only in this row, where the
        // account has a GemPlan without Vantor.
        QTest::newRow("zephra without a talk limit, no phone edition")
            << QVariant::fromValue(plan(T::Zephra, 40, std::nullopt, 40, 1000))
            << u"Desktop Zephra · 960 SI pictures left"_s
            << QVariant::fromValue(GemPlan{.vantor = false, .trial = false, .paidGems = 300, .trialGems = 0})
            << u"Get Vantor · 300 gems every month"_s << true;
    }
    void planLines()
    {
        QFETCH(QVariant, macPlan);
        QFETCH(QString, macLine);
        QFETCH(QVariant, gemPlan);
        QFETCH(QString, gemLine);
        QFETCH(bool, link);
        AccountUiRig rig;
        rig.model.setSignedIn(true);
        // An invalid variant in the row becomes an empty optional, which is how the model holds
        // "no plan".
        rig.model.setMacPlan(macPlan.isValid() ? std::optional<MacPlan>(macPlan.value<MacPlan>()) : std::nullopt);
        rig.model.setGemPlan(gemPlan.isValid() ? std::optional<GemPlan>(gemPlan.value<GemPlan>()) : std::nullopt);
        QCOMPARE(rig.gems.macPlanLine(), macLine);
        // The seal belongs to an existing plan; the arrow goes with the offer to see the plans.
        QCOMPARE(rig.gems.macPlanSymbol(), macPlan.isValid() ? u"checkmark.seal.fill"_s : u"arrow.up.right"_s);
        QCOMPARE(rig.gems.gemPlanLine(), gemLine);
        QCOMPARE(rig.gems.gemPlanIsLink(), link);
    }

    // One pack at a time; a failure stays with its message, a success reports the open checkout.
    void buyPacks()
    {
        AccountUiRig rig;
        QSignalSpy bought(&rig.gems, &GemsModel::bought);
        rig.gems.buy(u"60"_s);
        // Holds the id of the pack being bought until the answer comes, then goes back to empty.
        QCOMPARE(rig.gems.busyPack(), u"60"_s);
        rig.actions.answer(BillingError::of(BillingError::Kind::GemsClosed));
        QCOMPARE(rig.gems.busyPack(), QString());
        QCOMPARE(rig.gems.error(), u"Gem purchases aren't open yet. Try again soon."_s);
        // The signal must stay silent on a failure, since it stands for a checkout that was
        // opened.
        QCOMPARE(bought.count(), 0);
        rig.gems.buy(u"150"_s);
        // The old message is gone as soon as the next purchase starts, before its answer.
        QCOMPARE(rig.gems.error(), QString());
        rig.actions.answer(std::nullopt);
        QCOMPARE(bought.count(), 1);
        rig.gems.refresh();
        // Only raises a flag in the model. That is why the list of calls below has an entry for
        // the refresh but none for this.
        rig.gems.showPlans();
        QVERIFY(rig.model.showPlans());
        QCOMPARE(rig.actions.calls, (QStringList{u"buyCredits 60"_s, u"buyCredits 150"_s, u"refreshCredits"_s}));
    }

    // The three cards from the catalogue and the account's plan.
    void planCards_data()
    {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QVariant>("macPlan");
        // Buttons and their enabled states are in card order: the free card, Vantor, Zephra. The
        // account's own paid card reads "manage plan" and stays usable, while the free card's
        // button is disabled in every row.
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::addColumn<QString>("note");
        const QString checkout =
            u"Opens secure checkout in your browser. Your iPhone's Torvanel Vantor is separate and "
            "still brings its gems."_s;
        using T = MacPlan::Tier;
        QTest::newRow("signed out") << false << QVariant()
                                    << QStringList{u"your plan"_s, u"get vantor"_s, u"get zephra"_s}
                                    << QList<bool>{false, false, false} << u"Sign in under Account to choose a plan."_s;
        QTest::newRow("no plan") << true << QVariant() << QStringList{u"your plan"_s, u"get vantor"_s, u"get zephra"_s}
                                 << QList<bool>{false, true, true} << checkout;
        QTest::newRow("vantor") << true << QVariant::fromValue(plan(T::Vantor, 12, 600, 3, 150))
                                << QStringList{u"included"_s, u"manage plan"_s, u"switch to zephra"_s}
                                << QList<bool>{false, true, true} << checkout;
        QTest::newRow("zephra") << true << QVariant::fromValue(plan(T::Zephra, 0, std::nullopt, 3, 1000))
                                << QStringList{u"included"_s, u"switch to vantor"_s, u"manage plan"_s}
                                << QList<bool>{false, true, true} << checkout;
    }
    void planCards()
    {
        QFETCH(bool, signedIn);
        QFETCH(QVariant, macPlan);
        QFETCH(QStringList, buttons);
        QFETCH(QList<bool>, enabled);
        QFETCH(QString, note);
        AccountUiRig rig;
        rig.model.setSignedIn(signedIn);
        rig.model.setMacPlan(macPlan.isValid() ? std::optional<MacPlan>(macPlan.value<MacPlan>()) : std::nullopt);
        const QVariantList cards = rig.picker.cards();
        // Has to come before the loop: a failed comparison leaves the test, so the loop never
        // indexes past the end of a shorter list.
        QCOMPARE(cards.size(), 3);
        for (int i = 0; i < 3; ++i) {
            const QVariantMap card = cards[i].toMap();
            QCOMPARE(card[u"button"_s].toString(), buttons[i]);
            QCOMPARE(card[u"enabled"_s].toBool(), enabled[i]);
            // Only the middle card is gold and recommended.
            QCOMPARE(card[u"gold"_s].toBool(), i == 1);
            QCOMPARE(card[u"recommended"_s].toBool(), i == 1);
        }
        QCOMPARE(rig.picker.note(), note);
        // The status line is empty exactly when the account has no plan.
        QCOMPARE(rig.picker.status().isEmpty(), !macPlan.isValid());
    }

    void catalogue()
    {
        AccountUiRig rig;
        // Both helpers ask the picker for its cards on each call, so the same helpers show the new
        // values after the catalogue is replaced below.
        const auto includes = [&](int card) { return texts(rig.picker.cards()[card].toMap()[u"includes"_s]); };
        const auto price = [&](int card) { return rig.picker.cards()[card].toMap()[u"price"_s].toString(); };
        // The fixed catalogue until the server sends one.
        QCOMPARE(price(0), u"$0"_s);
        QCOMPARE(price(1), u"$20"_s);
        QCOMPARE(price(2), u"$100"_s);
        QCOMPARE(includes(0),
                 (QStringList{u"5 Quibras a day"_s, u"3 Rudiz Ov reads a day"_s, u"gems for anything more"_s}));
        QCOMPARE(includes(1), (QStringList{u"600 Quibras and Rudiz Ov a month"_s, u"100 Vellmora chats a month"_s,
                                           u"150 SI pictures a month"_s}));
        QCOMPARE(includes(2), (QStringList{u"unlimited Quibras and Rudiz Ov"_s, u"unlimited Vellmora chat"_s,
                                           u"1,000 SI pictures a month"_s}));
        // Only the top picture allowance is grouped; counts are not made plural.
        rig.model.setMacPlans(MacPlanCatalog{.vantorDollars = 1000,
                                             .zephraDollars = 2000,
                                             .vantorTalk = 1200,
                                             .vantorChats = 1500,
                                             .vantorDeep = 1100,
                                             .zephraDeep = 25000,
                                             .freeQuibras = 1,
                                             .freeRudizOv = 1});
        // Prices are not grouped either: 1000 gives "$1000", without a comma.
        QCOMPARE(price(1), u"$1000"_s);
        QCOMPARE(includes(0).first(), u"1 Quibras a day"_s);
        QCOMPARE(includes(1), (QStringList{u"1200 Quibras and Rudiz Ov a month"_s, u"1500 Vellmora chats a month"_s,
                                           u"1100 SI pictures a month"_s}));
        QCOMPARE(includes(2).last(), u"25,000 SI pictures a month"_s);
    }

    void status_data()
    {
        QTest::addColumn<QVariant>("macPlan");
        QTest::addColumn<QString>("line");
        using T = MacPlan::Tier;
        // Noon in UTC is still March 4 in local times from twelve hours behind to just under
        // twelve hours ahead, so the expected "Mar 4" does not hang on the machine's time zone
        // there.
        const QDateTime march4(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
        MacPlan renewing = plan(T::Vantor, 12, 600, 3, 150);
        renewing.renewsAt = march4;
        MacPlan ending = plan(T::Zephra, 0, std::nullopt, 40, 1000);
        ending.renewsAt = march4;
        // The date is the same as in the renewing plan; this flag alone turns "renews" into
        // "ends".
        ending.cancelAtPeriodEnd = true;
        // Unlike the lines of the gems card, this one gives what was used: 12 of 600, not 588
        // left.
        QTest::newRow("renews") << QVariant::fromValue(renewing)
                                << u"Vantor · 12 of 600 Quibras, 3 of 150 SI pictures used this month · renews Mar 4"_s;
        QTest::newRow("ends, no talk limit")
            << QVariant::fromValue(ending) << u"Zephra · 40 of 1,000 SI pictures used this month · ends Mar 4"_s;
        // No renewal date is set, so the last part of the line is left out together with its
        // separator.
        QTest::newRow("no period") << QVariant::fromValue(plan(T::Vantor, 1, 600, 2, 150))
                                   << u"Vantor · 1 of 600 Quibras, 2 of 150 SI pictures used this month"_s;
    }
    void status()
    {
        QFETCH(QVariant, macPlan);
        QFETCH(QString, line);
        // The locale is given so that the month name and the comma in "1,000" do not depend on the
        // settings of the machine that runs the test.
        QCOMPARE(PlanPickerModel::status(macPlan.value<MacPlan>(), QLocale(QLocale::English, QLocale::UnitedStates)),
                 line);
    }

    // A paid button: the checkout without a plan, else the portal; the other card stays usable meanwhile.
    void chooseAPlan()
    {
        AccountUiRig rig;
        rig.model.setSignedIn(true);
        rig.picker.choose(u"zephra"_s);
        QCOMPARE(rig.picker.busy(), u"zephra"_s);
        QVariantList cards = rig.picker.cards();
        // Only the chosen card is busy and disabled; the Vantor card can still be pressed while
        // the request runs.
        QVERIFY(cards[2].toMap()[u"busy"_s].toBool());
        QVERIFY(!cards[2].toMap()[u"enabled"_s].toBool());
        QVERIFY(cards[1].toMap()[u"enabled"_s].toBool());
        rig.actions.answer(BillingError::of(BillingError::Kind::PlansClosed));
        QCOMPARE(rig.picker.busy(), QString());
        QCOMPARE(rig.picker.error(), u"Plans aren't open yet. Try again soon."_s);

        rig.model.setMacPlan(plan(MacPlan::Tier::Vantor, 0, 600, 0, 150));
        // The same choice as before, but the account now has a plan, so it goes to the portal.
        // Starting it also clears the earlier message.
        rig.picker.choose(u"zephra"_s);
        QCOMPARE(rig.picker.error(), QString());
        // Chosen while the Zephra request is still open. Both go out, so two answers are needed
        // below and the list holds "managePlan" twice.
        rig.picker.choose(u"vantor"_s);
        rig.actions.answer(std::nullopt);
        rig.actions.answer(std::nullopt);
        QCOMPARE(rig.actions.calls, (QStringList{u"choosePlan zephra"_s, u"managePlan"_s, u"managePlan"_s}));

        // Closing and opening again starts clean; a late answer does not reach the new sheet.
        rig.model.setMacPlan(std::nullopt);
        rig.picker.choose(u"vantor"_s);
        // Resets with the request still open, so the refusal that follows belongs to a sheet that
        // is gone.
        rig.picker.reset();
        rig.actions.answer(BillingError::refused(u"No."_s));
        QCOMPARE(rig.picker.error(), QString());
        QCOMPARE(rig.picker.busy(), QString());
        rig.model.setShowPlans(true);
        rig.picker.close();
        QVERIFY(!rig.model.showPlans());

        rig.model.setSignedIn(false);
        rig.picker.choose(u"vantor"_s);
        // Still the four calls made before the sign-out: two checkouts and two portal requests.
        // Choosing while signed out sends nothing.
        QCOMPARE(rig.actions.calls.size(), 4);
    }

    // A billing failure holds no words of ours; the gems card and the plan picker show these, and the server's own
    // where it gave them.
    void billingErrorWords_data()
    {
        QTest::addColumn<BillingError>("error");
        QTest::addColumn<QString>("words");
        using enum BillingError::Kind;
        QTest::newRow("not ready") << BillingError::of(NotReady) << u"Not ready."_s;
        QTest::newRow("signed out") << BillingError::of(SignedOut) << u"Sign in first."_s;
        QTest::newRow("unreachable") << BillingError::of(Unreachable) << u"Can't reach the Torvanel server."_s;
        QTest::newRow("gems closed") << BillingError::of(GemsClosed)
                                     << u"Gem purchases aren't open yet. Try again soon."_s;
        QTest::newRow("plans closed") << BillingError::of(PlansClosed) << u"Plans aren't open yet. Try again soon."_s;
        QTest::newRow("portal closed") << BillingError::of(PortalClosed) << u"Billing isn't open yet."_s;
        // The text given by the server is passed on unchanged, without a frame of our own around
        // it.
        QTest::newRow("the server's words") << BillingError::refused(u"Not for you"_s) << u"Not for you"_s;
        // A status without words of its own goes into the message as a number, here 402.
        QTest::newRow("other status") << BillingError::unavailable(402)
                                      << u"Checkout is unavailable right now (HTTP 402)."_s;
    }
    void billingErrorWords()
    {
        QFETCH(BillingError, error);
        QFETCH(QString, words);
        QCOMPARE(billingErrorText(error), words);
    }

    // The sheet is 48 narrower than the window, up to a limit of 900: 700 gives 652, while 949
    // would give 901 and is held at 900.
    void pickerWidth()
    {
        QCOMPARE(PlanPickerModel::sheetWidth(700), 652.0);
        QCOMPARE(PlanPickerModel::sheetWidth(949), 900.0);
        QCOMPARE(PlanPickerModel::sheetWidth(1920), 900.0);
    }

    // Against the fake server: a checkout on an allowed host opens in the browser; any other is refused and
    // its message shown; with a plan the portal is asked for.
    void pickerAgainstTheServer_data()
    {
        QTest::addColumn<bool>("hasPlan");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("opens");
        QTest::newRow("checkout") << false << u"https://checkout.pay.example/c/pay/cs_1"_s << true;
        QTest::newRow("portal") << true << u"https://billing.pay.example/p/session/1"_s << true;
        // The host only begins with the allowed name, so the whole host has to be compared and not
        // just its start.
        QTest::newRow("other host") << false << u"https://checkout.pay.example.evil.example/c"_s << false;
        // The host is the allowed one, but the scheme is not https, and that alone keeps the
        // browser closed.
        QTest::newRow("plain http") << true << u"http://billing.pay.example/p"_s << false;
    }
    void pickerAgainstTheServer()
    {
        QFETCH(bool, hasPlan);
        QFETCH(QString, url);
        QFETCH(bool, opens);
        // Used in place of the rig so that the choice goes through the real hooks to the fake HTTP
        // server and on to the fake browser.
        HooksFixture f;
        f.signIn(AccountFixture::session(u"TOKEN"_s, u"R"_s));
        // Set apart from the session above, because the picker sends nothing while the model is
        // signed out.
        f.model.setSignedIn(true);
        if (hasPlan)
            f.model.setMacPlan(plan(MacPlan::Tier::Vantor, 0, 600, 0, 150));
        // Every row chooses "zephra" below. Whether the account already has a plan is what decides
        // between the two addresses.
        const QString path = hasPlan ? u"/api/vellmora/mac-plan/portal"_s : u"/api/vellmora/mac-plan/checkout"_s;
        f.server.on("POST", path, FakeHttpServer::Reply::json(200, QJsonObject{{u"url"_s, url}}));
        PlanPickerModel picker(f.model);
        picker.choose(u"zephra"_s);
        // The request runs over HTTP, so the test waits for the picker to be idle again before it
        // looks at the browser and the message.
        QTRY_COMPARE(picker.busy(), QString());
        QCOMPARE(f.browser.opened, opens ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
        // The server did answer with 200; what was refused is the address inside the reply. The
        // message still carries that status.
        QCOMPARE(picker.error(), opens ? QString() : u"Checkout is unavailable right now (HTTP 200)."_s);
        // Exactly one request: a refused address does not make the picker ask again.
        QCOMPARE(f.server.requestsTo(path).size(), 1);
    }

    // Against the fake service: a code sign-in from the card shows the signed-in account and its balance.
    void signInThroughTheService()
    {
        HooksFixture f;
        // All three replies are registered before the hooks start, so no request of the restore or
        // the sign-in can come before its answer is ready.
        f.server.on("GET", u"/api/credits"_s,
                    FakeHttpServer::Reply::json(200, QJsonObject{{u"ok"_s, true}, {u"balance"_s, 42}}));
        f.server.on("POST", u"/auth/v1/otp"_s, FakeHttpServer::Reply::json(200, QJsonObject{}));
        f.server.on(
            "POST", u"/auth/v1/verify"_s,
            FakeHttpServer::Reply::json(200, AccountFixture::session(u"A"_s, u"R"_s, 3600, u"ada@example.com"_s)));
        // Lets the restore finish first. No session was stored, so the card then begins with the
        // choices.
        await(f.hooks->restoreAndSync());
        AccountCardModel card(f.model);
        GemsModel gems(f.model);
        QCOMPARE(card.arrangement(), Arrangement::Choosing);
        card.chooseEmail();
        card.setEmail(u"ada@example.com"_s);
        card.send();
        // The card changes only once the server's reply is in, hence the wait. The same holds for
        // the sign-in below.
        QTRY_COMPARE(card.arrangement(), Arrangement::CodeEntry);
        card.setCode(u"123 456"_s);
        card.verify();
        QTRY_COMPARE(card.arrangement(), Arrangement::SignedIn);
        QCOMPARE(card.signedInName(), u"ada@example.com"_s);
        // The test never asks for a refresh: the balance of 42 comes as a result of the sign-in.
        // It arrives by a request of its own, so it is waited for separately.
        QTRY_COMPARE(gems.cardBalance(), u"42"_s);
    }
    // The account page in its states, drawn for a person to look at; no QML warning is allowed.
    void pageRenders_data()
    {
        // This key picks both the set-up and the item that must be visible, so a new state needs a
        // branch in the set-up and an entry in the table of shown items.
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        QTest::newRow("signed out") << u"out"_s << true;
        QTest::newRow("waiting for the browser") << u"browser"_s << true;
        QTest::newRow("code sent, light") << u"code"_s << false;
        QTest::newRow("signed in with credits") << u"credits"_s << true;
        QTest::newRow("signed in without credits, light") << u"nocredits"_s << false;
        QTest::newRow("not in this build") << u"unavailable"_s << true;
    }
    void pageRenders()
    {
        QFETCH(QString, state);
        QFETCH(bool, dark);
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        // Declared before the harness, like the rig and the views, so that all of them outlive the
        // page that uses them.
        DesignSystem design(designDefaults, motion);
        AccountUiRig rig;
        rig.model.setAccountConfigured(state != u"unavailable"_s);
        const bool signedIn = state == u"credits"_s || state == u"nocredits"_s;
        rig.model.setSignedIn(signedIn);
        if (state == u"credits"_s) {
            rig.model.setAccountEmail(u"ada@example.com"_s);
            rig.model.setCreditBalance(240);
        }

        // Built as the home window builds it: the page's view with its one view model, from the page registry.
        AccountPageParts parts(rig.model, rig.card, rig.gems);
        PageViews views;
        views.add(Page::Id::Account, AccountPages::page(), parts);
        QmlHarness harness;
        QObject *root =
            harness.loadPage(AccountPages::page().source, views.properties(int(Page::Id::Account)), {760, 820});
        // On a failed load the message carries the QML warnings, which tell what went wrong in the
        // page.
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        // Started only after the page is loaded, and left open through the snapshot so that the
        // picture shows the waiting state.
        if (state == u"browser"_s)
            rig.card.provider(u"google"_s);
        // Walks the card to the code entry and stops at three digits. Six are needed, so the
        // sign-in button has to be disabled below.
        if (state == u"code"_s) {
            rig.card.chooseEmail();
            rig.card.setEmail(u"ada@example.com"_s);
            rig.card.send();
            rig.actions.answer(std::nullopt);
            rig.card.setCode(u"123"_s);
        }
        // Moves the animations on by a fixed 300 ms instead of waiting for the clock, so the
        // picture does not depend on how fast the machine is.
        SteppedAnimations time;
        time.step(std::chrono::milliseconds(300));
        // The arrangement's name, such as "CodeEntry", is used only as the message if the expected
        // item is missing or hidden.
        const QString arrangement =
            QString::fromLatin1(QMetaEnum::fromType<Arrangement>().valueToKey(int(rig.card.arrangement())));
        // The item that stands for each state. A state without an entry would give an empty name
        // here.
        const QHash<QString, QString> shown{
            {u"out"_s, u"choices"_s},           {u"browser"_s, u"choicesBusy"_s},
            {u"code"_s, u"codeField"_s},        {u"credits"_s, u"creditsCard"_s},
            {u"nocredits"_s, u"signedInRow"_s}, {u"unavailable"_s, u"unavailableText"_s}};
        QQuickItem *item = harness.item(shown[state]);
        QVERIFY2(item && item->isVisible(), qPrintable(arrangement));
        if (state == u"browser"_s)
            QVERIFY(!harness.item(u"choices"_s)->isEnabled());
        if (state == u"code"_s)
            QVERIFY(!harness.item(u"signIn"_s)->isEnabled());
        if (signedIn) {
            QTRY_VERIFY(harness.item(u"creditsCard"_s));
            // With credits the balance is 240; in the other signed-in state none was set, so the
            // card shows the ellipsis.
            QCOMPARE(harness.item(u"balance"_s)->property("text").toString(),
                     state == u"credits"_s ? u"240"_s : u"\u2026"_s);
            // The test itself never calls refresh, so this entry shows that the page asked for the
            // balance on its own.
            QVERIFY(rig.actions.calls.contains(u"refreshCredits"_s));
        }
        // The row's tag becomes the file name: "code sent, light" gives
        // "accountpage-code-sent-light.png". Tags must stay distinct, or one row's picture would
        // replace another's.
        const QString name = u"accountpage-"_s +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        if (state == u"browser"_s)
            rig.actions.answer(std::nullopt);
        // Comes after the last answer, so warnings raised while the page leaves its waiting state
        // are caught too.
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The sidebar's gems, chip and row, in each account state: the figure shown, a refresh on appearing only while
    // signed in, and the popover's packs only while signed in; drawn with the popover open.
    void sidebarGemsRender_data()
    {
        QTest::addColumn<bool>("chip");
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("shown");
        QTest::newRow("chip, signed out") << true << u"out"_s << true << u"\u2014"_s;
        QTest::newRow("chip, balance 0") << true << u"zero"_s << true << u"0"_s;
        QTest::newRow("chip, balance 240, light") << true << u"balance"_s << false << u"240"_s;
        // Shows the same dash as the signed-out chip, though the popover below is the signed-in
        // one.
        QTest::newRow("chip, signed in, balance unknown") << true << u"unknown"_s << true << u"\u2014"_s;
        QTest::newRow("row, signed out") << false << u"out"_s << true << u"Gems"_s;
        QTest::newRow("row, balance 240") << false << u"balance"_s << true << u"240 gems"_s;
        QTest::newRow("row, balance 240, light") << false << u"balance"_s << false << u"240 gems"_s;
    }
    void sidebarGemsRender()
    {
        QFETCH(bool, chip);
        QFETCH(QString, state);
        QFETCH(bool, dark);
        QFETCH(QString, shown);
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        AccountUiRig rig;
        // Every state but "out" is signed in. "unknown" gets no further set-up, which leaves its
        // balance empty.
        const bool signedIn = state != u"out"_s;
        rig.model.setSignedIn(signedIn);
        if (state == u"zero"_s)
            rig.model.setCreditBalance(0);
        if (state == u"balance"_s) {
            rig.model.setCreditBalance(240);
            // Only the "balance" state has a phone plan, so it is the only one in which the gem
            // plan row may show.
            GemPlan phone;
            phone.vantor = true;
            phone.trial = true;
            phone.trialGems = 50;
            phone.paidGems = 300;
            rig.model.setGemPlan(phone);
        }
        QmlHarness harness;
        // Searches again on every call and from the window's content item, because the popover's
        // content is not under the loaded root and may not exist before the popover opens.
        const auto seen = [&harness](const QString &name) {
            return shownItem(harness.window() ? harness.window()->contentItem() : nullptr, name);
        };
        // One argument fills both places marked %1, so chip and bare are always switched together.
        // The model is a required property and has to be handed over at loading, or the root would
        // not be created.
        QObject *root =
            harness.loadText(u"import QtQuick\nimport VellmoraQuibra.Design\nimport VellmoraQuibra.Account\n"
                             "Rectangle {\n id: root\n width: 580; height: 560\n color: Appearance.ink\n"
                             " required property GemsModel gems\n"
                             " Rectangle { width: 240; height: parent.height; color: Appearance.cardDeep }\n"
                             " SidebarGems { x: 16; y: parent.height - height - 16; width: 208; viewModel: root.gems;\n"
                             "  chip: %1; bare: %1 }\n}\n"_s.arg(chip ? u"true"_s : u"false"_s)
                                 .toUtf8(),
                             {{u"gems"_s, QVariant::fromValue(&rig.gems)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        // Signed out, the item must not ask for anything; signed in, it asks exactly once when it
        // appears.
        QCOMPARE(rig.actions.calls, signedIn ? QStringList{u"refreshCredits"_s} : QStringList{});
        QQuickItem *figure = seen(chip ? u"chipBalance"_s : u"rowCount"_s);
        QVERIFY(figure && figure->isVisible());
        QCOMPARE(figure->property("text").toString(), shown);

        QQuickItem *gems = seen(u"sidebarGems"_s);
        // The middle of the item is mapped to scene coordinates, which are those of the window,
        // since that is where the simulated click is aimed.
        QTest::mouseClick(harness.window(), Qt::LeftButton, {},
                          gems->mapToScene(QPointF(gems->width() / 2, gems->height() / 2)).toPoint());
        QTRY_VERIFY(seen(u"gemsPopoverContent"_s) && seen(u"gemsPopoverContent"_s)->isVisible());
        // Signed out, the popover offers the sign-in; signed in, the packs and the desktop plan
        // line take its place.
        QCOMPARE(seen(u"gemsSignIn"_s)->isVisible(), !signedIn);
        QCOMPARE(seen(u"popoverPack60"_s)->isVisible(), signedIn);
        QCOMPARE(seen(u"macPlanRow"_s)->isVisible(), signedIn);
        QCOMPARE(seen(u"gemPlanRow"_s)->isVisible(), state == u"balance"_s);
        SteppedAnimations time;
        time.step(std::chrono::milliseconds(300));
        const QString name = u"sidebargems-"_s +
                             QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // In the popover every pack waits while one is bought; a failed purchase leaves its message with the popover
    // open, an opened checkout closes it, and the desktop plan line closes it and asks for the plans.
    void sidebarGemsPopover()
    {
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        AccountUiRig rig;
        rig.model.setSignedIn(true);
        rig.model.setCreditBalance(12);
        QmlHarness harness;
        const auto seen = [&harness](const QString &name) {
            return shownItem(harness.window() ? harness.window()->contentItem() : nullptr, name);
        };
        QObject *root =
            harness.loadText("import QtQuick\nimport VellmoraQuibra.Account\n"
                             "Item {\n id: root\n width: 580; height: 560\n required property GemsModel gems\n"
                             " SidebarGems { x: 16; y: 480; width: 208; viewModel: root.gems }\n}\n",
                             {{u"gems"_s, QVariant::fromValue(&rig.gems)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QQuickWindow *window = harness.window();
        QTRY_VERIFY(window->isExposed());
        // Clicks the middle of a named item that must be visible. A failed check returns from this
        // helper only: the test is marked as failed, but the lines after the call still run.
        const auto clickOn = [&](const QString &name) {
            QQuickItem *item = seen(name);
            QVERIFY2(item && item->isVisible(), qPrintable(name));
            QTest::mouseClick(window, Qt::LeftButton, {},
                              item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        };
        // Counts as closed both before the content has been created and while it exists but is
        // hidden.
        const auto popoverOpen = [&] {
            QQuickItem *popover = seen(u"gemsPopoverContent"_s);
            return popover && popover->isVisible();
        };

        clickOn(u"sidebarGems"_s);
        QTRY_VERIFY(popoverOpen());
        clickOn(u"popoverPack60"_s);
        QTRY_VERIFY(rig.actions.calls.contains(u"buyCredits 60"_s));
        // The purchase is not answered yet, so all packs must be disabled, and not just the one
        // clicked.
        for (const QString &pack : GemsModel::packs())
            QVERIFY(!seen(u"popoverPack"_s + pack)->isEnabled());
        rig.actions.answer(BillingError::of(BillingError::Kind::Unreachable));
        QTRY_VERIFY(seen(u"gemsError"_s)->isVisible());
        QCOMPARE(seen(u"gemsError"_s)->property("text").toString(), u"Can't reach the Torvanel server."_s);
        QVERIFY(popoverOpen());
        // After the failure the packs can be used again, which the next click needs.
        QVERIFY(seen(u"popoverPack20"_s)->isEnabled());

        clickOn(u"popoverPack20"_s);
        QTRY_VERIFY(rig.actions.calls.contains(u"buyCredits 20"_s));
        // Starting another purchase hides the earlier message before the answer is known.
        QVERIFY(!seen(u"gemsError"_s)->isVisible());
        // A success means the checkout has opened, and the popover closes by itself.
        rig.actions.answer(std::nullopt);
        QTRY_VERIFY(!popoverOpen());

        clickOn(u"sidebarGems"_s);
        QTRY_VERIFY(popoverOpen());
        // Checked first, so that the flag found raised at the end can only come from the click on
        // the plan row.
        QVERIFY(!rig.model.showPlans());
        clickOn(u"macPlanRow"_s);
        QTRY_VERIFY(!popoverOpen());
        QVERIFY(rig.model.showPlans());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void plansRender_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("signed out") << u"out"_s;
        QTest::newRow("vantor plan, switching") << u"vantor"_s;
    }
    void plansRender()
    {
        QFETCH(QString, state);
        MemoryDefaults designDefaults;
        FakeMotionSettings motion;
        DesignSystem design(designDefaults, motion);
        AccountUiRig rig;
        if (state == u"vantor"_s) {
            rig.model.setSignedIn(true);
            MacPlan p = plan(MacPlan::Tier::Vantor, 12, 600, 3, 150);
            // The date gives the status line its "renews" part in the picture.
            p.renewsAt = QDateTime(QDate(2026, 3, 4), QTime(12, 0), Qt::UTC);
            rig.model.setMacPlan(p);
        }
        QmlHarness harness;
        QObject *root =
            harness.loadText("import QtQuick\nimport VellmoraQuibra.Design\nimport VellmoraQuibra.Account\n"
                             "Item {\n id: root\n width: 900; height: 820\n required property PlanPickerModel picker\n"
                             " PlansView { width: 900; viewModel: root.picker }\n}\n",
                             {{u"picker"_s, QVariant::fromValue(&rig.picker)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        // The plans view asks for the balance when it appears, signed out as well, unlike the
        // sidebar's gems.
        QCOMPARE(rig.actions.calls, QStringList{u"refreshCredits"_s});
        // The account has Vantor, so this asks for the portal. The request stays open until after
        // the snapshot, which therefore shows the Zephra card busy.
        if (state == u"vantor"_s)
            rig.picker.choose(u"zephra"_s);
        SteppedAnimations time;
        time.step(std::chrono::milliseconds(300));
        // The view must fit the height of 820 that the surrounding item has, or its lower part
        // would be cut off.
        QVERIFY(harness.item(u"plansView"_s)->implicitHeight() <= 820);
        // The status line appears only with a plan, so it is hidden in the signed-out row.
        QCOMPARE(harness.item(u"planStatus"_s)->isVisible(), state == u"vantor"_s);
        const QString name =
            u"plans-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-').remove(u',') + u".png"_s;
        QVERIFY(!harness.snapshot(name).isNull());
        if (state == u"vantor"_s)
            rig.actions.answer(std::nullopt);
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The include after this line is needed because the test class, with its Q_OBJECT, is defined in a
// .cpp file; its generated code has to be compiled in here.
VQ_TEST_MAIN(TestAccountUi)
#include "tst_accountui.moc"
