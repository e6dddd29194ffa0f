/*
 * Checks the check-in card of the today page, first as a model over a TodayStore and then as QML
 * on screen. Ratings pressed on the card collect in a draft; saving passes a complete draft to the
 * store, and the card turns from the form into a summary with score, week bars and counts. Tests
 * prepare stored days before opening the store, then build the card on it. The screen tests load
 * small QML scenes in a harness, click real items and finally check that no QML warnings came up.
 */
#include "TestMain.h"
#include "ZovozCardModel.h"

#include "../../day/DayFixture.h"
#include "CardViews.h"
#include "CheckinAxes.h"
#include "TodayPageDay.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Checkin = TodayDay::Checkin;

// Days are counted back from the fixture's clock, not the system's, so 0 is the day the store
// under test takes for today.
QString dayKey(const DayFixture &day, int daysAgo)
{
    return TodayStore::dayKey(day.clock.now().addDays(-daysAgo));
}

} // namespace

class TestZovozCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Ratings pressed in the form, as (axis, value) pairs; "Save check-in" waits for all four axes.
    void form_data()
    {
        // Each press is a QPoint used as a pair: x is the axis, 0 to 3, and y the value, 1 to 5.
        // In the ratings 0 means not rated yet.
        QTest::addColumn<QList<QPoint>>("presses");
        QTest::addColumn<QList<int>>("ratings");
        QTest::addColumn<bool>("canSave");
        QTest::newRow("none") << QList<QPoint>{} << QList<int>{0, 0, 0, 0} << false;
        QTest::newRow("three axes") << QList<QPoint>{{0, 2}, {1, 5}, {3, 1}} << QList<int>{2, 5, 0, 1} << false;
        // Four presses on one axis do not make four rated axes. The last press counts, and
        // pressing the same value again leaves it set.
        QTest::newRow("one axis four times")
            << QList<QPoint>{{2, 1}, {2, 2}, {2, 3}, {2, 3}} << QList<int>{0, 0, 3, 0} << false;
        QTest::newRow("all four") << QList<QPoint>{{0, 1}, {1, 2}, {2, 3}, {3, 4}} << QList<int>{1, 2, 3, 4} << true;
        // Values 0 and 6 and axes 4 and -1 are ignored, so only the last press, 4 on axis 3,
        // leaves a mark.
        QTest::newRow("off the scale and no such axis")
            << QList<QPoint>{{0, 0}, {1, 6}, {4, 3}, {-1, 3}, {3, 4}} << QList<int>{0, 0, 0, 4} << false;
    }
    void form()
    {
        QFETCH(QList<QPoint>, presses);
        QFETCH(QList<int>, ratings);
        QFETCH(bool, canSave);
        DayFixture day;
        ZovozCardModel card(day.open());
        QVERIFY(card.showsForm());
        for (const QPoint &press : presses)
            card.rate(press.x(), press.y());
        QCOMPARE(card.ratings(), ratings);
        QCOMPARE(card.canSave(), canSave);
        // Saving an incomplete draft writes nothing.
        card.save();
        // One flag drives both checks: a complete draft is stored and the form closes, an
        // incomplete one leaves the store empty and the form open.
        QCOMPARE(day.store->today().checkin.has_value(), canSave);
        QCOMPARE(card.showsForm(), !canSave);
    }

    // A check-in stored by another writer counts only when it names the four axes.
    void savingNeedsEveryAxis()
    {
        DayFixture day;
        TodayDay record;
        // This record has four entries, but just two of them, stability and closure, are axes of
        // the form. Counting entries would let it pass as complete; instead axes 1 and 2 come up
        // as 0 and have to be rated before saving.
        record.checkin = Checkin{{u"stability"_s, 3}, {u"focus"_s, 2}, {u"closure"_s, 4}, {u"mood"_s, 5}};
        day.storeDays({{dayKey(day, 0), record}});
        ZovozCardModel card(day.open());
        card.checkInAgain();
        QCOMPARE(card.ratings(), (QList<int>{3, 0, 0, 4}));
        QVERIFY(!card.canSave());
        card.rate(1, 2);
        card.rate(2, 2);
        QVERIFY(card.canSave());
    }

    void saveWritesTodayAndShowsTheSummary()
    {
        DayFixture day;
        ZovozCardModel card(day.open());
        QSignalSpy changed(&card, &ZovozCardModel::changed);
        for (int axis = 0; axis < 4; ++axis)
            card.rate(axis, axis + 2);
        card.save();
        // Fixes the order of the axes by index: 0 stability, 1 execution, 2 regulation, 3 closure.
        // Each was rated its index plus 2.
        const Checkin saved{{u"stability"_s, 2}, {u"execution"_s, 3}, {u"regulation"_s, 4}, {u"closure"_s, 5}};
        QCOMPARE(day.store->today().checkin, std::optional(saved));
        QVERIFY(!card.showsForm());
        QVERIFY(!card.editing());
        QVERIFY(!changed.isEmpty());
        // The expected score comes from the store, so this checks that the card shows the store's
        // figure and not how the score is worked out.
        QCOMPARE(card.score(), *day.store->zovozScore(day.store->today(), day.clock.now()));
        // The draft stays for the next time the form opens.
        QCOMPARE(card.draft(), saved);
    }

    // "Check in again" opens the form with today's ratings, ready to save; saving replaces today's check-in and earns
    // the day's essence once.
    void checkInAgainStartsFromToday()
    {
        DayFixture day;
        TodayStore &store = day.open();
        // This first check-in earns the essence. The save further down replaces its ratings, with
        // closure going from 2 to 5, and the list must still hold one entry.
        store.checkIn(allAt(2));
        ZovozCardModel card(store);
        QVERIFY(!card.showsForm());
        card.checkInAgain();
        QVERIFY(card.showsForm());
        QVERIFY(card.editing());
        QCOMPARE(card.ratings(), (QList<int>{2, 2, 2, 2}));
        QVERIFY(card.canSave());
        card.rate(3, 5);
        card.save();
        Checkin expected = allAt(2);
        expected.insert(u"closure"_s, 5);
        QCOMPARE(store.today().checkin, std::optional(expected));
        QVERIFY(!card.showsForm());
        QCOMPARE(day.essence->recent().size(), 1);
    }

    // A check-in that arrives by another road turns the first form into the summary, but not a form the user is
    // checking in again with.
    void checkinFromElsewhere()
    {
        DayFixture day;
        TodayStore &store = day.open();
        ZovozCardModel card(store);
        QSignalSpy changed(&card, &ZovozCardModel::changed);
        // No form was opened by hand here, so the adopted check-in is enough to switch the card to
        // the summary.
        store.adoptCheckin(store.todayKey(), allAt(4), std::nullopt);
        QVERIFY(!changed.isEmpty());
        QVERIFY(!card.showsForm());
        card.checkInAgain();
        // The form is now open for another check-in, filled with the 4s it started from. The new
        // 1s in the store must neither close it nor overwrite those ratings.
        store.checkIn(allAt(1));
        QVERIFY(card.showsForm());
        QCOMPARE(card.ratings(), (QList<int>{4, 4, 4, 4}));
    }

    // The circles a rating marks; stored ratings off the scale mark all or none.
    void marks_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<QList<bool>>("marks");
        QTest::newRow("unrated") << 0 << QList<bool>{false, false, false, false, false};
        QTest::newRow("three") << 3 << QList<bool>{true, true, true, false, false};
        QTest::newRow("five") << 5 << QList<bool>{true, true, true, true, true};
        QTest::newRow("seven, stored") << 7 << QList<bool>{true, true, true, true, true};
        QTest::newRow("minus one, stored") << -1 << QList<bool>{false, false, false, false, false};
    }
    void marks()
    {
        QFETCH(int, rating);
        QFETCH(QList<bool>, marks);
        // The same expectation is checked twice: on the function itself, then through a stored day
        // and the card, since ratings off the scale can only come from storage; rate() ignores
        // them.
        QCOMPARE(CheckinAxes::marks(rating), marks);
        DayFixture day;
        TodayDay record;
        record.checkin = allAt(rating);
        day.storeDays({{dayKey(day, 0), record}});
        ZovozCardModel card(day.open());
        card.checkInAgain();
        // All axes were stored with the same rating, so the one at index 2 stands for the rest.
        QCOMPARE(card.marks().at(2).value<QList<bool>>(), marks);
    }

    // Each day's bar: 4 in the line colour without a score, 4 in gold for 0, 0.42 a point above that.
    void bars()
    {
        DayFixture day;
        TodayDay withoutCheckin;
        withoutCheckin.blocksHeld = 3;
        TodayDay zero;
        zero.checkin = allAt(1);
        TodayDay full;
        full.checkin = allAt(5);
        TodayDay middle;
        middle.checkin = allAt(3);
        // The week runs from the oldest day to today, so a day lands at index 6 less its age: 5
        // days ago at 1, 3 at 3, 1 at 5, today at 6. Days not stored have no score either.
        day.storeDays({{dayKey(day, 5), middle},
                       {dayKey(day, 3), withoutCheckin},
                       {dayKey(day, 1), zero},
                       {dayKey(day, 0), full}});
        ZovozCardModel card(day.open());
        QList<double> heights;
        QList<bool> scored;
        for (const QVariant &bar : card.week()) {
            heights.append(bar.toMap().value(u"height"_s).toDouble());
            scored.append(bar.toMap().value(u"scored"_s).toBool());
        }
        // Ratings of 1, 3 and 5 on all axes score 0, 50 and 100, hence heights of 4, 21 and 42.
        // The day scoring 0 is as high as a day without a check-in; only the scored flag tells
        // them apart, and blocks held do not set it.
        QCOMPARE(heights, (QList<double>{4, 21, 4, 4, 4, 4, 42}));
        QCOMPARE(scored, (QList<bool>{false, true, false, false, false, true, true}));
        QCOMPARE(card.score(), 100);
    }

    void barHeight_data()
    {
        QTest::addColumn<std::optional<int>>("score");
        QTest::addColumn<double>("height");
        QTest::newRow("none") << std::optional<int>() << 4.0;
        QTest::newRow("0") << std::optional<int>(0) << 4.0;
        // 9 × 0.42 is 3.78, which is raised to the floor of 4; 10 gives 4.2, the first of these to
        // stand above it.
        QTest::newRow("9, under the floor") << std::optional<int>(9) << 4.0;
        QTest::newRow("10") << std::optional<int>(10) << 4.2;
        QTest::newRow("50") << std::optional<int>(50) << 21.0;
        QTest::newRow("100") << std::optional<int>(100) << 42.0;
    }
    void barHeight()
    {
        QFETCH(std::optional<int>, score);
        QFETCH(double, height);
        QCOMPARE(ZovozCardModel::barHeight(score), height);
    }

    // Only the arc's length follows the score: none at 0, a full circle at 100, the number always shown.
    void scoreRing_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("arc");
        QTest::newRow("0") << 0 << false;
        QTest::newRow("74") << 74 << true;
        QTest::newRow("100") << 100 << true;
    }
    void scoreRing()
    {
        QFETCH(int, score);
        QFETCH(bool, arc);
        ViewSetting setting(u"standard"_s, u"en"_s);
        QmlHarness harness;
        // The score goes in as an initial property because the root declares it required. A scene
        // that fails to load gives a null root, and the check below then prints the QML warnings.
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Home.Today
            Item {
              required property int score
              width: 100
              height: 100
              ScoreRing { objectName: "ring"; score: parent.score }
            })",
                                         {{u"score"_s, score}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QQuickItem *ring = harness.item(u"ring"_s);
        QCOMPARE(QmlHarness::visualItem(ring, u"scoreArc"_s)->isVisible(), arc);
        QCOMPARE(QmlHarness::visualItem(ring, u"scoreNumber"_s)->property("text"), QVariant(QString::number(score)));
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void summaryCounts()
    {
        DayFixture day;
        TodayStore &store = day.open();
        ZovozCardModel card(store);
        // Without a check-in score() gives a plain 0, whereas the week bars keep "no score" and 0
        // apart.
        QCOMPARE(card.score(), 0);
        QCOMPARE(card.counts(), u"0 redirects chosen · 0 blocks held"_s);
        // The card was built before these records, so the counts have to come from the store as it
        // is now.
        store.recordRedirect();
        store.recordRedirect();
        store.recordBlockHeld();
        QCOMPARE(card.counts(), u"2 redirects chosen · 1 blocks held"_s);
    }

    // The face chooses the road through renders(): "new" has no stored days and no presses,
    // "rated" is filled in by clicks, and "summary" starts from stored days that include today.
    void renders_data()
    {
        QTest::addColumn<QString>("face");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("new day, dark") << u"new"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("rated on screen, light") << u"rated"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("summary, dark") << u"summary"_s << true << u"standard"_s << u"en"_s;
        QTest::newRow("summary, light") << u"summary"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("form, German, larger, dark") << u"rated"_s << true << u"larger"_s << u"de"_s;
        QTest::newRow("summary, German, larger, light") << u"summary"_s << false << u"larger"_s << u"de"_s;
    }
    void renders()
    {
        QFETCH(QString, face);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        // The fixture and the card are declared before the harness, so they are destroyed after it
        // and the scene never outlives the model it points to.
        DayFixture day;
        if (face == u"summary"_s) {
            TodayDay yesterday;
            yesterday.checkin = allAt(2);
            TodayDay earlier;
            earlier.checkin = allAt(1);
            TodayDay today;
            today.checkin = Checkin{{u"stability"_s, 4}, {u"execution"_s, 3}, {u"regulation"_s, 5}, {u"closure"_s, 4}};
            today.redirectsChosen = 2;
            today.blocksHeld = 5;
            day.storeDays({{dayKey(day, 4), earlier}, {dayKey(day, 1), yesterday}, {dayKey(day, 0), today}});
        }
        ZovozCardModel card(day.open());
        // What an earlier build of the card left behind does not carry over into a new one.
        card.rate(0, 3);
        // Together with the rating above, this leaves the model with a draft and in editing on
        // purpose. After loading, the checks below expect editing off and all ratings 0, which
        // shows that building the card on screen clears both.
        card.checkInAgain();
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Home.Today
            Rectangle {
              required property ZovozCardModel card
              width: 440
              height: 420
              color: Appearance.card
              ZovozCard { x: 20; y: 20; width: 400; viewModel: card }
            })",
                                         {{u"card"_s, QVariant::fromValue(&card)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        // Clicks and the snapshot need a window that is on screen, so the test waits for it first.
        QTRY_VERIFY(harness.window()->isExposed());
        const QString zovoz = u"zovozCard"_s;
        QVERIFY(!card.editing());
        QCOMPARE(card.ratings(), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(CardViews::find(harness, zovoz, u"zovozForm"_s)->isVisible(), face != u"summary"_s);
        // This item is used again after the form has been hidden and shown once more, so the form
        // must hide its items and not rebuild them.
        QQuickItem *save = CardViews::find(harness, zovoz, u"saveCheckin"_s);
        if (face == u"rated"_s) {
            // Three axes pressed on screen leave the button disabled; the fourth enables it.
            for (int axis = 0; axis < 3; ++axis) {
                // Row n gets circle n + 2, which makes the ratings 2, 3 and 4 and leaves the last
                // axis at 0.
                QQuickItem *row = CardViews::find(harness, zovoz, u"axisRow%1"_s.arg(axis));
                QVERIFY(CardViews::click(harness, QmlHarness::visualItem(row, u"axisCircle%1"_s.arg(axis + 2))));
            }
            QTRY_COMPARE(card.ratings(), (QList<int>{2, 3, 4, 0}));
            QVERIFY(!save->isEnabled());
            QQuickItem *marked =
                QmlHarness::visualItem(CardViews::find(harness, zovoz, u"axisRow2"_s), u"axisCircle4"_s);
            QCOMPARE(marked->property("marked"), QVariant(true));
            QQuickItem *last = CardViews::find(harness, zovoz, u"axisRow3"_s);
            QVERIFY(CardViews::click(harness, QmlHarness::visualItem(last, u"axisCircle1"_s)));
            QTRY_VERIFY(save->isEnabled());
        } else if (face == u"new"_s) {
            QVERIFY(!save->isEnabled());
        } else {
            QCOMPARE(CardViews::find(harness, zovoz, u"scoreNumber"_s)->property("text").toString(),
                     QString::number(card.score()));
            // Bar 6 is the last of the seven, today's, so its height has to match the score shown
            // beside it.
            QCOMPARE(CardViews::find(harness, zovoz, u"dayBar6"_s)->property("barHeight").toDouble(),
                     ZovozCardModel::barHeight(card.score()));
        }
        // Looks for texts that do not fit their space, which matters most in the rows with larger
        // German text on a card 400 wide.
        QCOMPARE(QmlHarness::cutTexts(qobject_cast<QQuickItem *>(root)), QStringList());
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"zovoz-"_s + face, dark, textSize, language)).isNull());
        // Saving on screen turns the form into the summary, and checking in again back into the form.
        if (face == u"rated"_s) {
            QVERIFY(CardViews::click(harness, save));
            QTRY_VERIFY(day.store->today().checkin.has_value());
            QTRY_VERIFY(CardViews::find(harness, zovoz, u"zovozSummary"_s)->isVisible());
            QVERIFY(CardViews::click(harness, CardViews::find(harness, zovoz, u"checkInAgain"_s)));
            QTRY_VERIFY(CardViews::find(harness, zovoz, u"zovozForm"_s)->isVisible());
            // Enabled at once, without another press, because the form opens with the ratings just
            // saved.
            QVERIFY(save->isEnabled());
        }
        // Stands last so that it also covers warnings raised by the clicks and by the switch
        // between form and summary.
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestZovozCard)
#include "tst_zovozcard.moc"
