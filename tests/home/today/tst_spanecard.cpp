#include "SpaneCardModel.h"
#include "SpaneQuestionnaire.h"

#include "../../day/DayFixture.h"
#include "CardViews.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "QmlHarness.h"
#include "Typography.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Answers every item: the six pleasant ones with `positive`, the six unpleasant ones with `negative`.
void answerAll(SpaneQuestionnaire &sheet, int positive, int negative)
{
    for (const QString &item : TodayStore::spanePositive())
        sheet.choose(item, positive);
    for (const QString &item : TodayStore::spaneNegative())
        sheet.choose(item, negative);
}

} // namespace

class TestSpaneCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The pictures in the app's own faces.
    void initTestCase() { Typography::registerFonts(); }

    // The sheet asks the store's twelve words in its order, on the five steps.
    void itemsAndScale()
    {
        DayFixture day;
        SpaneCardModel card(day.open());
        QCOMPARE(card.items(), TodayStore::spanePositive() + TodayStore::spaneNegative());
        QStringList labels;
        QList<int> values;
        for (const QVariant &option : card.scale()) {
            values.append(option.toMap().value(u"value"_s).toInt());
            labels.append(option.toMap().value(u"label"_s).toString());
        }
        QCOMPARE(values, (QList<int>{1, 2, 3, 4, 5}));
        QCOMPARE(labels, (QStringList{u"Rarely"_s, u"Sometimes"_s, u"Often"_s, u"Very often"_s, u"Always"_s}));
    }

    // "See my balance" waits for the twelfth answer; a refused answer or press changes nothing.
    void seeBalanceOnlyWithAllTwelve()
    {
        DayFixture day;
        SpaneCardModel card(day.open());
        SpaneQuestionnaire sheet;
        sheet.setCard(&card);
        sheet.choose(u"Happy"_s, 4); // before the sheet opens
        sheet.take();
        QCOMPARE(sheet.answers(), QList<int>(12, 0));
        const QStringList items = card.items();
        for (int i = 0; i < 11; ++i)
            sheet.choose(items[i], 2);
        sheet.choose(u"Calm"_s, 3); // not an item
        sheet.choose(items[11], 0); // off the scale
        sheet.choose(items[11], 6); // off the scale
        QVERIFY(!sheet.canSeeBalance());
        sheet.seeBalance();
        QVERIFY(sheet.taking());
        QVERIFY(day.store->spane().isEmpty());
        sheet.choose(items[11], 5);
        QVERIFY(sheet.canSeeBalance());
        QCOMPARE(sheet.answers().constLast(), 5);
        sheet.choose(items[0], 3); // changing an answer keeps the count
        QVERIFY(sheet.canSeeBalance());
    }

    // A finished run stores the sums through the store and the card turns to the balance.
    void balance_data()
    {
        QTest::addColumn<int>("positive");
        QTest::addColumn<int>("negative");
        QTest::addColumn<int>("balance");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("positiveText");
        QTest::addColumn<QString>("negativeText");
        QTest::newRow("all pleasant always, unpleasant rarely")
            << 5 << 1 << 24 << u"+24"_s << u"Positive 30/30"_s << u"Negative 6/30"_s;
        QTest::newRow("all often") << 3 << 3 << 0 << u"0"_s << u"Positive 18/30"_s << u"Negative 18/30"_s;
        QTest::newRow("the other way") << 1 << 5 << -24 << u"-24"_s << u"Positive 6/30"_s << u"Negative 30/30"_s;
    }
    void balance()
    {
        QFETCH(int, positive);
        QFETCH(int, negative);
        QFETCH(int, balance);
        QFETCH(QString, text);
        QFETCH(QString, positiveText);
        QFETCH(QString, negativeText);
        DayFixture day;
        SpaneCardModel card(day.open());
        SpaneQuestionnaire sheet;
        sheet.setCard(&card);
        QVERIFY(!card.hasResult());
        QSignalSpy changed(&card, &SpaneCardModel::resultChanged);
        sheet.take();
        answerAll(sheet, positive, negative);
        sheet.seeBalance();
        QVERIFY(!sheet.taking());
        QCOMPARE(changed.size(), 1);
        QCOMPARE(day.store->spane().size(), 1);
        QVERIFY(card.hasResult());
        QCOMPARE(card.balance(), balance);
        QCOMPARE(card.balanceText(), text);
        QCOMPARE(card.positiveText(), positiveText);
        QCOMPARE(card.negativeText(), negativeText);
        QCOMPARE(sheet.answers(), QList<int>(12, 0)); // the answers go with the sheet
    }

    void balanceText_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<QString>("text");
        QTest::newRow("one") << 1 << u"+1"_s;
        QTest::newRow("zero") << 0 << u"0"_s;
        QTest::newRow("minus one") << -1 << u"-1"_s;
    }
    void balanceText()
    {
        QFETCH(int, balance);
        QFETCH(QString, text);
        QCOMPARE(SpaneCardModel::balanceText(balance), text);
    }

    // Cancel stores nothing, and the next opening starts with no answers.
    void cancelForgetsTheAnswers()
    {
        DayFixture day;
        SpaneCardModel card(day.open());
        SpaneQuestionnaire sheet;
        sheet.setCard(&card);
        sheet.take();
        sheet.choose(u"Good"_s, 4);
        sheet.choose(u"Sad"_s, 2);
        sheet.dismiss();
        QVERIFY(!sheet.taking());
        QVERIFY(day.store->spane().isEmpty());
        sheet.take();
        QCOMPARE(sheet.answers(), QList<int>(12, 0));
        QVERIFY(!sheet.canSeeBalance());
    }

    // The same card shown in two places opens one sheet: each card asks through its own questionnaire.
    void twoCardsOpenOneSheet()
    {
        ViewSetting setting(u"standard"_s, u"en"_s);
        DayFixture day;
        SpaneCardModel card(day.open());
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Home.Today
            Item {
              required property SpaneCardModel card
              width: 760
              height: 640
              Row {
                SpaneCard { objectName: "first"; width: 360; viewModel: card }
                SpaneCard { objectName: "second"; width: 360; viewModel: card }
              }
            })",
                                         {{u"card"_s, QVariant::fromValue(&card)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        QVERIFY(CardViews::click(harness, CardViews::find(harness, u"first"_s, u"spaneTake"_s)));
        const QList<SpaneQuestionnaire *> sheets = root->findChildren<SpaneQuestionnaire *>();
        QCOMPARE(sheets.size(), 2);
        QTRY_VERIFY(sheets[0]->taking() != sheets[1]->taking());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The marker's centre at the balance's place, kept on the track; a track narrower than the marker holds it at
    // the leading end.
    void markerOffset_data()
    {
        QTest::addColumn<int>("balance");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("offset");
        QTest::newRow("-24 at the leading end") << -24 << 200.0 << 0.0;
        QTest::newRow("0 in the middle") << 0 << 200.0 << 94.0;
        QTest::newRow("+24 at the trailing end") << 24 << 200.0 << 188.0;
        QTest::newRow("+12") << 12 << 240.0 << 174.0;
        QTest::newRow("11 wide, +24") << 24 << 11.0 << 0.0;
        QTest::newRow("11 wide, 0") << 0 << 11.0 << 0.0;
        QTest::newRow("6 wide, -24") << -24 << 6.0 << 0.0;
        QTest::newRow("no width") << 0 << 0.0 << 0.0;
        QTest::newRow("12 wide, +24") << 24 << 12.0 << 0.0;
    }
    void markerOffset()
    {
        QFETCH(int, balance);
        QFETCH(qreal, width);
        QFETCH(qreal, offset);
        QCOMPARE(SpaneCardModel::markerOffset(balance, width), offset);
    }

    void sheetSize_data()
    {
        QTest::addColumn<QRectF>("visible");
        QTest::addColumn<QSizeF>("size");
        QTest::newRow("a large screen") << QRectF(0, 25, 1920, 1055) << QSizeF(620, 560);
        QTest::newRow("a small screen") << QRectF(0, 0, 600, 500) << QSizeF(552, 428);
    }
    void sheetSize()
    {
        QFETCH(QRectF, visible);
        QFETCH(QSizeF, size);
        QCOMPARE(SpaneCardModel::sheetSize(visible), size);
    }

    // The card's two faces and the open sheet, drawn; the run is answered and stored through the sheet's controls.
    void renders_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("invitation, dark") << false << true << u"standard"_s << u"en"_s;
        QTest::newRow("balance, light") << true << false << u"standard"_s << u"en"_s;
        QTest::newRow("balance, German, larger, dark") << true << true << u"larger"_s << u"de"_s;
    }
    void renders()
    {
        QFETCH(bool, answered);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        DayFixture day;
        SpaneCardModel card(day.open());
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Home.Today
            Rectangle {
              required property SpaneCardModel card
              // Taps that reached what lies under the card, as the Today page's row under its open card.
              property int tapsUnder: 0
              width: 720
              height: 640
              color: Appearance.card
              TapHandler { onTapped: parent.tapsUnder += 1 }
              SpaneCard { x: 20; y: 20; width: 360; viewModel: card }
            })",
                                         {{u"card"_s, QVariant::fromValue(&card)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        auto *sheet = root->findChild<SpaneQuestionnaire *>(u"spaneQuestionnaire"_s);
        QVERIFY(sheet);
        const QString look = u"%1-%2-%3"_s.arg(dark ? u"dark"_s : u"light"_s, textSize, language);
        const auto click = [&](QQuickItem *item) { return CardViews::click(harness, item); };
        QQuickItem *content = harness.window()->contentItem();
        // The questionnaire's rows are in the window's tree only while it shows.
        const auto sheetShown = [content] {
            QQuickItem *row = QmlHarness::visualItem(content, u"spaneAnswer0"_s);
            return row && row->isVisible();
        };
        QVERIFY(click(QmlHarness::visualItem(content, u"spaneTake"_s)));
        QTRY_VERIFY(sheet->taking());
        QTRY_VERIFY(sheetShown());
        // The first item answered on screen; the rest through the model, as the same calls.
        root->setProperty("tapsUnder", 0);
        QVERIFY(click(QmlHarness::visualItem(QmlHarness::visualItem(content, u"spaneAnswer0"_s), u"segment3"_s)));
        QTRY_COMPARE(sheet->answers().constFirst(), 4);
        // A tap on the sheet's heading, between its controls, is the sheet's too.
        QVERIFY(click(QmlHarness::visualItem(content, u"spaneHeading"_s)));
        // The sheet keeps its taps: one reaching the row beneath would close the card and the sheet with it.
        QCOMPARE(root->property("tapsUnder").toInt(), 0);
        QVERIFY(sheet->taking());
        QVERIFY(!QmlHarness::visualItem(content, u"spaneSee"_s)->isEnabled());
        if (answered) {
            const QStringList items = card.items();
            for (int i = 1; i < items.size(); ++i)
                sheet->choose(items[i], i < 6 ? 4 : 2);
            QTRY_VERIFY(QmlHarness::visualItem(content, u"spaneSee"_s)->isEnabled());
        }
        // Each answer's pill settles on its segment before the picture.
        for (int i = 0; i < card.items().size(); ++i) {
            const int answer = sheet->answers().at(i);
            if (answer == 0)
                continue;
            QQuickItem *row = QmlHarness::visualItem(content, u"spaneAnswer%1"_s.arg(i));
            QQuickItem *pill = QmlHarness::visualItem(row, u"segmentPill"_s);
            QQuickItem *chosen = QmlHarness::visualItem(row, u"segment%1"_s.arg(answer - 1));
            QVERIFY(pill && chosen);
            QTRY_COMPARE(pill->width(), chosen->width());
            QTRY_COMPARE(pill->x(), chosen->mapToItem(row, QPointF()).x());
        }
        QVERIFY(!harness.snapshot(u"spane-sheet-%1-%2.png"_s.arg(answered).arg(look)).isNull());
        if (answered) {
            QVERIFY(click(QmlHarness::visualItem(content, u"spaneSee"_s)));
            QTRY_VERIFY(card.hasResult());
            QCOMPARE(card.balanceText(), u"+12"_s);
        } else {
            // Escape closes it storing nothing; opened again, it shows and starts empty, and Cancel closes it too.
            QTest::keyClick(harness.window(), Qt::Key_Escape);
            QTRY_VERIFY(!sheet->taking());
            QVERIFY(day.store->spane().isEmpty());
            QTRY_VERIFY(!sheetShown());
            QVERIFY(click(QmlHarness::visualItem(content, u"spaneTake"_s)));
            QTRY_VERIFY(sheetShown());
            QCOMPARE(sheet->answers(), QList<int>(12, 0));
            QVERIFY(click(QmlHarness::visualItem(content, u"spaneCancel"_s)));
            QTRY_VERIFY(!sheet->taking());
            QVERIFY(day.store->spane().isEmpty());
            QCOMPARE(root->property("tapsUnder").toInt(), 0);
        }
        QTRY_VERIFY(!sheetShown());
        if (answered) {
            QQuickItem *track = QmlHarness::visualItem(content, u"spaneTrack"_s);
            QQuickItem *marker = QmlHarness::visualItem(content, u"spaneMarker"_s);
            QVERIFY(track && marker);
            QCOMPARE(marker->x(), SpaneCardModel::markerOffset(12, track->width()));
        }
        QCOMPARE(QmlHarness::cutTexts(qobject_cast<QQuickItem *>(root)), QStringList());
        QVERIFY(!harness.snapshot(u"spane-card-%1-%2.png"_s.arg(answered).arg(look)).isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

QTEST_MAIN(TestSpaneCard)
#include "tst_spanecard.moc"
