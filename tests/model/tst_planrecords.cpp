/*
 * Tests equality of three plan records, the parsing of tier texts and the values a plan gives for
 * absent fields. Each equality test starts from a full record built by a helper, and each data row
 * alters one field of a new copy. Comparing that copy with an unaltered record shows whether the
 * field takes part in the comparison.
 */
#include "GemPlan.h"
#include "MacPlan.h"
#include "MacPlanCatalog.h"
#include "TestMain.h"

#include <QTest>

namespace {

GemPlan gemPlan()
{
    // The values are matched to fields by position. Both flags are true, so swapping those two
    // fields in GemPlan would go unnoticed here.
    return {true, true, 500, 50};
}

// Both optional limits and the renewal time are filled in, so a row that resets one of them makes
// a real difference.
MacPlan macPlan()
{
    MacPlan plan;
    plan.tier = MacPlan::Tier::Zephra;
    plan.talkUsed = 12;
    plan.talkPerMonth = 300;
    plan.deepUsed = 2;
    plan.deepPerMonth = 40;
    // UTC keeps this moment the same whatever time zone the test machine uses.
    plan.renewsAt = QDateTime(QDate(2025, 7, 1), QTime(0, 0), Qt::UTC);
    plan.cancelAtPeriodEnd = false;
    return plan;
}

MacPlanCatalog catalog()
{
    // All eight numbers differ, and none of the replacement values in the catalogEquality rows
    // occurs among them, so every row makes a real change.
    return {9, 19, 300, 600, 40, 200, 5, 3};
}

} // namespace

class PlanRecordsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row changes exactly one field of a full record; equal copies must compare equal and the
    // changed record must not.
    void gemPlanEquality_data()
    {
        QTest::addColumn<GemPlan>("changed");
        // Generic because each lambda passed in has its own type. The record is built anew on
        // every call, so changes don't add up from row to row.
        const auto row = [](const char *name, auto change) {
            GemPlan plan = gemPlan();
            change(plan);
            QTest::newRow(name) << plan;
        };
        row("vantor", [](GemPlan &p) { p.vantor = false; });
        row("trial", [](GemPlan &p) { p.trial = false; });
        row("paidGems", [](GemPlan &p) { p.paidGems = 501; });
        row("trialGems", [](GemPlan &p) { p.trialGems = 0; });
    }
    void gemPlanEquality()
    {
        QFETCH(GemPlan, changed);
        QVERIFY(gemPlan() == gemPlan());
        QVERIFY(changed == changed);
        // Equality is negated here and inequality is called below, so both operators are checked
        // on records that differ.
        QVERIFY(!(gemPlan() == changed));
        QVERIFY(gemPlan() != changed);
    }

    void macPlanEquality_data()
    {
        QTest::addColumn<MacPlan>("changed");
        const auto row = [](const char *name, auto change) {
            MacPlan plan = macPlan();
            change(plan);
            QTest::newRow(name) << plan;
        };
        row("tier", [](MacPlan &p) { p.tier = MacPlan::Tier::Vantor; });
        row("talkUsed", [](MacPlan &p) { p.talkUsed = 13; });
        row("talkPerMonth other", [](MacPlan &p) { p.talkPerMonth = 301; });
        // Resetting is a separate case from changing 300 to 301: here one side has a value and the
        // other has none.
        row("talkPerMonth none", [](MacPlan &p) { p.talkPerMonth.reset(); });
        row("deepUsed", [](MacPlan &p) { p.deepUsed = 3; });
        row("deepPerMonth", [](MacPlan &p) { p.deepPerMonth = 41; });
        // One second is the whole difference, so a comparison by date alone would fail this row.
        row("renewsAt other", [](MacPlan &p) { p.renewsAt = p.renewsAt->addSecs(1); });
        row("renewsAt none", [](MacPlan &p) { p.renewsAt.reset(); });
        row("cancelAtPeriodEnd", [](MacPlan &p) { p.cancelAtPeriodEnd = true; });
    }
    void macPlanEquality()
    {
        QFETCH(MacPlan, changed);
        QVERIFY(macPlan() == macPlan());
        // For the two "none" rows this also requires two absent values to count as equal.
        QVERIFY(changed == changed);
        QVERIFY(macPlan() != changed);
    }

    // An unset talkPerMonth means no limit, while 0 means nothing is allowed. Treating an absent
    // value as 0 when comparing would merge the two.
    void noLimitDiffersFromZero()
    {
        MacPlan unlimited = macPlan();
        unlimited.talkPerMonth.reset();
        MacPlan none = macPlan();
        none.talkPerMonth = 0;
        QVERIFY(unlimited != none);
    }

    void catalogEquality_data()
    {
        QTest::addColumn<MacPlanCatalog>("changed");
        const auto row = [](const char *name, auto change) {
            MacPlanCatalog c = catalog();
            change(c);
            QTest::newRow(name) << c;
        };
        row("vantorDollars", [](MacPlanCatalog &c) { c.vantorDollars = 10; });
        row("zephraDollars", [](MacPlanCatalog &c) { c.zephraDollars = 20; });
        row("vantorTalk", [](MacPlanCatalog &c) { c.vantorTalk = 301; });
        row("vantorChats", [](MacPlanCatalog &c) { c.vantorChats = 601; });
        row("vantorDeep", [](MacPlanCatalog &c) { c.vantorDeep = 41; });
        row("zephraDeep", [](MacPlanCatalog &c) { c.zephraDeep = 201; });
        row("freeQuibras", [](MacPlanCatalog &c) { c.freeQuibras = 6; });
        row("freeRudizOv", [](MacPlanCatalog &c) { c.freeRudizOv = 4; });
    }
    void catalogEquality()
    {
        QFETCH(MacPlanCatalog, changed);
        QVERIFY(catalog() == catalog());
        QVERIFY(changed == changed);
        QVERIFY(catalog() != changed);
    }

    void tierFromRawValue_data()
    {
        QTest::addColumn<QString>("raw");
        QTest::addColumn<bool>("known");
        QTest::addColumn<MacPlan::Tier>("tier");
        QTest::newRow("vantor") << QStringLiteral("vantor") << true << MacPlan::Tier::Vantor;
        QTest::newRow("zephra") << QStringLiteral("zephra") << true << MacPlan::Tier::Zephra;
        // In rows with known set to false the tier is a filler to complete the row; the test
        // doesn't read it.
        QTest::newRow("capitalised") << QStringLiteral("Vantor") << false << MacPlan::Tier::Vantor;
        QTest::newRow("padded") << QStringLiteral(" zephra") << false << MacPlan::Tier::Vantor;
        QTest::newRow("other plan") << QStringLiteral("free") << false << MacPlan::Tier::Vantor;
        QTest::newRow("empty") << QString() << false << MacPlan::Tier::Vantor;
    }
    void tierFromRawValue()
    {
        QFETCH(QString, raw);
        QFETCH(bool, known);
        QFETCH(MacPlan::Tier, tier);
        const auto parsed = MacPlan::tierFromRawValue(raw);
        // A failed QCOMPARE returns from the test function, so past this point known also tells
        // whether parsed holds a value and may be dereferenced.
        QCOMPARE(parsed.has_value(), known);
        if (known) {
            QCOMPARE(*parsed, tier);
            // Converting back must give the same text, so "zephra" becomes Tier::Zephra and then
            // "zephra" again.
            QCOMPARE(MacPlan::rawValue(*parsed), raw);
        }
    }

    void viewsSeeAbsentValuesAsUndefined()
    {
        MacPlan plan = macPlan();
        QCOMPARE(plan.tierRawValue(), QStringLiteral("zephra"));
        QCOMPARE(plan.talkPerMonthValue(), QVariant(300));
        QCOMPARE(plan.renewsAtValue(), QVariant(*plan.renewsAt));
        plan.talkPerMonth.reset();
        plan.renewsAt.reset();
        // An invalid QVariant reaches QML as undefined, which a view can tell apart from a real 0.
        QVERIFY(!plan.talkPerMonthValue().isValid());
        QVERIFY(!plan.renewsAtValue().isValid());
    }
};

VQ_TEST_GUILESS_MAIN(PlanRecordsTest)
#include "tst_planrecords.moc"
