/*
 * Checks the authenticity card from the stored day up to the screen: first its model alone, then
 * the QML card drawn from that model. Qt Test calls a data slot first and then runs the slot it
 * belongs to once per row. A press goes through the model, or through a click on the drawn step,
 * into the fixture's store, and the outcome is read back from the model and the store. Each run
 * opens its own DayFixture, so no rating carries over from one row to the next.
 */
#include "AuthenticityCardModel.h"
#include "TestMain.h"

#include "../../day/DayFixture.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAuthenticityCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The presses in order, each stored as today's rating; the card follows the store.
    void rating_data()
    {
        QTest::addColumn<QList<int>>("presses");
        QTest::addColumn<int>("rating");
        QTest::addColumn<QString>("line");
        QTest::newRow("unrated") << QList<int>{} << 0 << u"Honest about your limits, no mask, no performance."_s;
        QTest::newRow("three") << QList<int>{3} << 3 << u"Mixed"_s;
        QTest::newRow("three, then five") << QList<int>{3, 5} << 5 << u"Fully me"_s;
        QTest::newRow("three, five, then one") << QList<int>{3, 5, 1} << 1 << u"Masked"_s;
        QTest::newRow("the same step again") << QList<int>{4, 4} << 4 << u"Mostly me"_s;
        // The 2 is taken, while 0 and 6 lie outside the steps 1 to 5 and are ignored, so rating
        // and line stay those of the 2.
        QTest::newRow("off the scale changes nothing") << QList<int>{2, 0, 6} << 2 << u"Guarded"_s;
    }
    void rating()
    {
        QFETCH(QList<int>, presses);
        QFETCH(int, rating);
        QFETCH(QString, line);
        DayFixture day;
        AuthenticityCardModel card(day.open());
        QSignalSpy changed(&card, &AuthenticityCardModel::changed);
        for (int step : presses)
            card.rate(step);
        QCOMPARE(card.rating(), rating);
        // An unrated day reads as 0 in the model but holds no value in the store, so 0 is turned
        // into nullopt before the two are compared.
        QCOMPARE(day.store->today().authenticity, rating ? std::optional<int>(rating) : std::nullopt);
        QCOMPARE(card.line(), line);
        QList<bool> filled;
        // The expected fill is built by the same comparison for all five steps: a rating of 3
        // gives true, true, true, false, false.
        for (int step = 1; step <= 5; ++step)
            filled.append(step <= rating);
        QCOMPARE(card.filled(), filled);
        QCOMPARE(changed.isEmpty(), presses.isEmpty());
    }

    // A rating the phone stored outside the scale shows the hint and fills by the comparison, without failing.
    void ratingOffTheScaleFromStore_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QList<bool>>("filled");
        // The stored number is not clamped: 1 to 5 are all at most 7, so every step fills, and
        // none of them is at most -2.
        QTest::newRow("seven") << 7 << QList<bool>{true, true, true, true, true};
        QTest::newRow("minus two") << -2 << QList<bool>{false, false, false, false, false};
    }
    void ratingOffTheScaleFromStore()
    {
        QFETCH(int, stored);
        QFETCH(QList<bool>, filled);
        DayFixture day;
        TodayDay record;
        record.authenticity = stored;
        // The record is stored before open() and without going through rate(), which would ignore
        // a step off the scale.
        day.storeDays({{TodayStore::dayKey(day.clock.now()), record}});
        AuthenticityCardModel card(day.open());
        QCOMPARE(card.rating(), stored);
        QCOMPARE(card.line(), u"Honest about your limits, no mask, no performance."_s);
        QCOMPARE(card.filled(), filled);
    }

    void renders_data()
    {
        QTest::addColumn<int>("rating");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("unrated, dark") << 0 << true << u"standard"_s << u"en"_s;
        QTest::newRow("three, light") << 3 << false << u"standard"_s << u"en"_s;
        QTest::newRow("four, German, larger, dark") << 4 << true << u"larger"_s << u"de"_s;
    }
    void renders()
    {
        QFETCH(int, rating);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        // Declared first, so it outlives the model and the scene that are built under it.
        ViewSetting setting(textSize, language);
        DayFixture day;
        AuthenticityCardModel card(day.open());
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Home.Today
            Rectangle {
              required property AuthenticityCardModel card
              width: 760
              height: 260
              color: Appearance.card
              Row {
                x: 20
                y: 20
                spacing: 16
                AuthenticityCard { width: 380; viewModel: card }
                StatTile { objectName: "tile"; width: 150; label: "Goals"; value: "2/3"; hint: "Active" }
              }
            })",
                                         {{u"card"_s, QVariant::fromValue(&card)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        // The step of the rating pressed on screen, as the user does.
        if (rating > 0) {
            QQuickItem *step =
                QmlHarness::visualItem(harness.item(u"authenticityCard"_s), u"authenticityStep%1"_s.arg(rating));
            QVERIFY(step);
            // The click needs window coordinates, so the middle of the step is mapped from the
            // step's own coordinates to the scene.
            const QPointF centre = step->mapToScene(QPointF(step->width() / 2, step->height() / 2));
            QTest::mouseClick(harness.window(), Qt::LeftButton, {}, centre.toPoint());
            QTRY_COMPARE(day.store->today().authenticity, std::optional<int>(rating));
        }
        if (language == u"en"_s)
            QCOMPARE(QmlHarness::visualItem(harness.item(u"tile"_s), u"statTileLabel"_s)->property("text"),
                     QVariant(u"GOALS"_s));
        QCOMPARE(QmlHarness::cutTexts(qobject_cast<QQuickItem *>(root)), QStringList());
        // Rating, theme, text size and language all go into the name, as in
        // authenticity-4-dark-larger-de.png, so no row overwrites another's picture.
        QVERIFY(!harness
                     .snapshot(u"authenticity-%1-%2-%3-%4.png"_s.arg(rating).arg(dark ? u"dark"_s : u"light"_s,
                                                                                 textSize, language))
                     .isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

// The class has Q_OBJECT in a .cpp file, so the generated .moc must be included below it; without
// it the program does not link.
VQ_TEST_MAIN(TestAuthenticityCard)
#include "tst_authenticitycard.moc"
