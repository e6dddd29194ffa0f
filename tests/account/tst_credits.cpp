/*
 * Checks the credit balance, the plans and the billing pages, from parsing reply JSON to what the
 * model and the browser end up with. The parsing tests call CreditsReply directly on objects made
 * by the helpers. Most others sign in through a HooksFixture, script its fake server, run a load
 * or a billing action, then compare the model, the opened URLs and the recorded requests. Signing
 * in starts a credits load of its own, so tests that plant model values after it first await a
 * load; otherwise a late reply could overwrite them.
 */
#include "CreditsClient.h"
#include "CreditsReply.h"
#include "HooksFixture.h"
#include "OptionalMetaTypes.h"
#include "TestMain.h"

using Reply = FakeHttpServer::Reply;

// QtTest keeps column values by meta type, so types used with addColumn() and QFETCH need this.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BillingError::Kind)
Q_DECLARE_METATYPE(std::optional<MacPlan>)
Q_DECLARE_METATYPE(std::optional<QDateTime>)

namespace {

const QString creditsPath = QStringLiteral("/api/credits");

// The complete plan object that the data rows vary one key at a time. It must stay in step with
// parsedFullPlan(), which holds the same values after parsing.
QJsonObject fullMacPlan()
{
    return {{QStringLiteral("tier"), QStringLiteral("zephra")},
            {QStringLiteral("talkUsed"), 12},
            {QStringLiteral("talkPerMonth"), 300},
            {QStringLiteral("deepUsed"), 2},
            {QStringLiteral("deepPerMonth"), 40},
            {QStringLiteral("renewsAt"), QStringLiteral("2026-02-01T00:00:00Z")},
            {QStringLiteral("cancelAtPeriodEnd"), true}};
}

QJsonObject fullCatalog()
{
    // The two arguments have the same type, so their order matters: pair(9, 19) gives vantor 9 and
    // zephra 19.
    const auto pair = [](int vantor, int zephra) {
        return QJsonObject{{QStringLiteral("vantor"), vantor}, {QStringLiteral("zephra"), zephra}};
    };
    // The eight numbers all differ, so a parser that mixes up two fields fails the comparison with
    // {9, 19, 300, 600, 40, 200, 5, 3}.
    return {{QStringLiteral("dollars"), pair(9, 19)},
            {QStringLiteral("talkPerMonth"), QJsonObject{{QStringLiteral("vantor"), 300}}},
            {QStringLiteral("chatsPerMonth"), QJsonObject{{QStringLiteral("vantor"), 600}}},
            {QStringLiteral("deepPerMonth"), pair(40, 200)},
            {QStringLiteral("freePerDay"), QJsonObject{{QStringLiteral("quibra"), 5}, {QStringLiteral("rudizov"), 3}}}};
}

MacPlan parsedFullPlan()
{
    MacPlan plan;
    plan.tier = MacPlan::Tier::Zephra;
    plan.talkUsed = 12;
    plan.talkPerMonth = 300;
    plan.deepUsed = 2;
    plan.deepPerMonth = 40;
    plan.renewsAt = QDateTime(QDate(2026, 2, 1), QTime(0, 0), Qt::UTC);
    plan.cancelAtPeriodEnd = true;
    return plan;
}

// The held values differ from what the replies carry, so a test can tell a value that was kept
// from one that was written again.
const GemPlan heldGemPlan{false, false, 1, 2};
const MacPlanCatalog heldCatalog{1, 2, 3, 4, 5, 6, 7, 8};

} // namespace

class CreditsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A missing or mistyped tier, talkUsed, deepUsed or deepPerMonth costs the whole plan, while a
    // bad talkPerMonth, renewsAt or cancelAtPeriodEnd costs just that field. The expected column
    // shows which: an empty optional for the first group, a changed plan for the second.
    void macPlan_data()
    {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<std::optional<MacPlan>>("expected");
        // Gives the full object with one key replaced, or without that key when the value is
        // Undefined.
        const auto changed = [](const char *key, const QJsonValue &value) {
            QJsonObject json = fullMacPlan();
            if (value.isUndefined())
                json.remove(QLatin1String(key));
            else
                json.insert(QLatin1String(key), value);
            return json;
        };
        // Applies the change to a copy of the full parsed plan. An empty lambda therefore says
        // that the altered JSON must still read as the full plan.
        const auto plan = [](auto change) {
            MacPlan p = parsedFullPlan();
            change(p);
            return std::optional<MacPlan>(p);
        };
        QTest::newRow("full") << fullMacPlan() << std::optional<MacPlan>(parsedFullPlan());
        // The tier is matched with its case: "zephra" is known, "Zephra" is not.
        QTest::newRow("other tier") << changed("tier", QStringLiteral("Zephra")) << std::optional<MacPlan>();
        QTest::newRow("tier not text") << changed("tier", 1) << std::optional<MacPlan>();
        QTest::newRow("no talkUsed") << changed("talkUsed", QJsonValue::Undefined) << std::optional<MacPlan>();
        QTest::newRow("deepUsed as text") << changed("deepUsed", QStringLiteral("2")) << std::optional<MacPlan>();
        QTest::newRow("no deepPerMonth") << changed("deepPerMonth", QJsonValue::Undefined) << std::optional<MacPlan>();
        QTest::newRow("no monthly talk limit")
            << changed("talkPerMonth", QJsonValue::Undefined) << plan([](MacPlan &p) { p.talkPerMonth.reset(); });
        // 12.9 is cut to 12, which is the full plan's own value, so nothing changes in the
        // expected plan.
        QTest::newRow("fractions truncated") << changed("talkUsed", 12.9) << plan([](MacPlan &) {});
        QTest::newRow("renewsAt with fractions") << changed("renewsAt", QStringLiteral("2026-02-01T00:00:00.250Z"))
                                                 << plan([](MacPlan &p) { p.renewsAt = p.renewsAt->addMSecs(250); });
        // 02:00 at two hours ahead of UTC is midnight UTC, the same instant as in the full plan,
        // and QDateTime compares instants.
        QTest::newRow("renewsAt with offset")
            << changed("renewsAt", QStringLiteral("2026-02-01T02:00:00+02:00")) << plan([](MacPlan &) {});
        // A time without a zone is dropped rather than read as local time, which would depend on
        // the machine; the rest of the plan stays.
        QTest::newRow("renewsAt without zone") << changed("renewsAt", QStringLiteral("2026-02-01T00:00:00"))
                                               << plan([](MacPlan &p) { p.renewsAt.reset(); });
        QTest::newRow("renewsAt unparsable")
            << changed("renewsAt", QStringLiteral("next month")) << plan([](MacPlan &p) { p.renewsAt.reset(); });
        // The number 1 does not count as true; the flag falls back to false.
        QTest::newRow("cancel not Boolean")
            << changed("cancelAtPeriodEnd", 1) << plan([](MacPlan &p) { p.cancelAtPeriodEnd = false; });
    }
    void macPlan()
    {
        QFETCH(QJsonObject, json);
        QFETCH(std::optional<MacPlan>, expected);
        QCOMPARE(CreditsReply::macPlan(json), expected);
    }

    // One missing number or one member of the wrong type refuses the whole catalogue, so callers
    // never see a partly filled one.
    void catalogIsAllOrNothing()
    {
        QCOMPARE(CreditsReply::macCatalog(fullCatalog()),
                 std::optional<MacPlanCatalog>(MacPlanCatalog{9, 19, 300, 600, 40, 200, 5, 3}));
        QJsonObject missing = fullCatalog();
        missing.insert(QStringLiteral("freePerDay"), QJsonObject{{QStringLiteral("quibra"), 5}});
        QVERIFY(!CreditsReply::macCatalog(missing));
        QJsonObject notObject = fullCatalog();
        notObject.insert(QStringLiteral("dollars"), 9);
        QVERIFY(!CreditsReply::macCatalog(notObject));
    }

    // What each credits reply does to a model that already holds a balance, both plans and a catalogue.
    void loadCredits_data()
    {
        QTest::addColumn<Reply>("reply");
        // Rows with false here stop after this column. loadCredits() returns before it fetches the
        // others, and a new row with true has to fill all of them.
        QTest::addColumn<bool>("changes");
        QTest::addColumn<std::optional<int>>("balance");
        QTest::addColumn<std::optional<GemPlan>>("gemPlan");
        QTest::addColumn<std::optional<MacPlan>>("macPlan");
        QTest::addColumn<std::optional<MacPlanCatalog>>("catalog");
        // Holds all that a load reads. The balance 42.7 is expected as 42, and the gem plan is put
        // together from two members: the flags from plan and the amounts from planGems, giving
        // {true, true, 500, 50}.
        const QJsonObject full{
            {QStringLiteral("ok"), true},
            {QStringLiteral("balance"), 42.7},
            {QStringLiteral("plan"), QJsonObject{{QStringLiteral("vantor"), true}, {QStringLiteral("trial"), true}}},
            {QStringLiteral("planGems"), QJsonObject{{QStringLiteral("paid"), 500}, {QStringLiteral("trial"), 50}}},
            {QStringLiteral("macPlan"), fullMacPlan()},
            {QStringLiteral("macPlans"), fullCatalog()}};
        // Starts from the full reply, removes the named keys and then inserts the extra ones, so
        // an extra key replaces the full reply's value. The status is 200 in each case.
        const auto without = [&full](std::initializer_list<const char *> keys, QJsonObject extra = {}) {
            QJsonObject json = full;
            for (const char *key : keys)
                json.remove(QLatin1String(key));
            for (auto it = extra.begin(); it != extra.end(); ++it)
                json.insert(it.key(), it.value());
            return Reply::json(200, json);
        };
        QTest::newRow("full") << Reply::json(200, full) << true << std::optional<int>(42)
                              << std::optional<GemPlan>(GemPlan{true, true, 500, 50})
                              << std::optional<MacPlan>(parsedFullPlan())
                              << std::optional<MacPlanCatalog>(MacPlanCatalog{9, 19, 300, 600, 40, 200, 5, 3});
        // Absent members are not treated alike: the balance and the Mac plan are cleared, while
        // the gem plan and the catalogue keep what the model held.
        QTest::newRow("ok only") << Reply::json(200, QJsonObject{{QStringLiteral("ok"), true}}) << true
                                 << std::optional<int>() << std::optional<GemPlan>(heldGemPlan)
                                 << std::optional<MacPlan>() << std::optional<MacPlanCatalog>(heldCatalog);
        QTest::newRow("trial missing is false")
            << without({}, {{QStringLiteral("plan"), QJsonObject{{QStringLiteral("vantor"), false}}}}) << true
            << std::optional<int>(42) << std::optional<GemPlan>(GemPlan{false, false, 500, 50})
            << std::optional<MacPlan>(parsedFullPlan())
            << std::optional<MacPlanCatalog>(MacPlanCatalog{9, 19, 300, 600, 40, 200, 5, 3});
        // The flags arrive but the trial amount is missing, so the held gem plan stays as a whole
        // instead of mixing new flags with old amounts. With macPlans absent, the held catalogue
        // stays too.
        QTest::newRow("gems incomplete keep plan")
            << without({"macPlans"}, {{QStringLiteral("planGems"), QJsonObject{{QStringLiteral("paid"), 500}}}}) << true
            << std::optional<int>(42) << std::optional<GemPlan>(heldGemPlan) << std::optional<MacPlan>(parsedFullPlan())
            << std::optional<MacPlanCatalog>(heldCatalog);
        // A catalogue that is present but incomplete clears the held one, unlike an absent
        // catalogue, which leaves it.
        QTest::newRow("catalogue incomplete clears it")
            << without({}, {{QStringLiteral("macPlans"), QJsonObject{{QStringLiteral("dollars"), 1}}}}) << true
            << std::optional<int>(42) << std::optional<GemPlan>(GemPlan{true, true, 500, 50})
            << std::optional<MacPlan>(parsedFullPlan()) << std::optional<MacPlanCatalog>();
        QTest::newRow("ok false") << without({}, {{QStringLiteral("ok"), false}}) << false;
        QTest::newRow("ok missing") << without({"ok"}) << false;
        // Only the JSON value true is accepted; the text "true" makes the reply a failed one.
        QTest::newRow("ok as text") << without({}, {{QStringLiteral("ok"), QStringLiteral("true")}}) << false;
        QTest::newRow("not json") << Reply::text(200, "<html>") << false;
        // The body decides, not the status: a 500 whose body says ok is applied like a 200.
        QTest::newRow("status ignored") << Reply::json(500, full) << true << std::optional<int>(42)
                                        << std::optional<GemPlan>(GemPlan{true, true, 500, 50})
                                        << std::optional<MacPlan>(parsedFullPlan())
                                        << std::optional<MacPlanCatalog>(
                                               MacPlanCatalog{9, 19, 300, 600, 40, 200, 5, 3});
        QTest::newRow("connection dropped") << Reply::dropped() << false;
    }
    void loadCredits()
    {
        QFETCH(Reply, reply);
        QFETCH(bool, changes);
        HooksFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("TOKEN"), QStringLiteral("R")));
        await(f.hooks->loadCredits()); // the load the sign-in started has run its course
        f.server.on("GET", creditsPath, reply);
        // Forgets the requests made by the sign-in and the load above, so that index 0 below is
        // the load under test.
        f.server.clearRequests();
        // Differs from the plan in the full reply by talkUsed, 1 against 12, so a kept plan cannot
        // pass for a loaded one.
        MacPlan heldPlan = parsedFullPlan();
        heldPlan.talkUsed = 1;
        f.model.setCreditBalance(7);
        f.model.setGemPlan(heldGemPlan);
        f.model.setMacPlan(heldPlan);
        f.model.setMacPlans(heldCatalog);

        await(f.hooks->loadCredits());
        // value(0) gives an empty request when none was recorded, so a missing request fails the
        // comparison below instead of reading past the list.
        const auto request = f.server.requestsTo(creditsPath).value(0);
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.header("authorization"), QByteArray("Bearer TOKEN"));
        QVERIFY(!request.headers.contains("x-reply-language"));
        // A failed load must leave all four values as they were, not just the balance.
        if (!changes) {
            QCOMPARE(f.model.creditBalance(), std::optional<int>(7));
            QCOMPARE(f.model.gemPlan(), std::optional<GemPlan>(heldGemPlan));
            QCOMPARE(f.model.macPlan(), std::optional<MacPlan>(heldPlan));
            QCOMPARE(f.model.macPlans(), std::optional<MacPlanCatalog>(heldCatalog));
            return;
        }
        QFETCH(std::optional<int>, balance);
        QFETCH(std::optional<GemPlan>, gemPlan);
        QFETCH(std::optional<MacPlan>, macPlan);
        QFETCH(std::optional<MacPlanCatalog>, catalog);
        QCOMPARE(f.model.creditBalance(), balance);
        QCOMPARE(f.model.gemPlan(), gemPlan);
        QCOMPARE(f.model.macPlan(), macPlan);
        QCOMPARE(f.model.macPlans(), catalog);
    }

    // Without an account the load sends nothing but still acts on the model: the balance and both
    // plans go, and the catalogue stays.
    void signedOutLoadClearsAllButCatalogue()
    {
        HooksFixture f;
        f.model.setCreditBalance(7);
        f.model.setGemPlan(heldGemPlan);
        f.model.setMacPlan(parsedFullPlan());
        f.model.setMacPlans(heldCatalog);
        await(f.hooks->loadCredits());
        QVERIFY(!f.model.creditBalance());
        QVERIFY(!f.model.gemPlan());
        QVERIFY(!f.model.macPlan());
        QCOMPARE(f.model.macPlans(), std::optional<MacPlanCatalog>(heldCatalog));
        QVERIFY(f.server.requestsTo(creditsPath).isEmpty());
    }

    // Only "https" on an allowed host, exactly, is opened; whatever the status.
    void billingAllowList_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("opens");
        QTest::newRow("checkout") << QStringLiteral("https://checkout.pay.example/c/pay/cs_1") << 200 << true;
        QTest::newRow("portal") << QStringLiteral("https://billing.pay.example/p/session/1") << 200 << true;
        // The URL in the body decides here too; a 500 that carries an allowed address still opens
        // it.
        QTest::newRow("any status") << QStringLiteral("https://checkout.pay.example/c") << 500 << true;
        QTest::newRow("http") << QStringLiteral("http://checkout.pay.example/c") << 200 << false;
        QTest::newRow("other host") << QStringLiteral("https://evil.example/c") << 200 << false;
        // The allowed host is only the beginning of this one, so comparing by prefix would let it
        // through.
        QTest::newRow("suffix") << QStringLiteral("https://checkout.pay.example.evil.example/c") << 200 << false;
        QTest::newRow("subdomain") << QStringLiteral("https://x.checkout.pay.example/c") << 200 << false;
        QTest::newRow("user info") << QStringLiteral("https://checkout.pay.example@evil.example/c") << 200 << false;
        // The final dot makes the host a different string, though DNS would resolve it as the same
        // name; the comparison is exact, so it is refused.
        QTest::newRow("trailing dot") << QStringLiteral("https://checkout.pay.example./c") << 200 << false;
        QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << 200 << false;
        QTest::newRow("not a URL") << QStringLiteral("https://") << 200 << false;
    }
    void billingAllowList()
    {
        QFETCH(QString, url);
        QFETCH(int, status);
        QFETCH(bool, opens);
        HooksFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("TOKEN"), QStringLiteral("R")));
        f.server.on("POST", QStringLiteral("/api/credits/checkout"),
                    Reply::json(status, QJsonObject{{QStringLiteral("url"), url}}));
        // The result is an optional failure: no value means that the page was opened.
        const auto error = await(f.model.credits().buyCredits(QStringLiteral("60")));
        QCOMPARE(error.has_value(), !opens);
        QCOMPARE(f.browser.opened, opens ? QList<QUrl>{QUrl(url)} : QList<QUrl>{});
        QCOMPARE(f.home.logText().contains(QStringLiteral("billing opened path=api/credits/checkout")), opens);
        // A refused address is reported with the status the server sent, so a 200 with a forbidden
        // URL ends as unavailable(200).
        if (!opens)
            QCOMPARE(*error, (BillingError::unavailable(status)));
    }

    // The hook column picks the action in billingRequests(), and closed is the error that a 404
    // without an explanation means for that action.
    void billingRequests_data()
    {
        QTest::addColumn<QString>("hook");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<BillingError::Kind>("closed");
        QTest::newRow("gems") << QStringLiteral("buy") << QStringLiteral("/api/credits/checkout")
                              << QJsonObject{{QStringLiteral("pack"), QStringLiteral("150")}}
                              << BillingError::Kind::GemsClosed;
        QTest::newRow("plan") << QStringLiteral("choose") << QStringLiteral("/api/vellmora/mac-plan/checkout")
                              << QJsonObject{{QStringLiteral("tier"), QStringLiteral("vantor")}}
                              << BillingError::Kind::PlansClosed;
        QTest::newRow("portal") << QStringLiteral("manage") << QStringLiteral("/api/vellmora/mac-plan/portal")
                                << QJsonObject{} << BillingError::Kind::PortalClosed;
    }
    // Takes one billing action through its failures in turn. The order matters: the signed-out
    // check comes before signIn(), and the hooks go last because no call can succeed after that.
    void billingRequests()
    {
        QFETCH(QString, hook);
        QFETCH(QString, path);
        QFETCH(QJsonObject, body);
        QFETCH(BillingError::Kind, closed);
        using Kind = BillingError::Kind;
        using Failure = CreditActions::Failure;
        HooksFixture f;
        const auto call = [&]() {
            if (hook == QLatin1String("buy"))
                return await(f.model.credits().buyCredits(QStringLiteral("150")));
            if (hook == QLatin1String("choose"))
                return await(f.model.credits().choosePlan(QStringLiteral("vantor")));
            return await(f.model.credits().managePlan());
        };
        // The missing account is noticed before any request is sent.
        QCOMPARE(call(), Failure(BillingError::of(Kind::SignedOut)));
        QVERIFY(f.server.requestsTo(path).isEmpty());

        f.signIn(AccountFixture::session(QStringLiteral("TOKEN"), QStringLiteral("R")));
        f.server.enqueue("POST", path, Reply::json(404, QJsonObject{}));
        QCOMPARE(call(), Failure(BillingError::of(closed)));
        const auto request = f.server.requestsTo(path).value(0);
        QCOMPARE(request.header("authorization"), QByteArray("Bearer TOKEN"));
        QCOMPARE(request.header("content-type"), QByteArray("application/json"));
        QVERIFY(!request.headers.contains("x-reply-language"));
        // The body is compared byte for byte in compact form; the portal has nothing to say and
        // still sends an empty object, {}.
        QCOMPARE(request.body, QJsonDocument(body).toJson(QJsonDocument::Compact));

        // Same status as before, but an error text in the body takes precedence over the meaning
        // of 404 and is passed on word for word.
        f.server.enqueue("POST", path,
                         Reply::json(404, QJsonObject{{QStringLiteral("error"), QStringLiteral("Not for you")}}));
        QCOMPARE(call(), Failure(BillingError::refused(QStringLiteral("Not for you"))));
        // The error member is a number here, so it is not used as a message and the status 402 is
        // reported instead.
        f.server.enqueue("POST", path, Reply::json(402, QJsonObject{{QStringLiteral("error"), 5}}));
        QCOMPARE(call(), Failure(BillingError::unavailable(402)));
        f.server.on("POST", path, Reply::dropped());
        QCOMPARE(call(), Failure(BillingError::of(Kind::Unreachable)));
        QVERIFY(f.browser.opened.isEmpty());

        // The model and its credit actions outlive the hooks, so a call made afterwards must
        // answer NotReady rather than reach for them.
        f.hooks.reset();
        QCOMPARE(call(), Failure(BillingError::of(Kind::NotReady)));
    }

    // A redirect is a failed answer: the credits stay as they were, a billing request names its status, and
    // the other origin hears nothing (not the token, not the request).
    void redirectsAreRefused_data()
    {
        QTest::addColumn<bool>("billing"); // else the credits load
        QTest::addColumn<int>("status");
        // Two kinds of request by four statuses give eight rows, named like "billing 307".
        for (const bool billing : {false, true}) {
            for (const int status : {301, 302, 307, 308})
                QTest::addRow("%s %d", billing ? "billing" : "credits", status) << billing << status;
        }
    }
    void redirectsAreRefused()
    {
        QFETCH(bool, billing);
        QFETCH(int, status);
        HooksFixture f;
        // Two servers cannot listen on the same address and port, so this one is a different
        // origin.
        FakeHttpServer other;
        QVERIFY(other.start());
        const QUrl landing(other.url().toString() + QStringLiteral("/landing"));
        // One reply that would succeed for either request: a balance of 999 for the load and an
        // allowed checkout address for billing. A followed redirect would therefore show in the
        // model or the browser.
        const Reply lure = Reply::json(
            200, QJsonObject{{QStringLiteral("ok"), true},
                             {QStringLiteral("balance"), 999},
                             {QStringLiteral("url"), QStringLiteral("https://checkout.pay.example/c/pay/cs_1")}});
        // Both methods are answered because clients commonly turn a POST into a GET on 301 and
        // 302, while 307 and 308 keep the method.
        other.on("GET", QStringLiteral("/landing"), lure);
        other.on("POST", QStringLiteral("/landing"), lure);
        f.signIn(AccountFixture::session(QStringLiteral("TOKEN"), QStringLiteral("R")));
        await(f.hooks->loadCredits()); // the load the sign-in started has run its course
        f.model.setCreditBalance(7);

        if (billing) {
            f.server.on("POST", QStringLiteral("/api/credits/checkout"), Reply::redirect(status, landing));
            QCOMPARE(await(f.model.credits().buyCredits(QStringLiteral("60"))),
                     CreditActions::Failure(BillingError::unavailable(status)));
            QVERIFY(f.browser.opened.isEmpty());
        } else {
            f.server.on("GET", creditsPath, Reply::redirect(status, landing));
            f.server.clearRequests();
            await(f.hooks->loadCredits());
            // The load asked once and did not try again after the redirect.
            QCOMPARE(f.server.count(creditsPath), 1);
            QCOMPARE(f.model.creditBalance(), std::optional<int>(7));
        }
        QVERIFY(other.requests().isEmpty());
    }

    // An oversize answer ends the request at once and counts as a failed one.
    void oversizeReplies_data()
    {
        QTest::addColumn<bool>("billing");
        QTest::addColumn<Reply>("reply");
        const QByteArray credits =
            QJsonDocument(QJsonObject{{QStringLiteral("ok"), true}, {QStringLiteral("balance"), 999}})
                .toJson(QJsonDocument::Compact);
        const QByteArray page =
            QJsonDocument(QJsonObject{{QStringLiteral("url"), QStringLiteral("https://checkout.pay.example/c")}})
                .toJson(QJsonDocument::Compact);
        // Spaces after the JSON keep it valid, so a reader that took in the whole body would
        // accept it; just the size can make it fail.
        const QByteArray padding(2 * 1024 * 1024, ' ');
        // Here the size shows in the announced length, before the short body is read. The rows
        // without end announce no length, so there it shows in the bytes received.
        QTest::newRow("credits announcing 10 MB") << false << Reply::text(200, credits).announcing(10 * 1024 * 1024);
        QTest::newRow("credits without end") << false << Reply::text(200, credits + padding).chunked(false);
        QTest::newRow("billing announcing 10 MB") << true << Reply::text(200, page).announcing(10 * 1024 * 1024);
        QTest::newRow("billing without end") << true << Reply::text(200, page + padding).chunked(false);
    }
    void oversizeReplies()
    {
        QFETCH(bool, billing);
        QFETCH(Reply, reply);
        HooksFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("TOKEN"), QStringLiteral("R")));
        await(f.hooks->loadCredits());
        f.model.setCreditBalance(7);
        if (billing) {
            f.server.on("POST", QStringLiteral("/api/credits/checkout"), reply);
            // The task is started but not awaited, so that the check below can poll it. The
            // fixture's clock stands still meanwhile, and a request that waited for its time-out
            // would never become ready.
            auto task = f.model.credits().buyCredits(QStringLiteral("60"));
            QTRY_VERIFY(task.isReady()); // without the clock's time-out
            // An oversize answer is reported as 502, although the server sent 200.
            QCOMPARE(await(std::move(task)), CreditActions::Failure(BillingError::unavailable(502)));
            QVERIFY(f.browser.opened.isEmpty());
        } else {
            f.server.on("GET", creditsPath, reply);
            auto task = f.hooks->loadCredits();
            QTRY_VERIFY(task.isReady());
            QCOMPARE(f.model.creditBalance(), std::optional<int>(7));
        }
    }

    // The token goes only where the authoriser allows: a server address outside the allowed origins gets the
    // request without it, though the token source has one.
    void tokenOnlyToAllowedOrigins()
    {
        HooksFixture f;
        // A separate authoriser starts with no allowed origins, whereas signed-in loads through
        // the fixture do send their token to this server.
        RequestAuthoriser authoriser;
        CreditsClient client(f.network, f.clock, f.browser, authoriser,
                             []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("TOKEN"); });
        f.server.on("GET", creditsPath, Reply::json(200, QJsonObject{{QStringLiteral("ok"), true}}));
        f.server.clearRequests();
        // Withholding the token does not stop the load: the request goes out and its reply counts
        // as usual.
        QCOMPARE(await(client.load(f.server.url())).kind, CreditsClient::Load::Kind::Reply);
        QVERIFY(!f.server.requestsTo(creditsPath).value(0).headers.contains("authorization"));

        // The client was built before this call, so it has to consult the authoriser at each load
        // and not once at construction.
        authoriser.allowOrigin(f.server.url());
        QCOMPARE(await(client.load(f.server.url())).kind, CreditsClient::Load::Kind::Reply);
        // The request list was not cleared in between, so index 1 is the second load.
        QCOMPARE(f.server.requestsTo(creditsPath).value(1).header("authorization"), QByteArray("Bearer TOKEN"));
    }

    // Pins the limit from both sides by moving the fixture's clock: still waiting at 59900 ms,
    // finished at 59900 + 100 = 60000 ms.
    void creditsTimeOutAfter60Seconds()
    {
        HooksFixture f;
        f.signIn(AccountFixture::session(QStringLiteral("TOKEN"), QStringLiteral("R")));
        await(f.hooks->loadCredits());
        f.model.setCreditBalance(7);
        f.server.on("GET", creditsPath, Reply::json(200, QJsonObject{{QStringLiteral("ok"), true}}).delayed(60000));
        f.server.clearRequests();
        auto task = f.hooks->loadCredits();
        // The clock may move only once the request has reached the server; advancing it earlier
        // could pass before the time-out is armed.
        QTRY_COMPARE(f.server.count(creditsPath), 1);
        f.clock.advance(std::chrono::milliseconds(59900));
        QVERIFY(f.server.roundTrip(f.network)); // anything due by now has happened
        QVERIFY(!task.isReady());
        f.clock.advance(std::chrono::milliseconds(100));
        QTRY_VERIFY(task.isReady());
        // The delayed reply has no balance and would have cleared it, as the "ok only" row shows.
        // The 7 still being there means that the load ended as a failure.
        QCOMPARE(f.model.creditBalance(), std::optional<int>(7));
    }
};

VQ_TEST_GUILESS_MAIN(CreditsTest)
#include "tst_credits.moc"
