/*
 * Checks how a changing total becomes a floating "+n" label. The first test feeds totals straight
 * to EssenceGainRule and collects the gain at each rose signal. The second loads the EssenceGain
 * item in QML, drives its total through a binding and watches the label's text, opacity and
 * height.
 */
#include "EssenceGainRule.h"
#include "TestMain.h"

#include "ViewSetting.h"

#include "QmlHarness.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class TestEssenceGain : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The totals in the order the sidebar is given them, and the rises that show a label.
    void risesOnly_data()
    {
        QTest::addColumn<QList<int>>("totals");
        QTest::addColumn<QList<int>>("gains");
        constexpr int most = std::numeric_limits<int>::max();
        constexpr int least = std::numeric_limits<int>::min();
        // The first total is only a starting point, so 40 does not count as a rise of 40 from
        // nothing.
        QTest::newRow("the first display") << QList<int>{40} << QList<int>{};
        QTest::newRow("the first display of nothing") << QList<int>{0} << QList<int>{};
        QTest::newRow("40 to 43") << QList<int>{40, 43} << QList<int>{3};
        QTest::newRow("43 down to 40") << QList<int>{43, 40} << QList<int>{};
        QTest::newRow("the same again") << QList<int>{40, 40} << QList<int>{};
        // A fall moves the starting point too: 10 to 15 gives 5, the repeat gives nothing, 12 is
        // taken silently, and 20 is then 8 above 12, not 5 above 15.
        QTest::newRow("a fall, then a rise from it") << QList<int>{10, 15, 15, 12, 20} << QList<int>{5, 8};
        // The true difference, 4294967295, does not fit in an int, so the gain is capped at the
        // largest int.
        QTest::newRow("across the whole range") << QList<int>{least, most} << QList<int>{most};
    }
    void risesOnly()
    {
        QFETCH(QList<int>, totals);
        QFETCH(QList<int>, gains);
        EssenceGainRule rule;
        QList<int> shown;
        // The gain is read inside the handler, so the rule must have updated it before it emits
        // rose.
        connect(&rule, &EssenceGainRule::rose, this, [&] { shown.append(rule.gain()); });
        for (int total : totals)
            rule.setTotal(total);
        QCOMPARE(shown, gains);
        QCOMPARE(rule.total(), totals.constLast());
    }

    // The label is invisible at first whatever the total, shows the rise at full strength and fades as it floats up;
    // a fall starts nothing.
    void labelFloatsAndFades()
    {
        ViewSetting setting(u"standard"_s, u"en"_s);
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Home
            Item {
              width: 120
              height: 80
              property int essence: 40
              EssenceGain { x: 60; y: 40; total: parent.essence }
            })");
        QVERIFY2(root, qPrintable(harness.warningText()));
        QQuickItem *label = QmlHarness::visualItem(harness.item(u"essenceGain"_s), u"essenceGainLabel"_s);
        QVERIFY(label);
        QCOMPARE(label->opacity(), 0.0);

        root->setProperty("essence", 43);
        // The text is 43 - 40, and it must be there at once, before the event loop has run.
        QCOMPARE(QmlHarness::visualItem(label, u"essenceGainText"_s)->property("text").toString(), u"+3"_s);
        QVERIFY(label->opacity() > 0.5);
        // Taken before QTRY_VERIFY spins the event loop, which is what lets the animation move the
        // label.
        const qreal start = label->y();
        QTRY_VERIFY(label->y() < start);
        QTRY_COMPARE(label->opacity(), 0.0);
        QCOMPARE(label->y(), -26.0);

        root->setProperty("essence", 41);
        QCOMPARE(label->opacity(), 0.0);
        // An unchanged height shows that the fall from 43 to 41 did not send the label back to its
        // start.
        QCOMPARE(label->y(), -26.0);
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestEssenceGain)
#include "tst_essencegain.moc"
