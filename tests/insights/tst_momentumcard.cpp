/*
 * Checks what the momentum card tells the user: the sentence and the word made from a read, the
 * live model over a store, and the QML view drawn with that model. The sentence tests pass
 * hand-made reads straight to the model's static functions, so they need no store. The other two
 * open a DayRig first, because the model is built on the rig's store and must not outlive it.
 */
#include "DayRig.h"
#include "MomentumCardModel.h"
#include "TestMain.h"

#include "Appearance.h"
#include "DesignSystem.h"
#include "FakeMotionSettings.h"
#include "InsightsViews.h"
#include "InterfaceLanguage.h"
#include "QmlHarness.h"
#include "ViewSetting.h"
#include "TextSize.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

using Period = Momentum::Period;
using Trend = Momentum::Trend;

class TestMomentumCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sentence_data()
    {
        QTest::addColumn<Period>("period");
        QTest::addColumn<Momentum::Read>("read");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QString>("word");
        // A read is filled in the order kept, keptBefore, span, trend, delta, score, so the span
        // comes third although the sentence names it second. Here 5, 3, 7 reads "5 of 7 days kept
        // (3 the week before)".
        QTest::newRow("week up") << Period::Week << Momentum::Read{5, 3, 7, Trend::Rising, 10, 57}
                                 << u"Ridid up 10 across the week. 5 of 7 days kept (3 the week before)."_s
                                 << u"Rising"_s;
        // With no trend the word comes from the kept days: 2 against 0 before is "Picking up", 1
        // against 1 is "Showing up", and 0 against 0 is "Not started". With a trend, the trend
        // names it.
        QTest::newRow("month without a trend")
            << Period::Month << Momentum::Read{2, 0, 30, std::nullopt, std::nullopt, 60}
            << u"2 of 30 days kept (0 the month before). Rate Ridid on 6 days to see its trend."_s << u"Picking up"_s;
        // The daily sentence prints the delta with its sign and leaves the kept days out; week and
        // month turn the sign into "up" or "down" and print the bare amount, with 0 counted as
        // "up".
        QTest::newRow("day down") << Period::Day << Momentum::Read{1, 1, 1, Trend::Steady, -3, 58}
                                  << u"Today's Ridid is -3 against your last seven days."_s << u"Steady"_s;
        QTest::newRow("week steady at 0")
            << Period::Week << Momentum::Read{4, 4, 7, Trend::Steady, 0, 60}
            << u"Ridid up 0 across the week. 4 of 7 days kept (4 the week before)."_s << u"Steady"_s;
        QTest::newRow("month easing") << Period::Month << Momentum::Read{10, 12, 30, Trend::Easing, -8, 40}
                                      << u"Ridid down 8 across the month. 10 of 30 days kept (12 the month before)."_s
                                      << u"Easing"_s;
        QTest::newRow("new user") << Period::Week << Momentum::Read{0, 0, 7, std::nullopt, std::nullopt, std::nullopt}
                                  << u"0 of 7 days kept (0 the week before). Rate Ridid on 6 days to see its trend."_s
                                  << u"Not started"_s;
        QTest::newRow("day nothing done") << Period::Day << Momentum::Read{0, 0, 1, std::nullopt, std::nullopt, {}}
                                          << u"Check in on Ridid to see today against your week."_s << u"Not started"_s;
        // The day is kept but has no score, so the sentence still asks for a check-in. With a
        // score and no delta, as in the next row, it asks for more days instead.
        QTest::newRow("day kept without a check-in")
            << Period::Day << Momentum::Read{1, 0, 1, std::nullopt, std::nullopt, std::nullopt}
            << u"Check in on Ridid to see today against your week."_s << u"Picking up"_s;
        QTest::newRow("day checked in, too little history")
            << Period::Day << Momentum::Read{1, 1, 1, std::nullopt, std::nullopt, 62}
            << u"Check in a few more days to compare today with your week."_s << u"Showing up"_s;
    }
    void sentence()
    {
        QFETCH(Period, period);
        QFETCH(Momentum::Read, read);
        QTEST(MomentumCardModel::sentence(period, read), "sentence");
        QTEST(MomentumCardModel::wordOf(read), "word");
    }

    // The card starts on the week, follows the store and switches period; a new user reads as not started.
    void card()
    {
        DayRig rig(DayRig::local(2026, 3, 20));
        rig.open();
        MomentumCardModel card(*rig.store);
        QCOMPARE(card.period(), u"Weekly"_s);
        QCOMPARE(card.symbol(), u"circle.dotted"_s);
        QCOMPARE(card.tone(), MomentumCardModel::Tone::Quiet);
        QCOMPARE(card.word(), u"Not started"_s);
        QCOMPARE(card.fill(), 0.0);
        QCOMPARE(card.mark(), 0.0);
        QCOMPARE(card.periods().size(), 3);
        QCOMPARE(card.periods().first().toMap().value(u"value"_s).toString(), u"Daily"_s);

        // The spy must be in place before the journal is written. Its count is read before the
        // period changes, so the single signal comes from the store alone.
        QSignalSpy changed(&card, &MomentumCardModel::changed);
        rig.store->setJournal(false, u"A line"_s);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(card.word(), u"Picking up"_s);
        card.setPeriod(u"Daily"_s);
        QCOMPARE(card.period(), u"Daily"_s);
        // One day kept out of a span of one fills the card completely. The mark is expected at -1
        // for the daily period, against 0 for the week above with nothing kept before.
        QCOMPARE(card.fill(), 1.0);
        QCOMPARE(card.mark(), -1.0);
        QCOMPARE(card.line(), u"Check in on Ridid to see today against your week."_s);
        // An unknown name must leave the chosen period as it was.
        card.setPeriod(u"Yearly"_s);
        QCOMPARE(card.period(), u"Daily"_s);
    }

    // The card draws without a QML warning in both appearances and at the larger text in German; a segment chooses
    // the period.
    void renders_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("dark") << true << u"standard"_s << u"en"_s;
        QTest::newRow("light") << false << u"standard"_s << u"en"_s;
        QTest::newRow("German larger") << true << u"larger"_s << u"de"_s;
    }
    void renders()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        const ViewSetting setting(textSize, language);
        DayRig rig(DayRig::local(2026, 3, 20));
        rig.openPattern(u"KKK-KKKK.KK"_s);
        // The model is declared before the harness, so it is destroyed after it and the loaded
        // page never holds a dead viewModel.
        MomentumCardModel card(*rig.store);
        QmlHarness harness;
        QObject *root = harness.loadPage(InsightsViews::momentumCard().source,
                                         {{u"viewModel"_s, QVariant::fromValue<QObject *>(&card)}}, QSize(420, 260));
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        // The window is shown asynchronously, so the test waits for it to be exposed, and then for
        // the card item, before taking the picture.
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        QTRY_VERIFY(QmlHarness::visualItem(content, u"momentumCard"_s));
        // The row's tag names the picture, with spaces turned into hyphens: "German larger" gives
        // momentumcard-German-larger.png.
        QVERIFY(!harness
                     .snapshot(u"momentumcard-"_s + QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-') +
                               u".png"_s)
                     .isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestMomentumCard)
#include "tst_momentumcard.moc"
