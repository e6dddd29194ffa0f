/*
 * Checks that what is entered in the alive and gratitude cards reaches today's record, first
 * through the card models and then through keys typed into the real fields. An edit hands over the
 * whole text of a field, not the change, and the store is read back afterwards. The alive line is
 * optional in the record, so untouched and cleared are different results, while the gratitude
 * lines are a list of three strings from the start. The models work on the store that the day
 * fixture opens, so the fixture is declared before them and outlives them.
 */
#include "AliveCardModel.h"
#include "GratitudeCardModel.h"
#include "TestMain.h"

#include "../../day/DayFixture.h"
#include "CardViews.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Edits of the gratitude lines: (row, the field's whole text).
using Edits = QList<QPair<int, QString>>;

} // namespace

// The alive and gratitude cards: lines of today's record written at every keystroke.
class TestLineCards : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The field's texts in order, each handed to the alive card as the user edits.
    void alive_data()
    {
        // An empty text has two outcomes, depending on what is stored. With no line yet it leaves
        // the line absent, so a field that reports its empty text on loading writes nothing; after
        // "S" has been stored it replaces it with an empty string.
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::newRow("untouched") << QStringList{} << std::optional<QString>();
        QTest::newRow("the field's empty echo") << QStringList{u""_s} << std::optional<QString>();
        QTest::newRow("typed") << QStringList{u"S"_s, u"Sw"_s, u"Swim"_s} << std::optional<QString>(u"Swim"_s);
        QTest::newRow("typed and cleared") << QStringList{u"S"_s, u""_s} << std::optional<QString>(u""_s);
        QTest::newRow("lines kept as typed") << QStringList{u" a\nb "_s} << std::optional<QString>(u" a\nb "_s);
    }
    void alive()
    {
        QFETCH(QStringList, edits);
        QFETCH(std::optional<QString>, stored);
        DayFixture day;
        AliveCardModel card(day.open());
        for (const QString &text : edits)
            card.edit(text);
        // The optional tells absent from empty, which text() on the next line does not: both read
        // as an empty string there.
        QCOMPARE(day.store->today().alive, stored);
        QCOMPARE(card.text(), stored.value_or(QString()));
    }

    // A line keeps its place whatever the others hold: clearing the middle one gives "a", "", "c",
    // not a shorter list. Rows 3 and -1 lie outside the list, and edits to them are ignored.
    void gratitude_data()
    {
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("new day") << Edits{} << QStringList{u""_s, u""_s, u""_s};
        QTest::newRow("typed into the second")
            << Edits{{1, u"t"_s}, {1, u"te"_s}, {1, u"tea"_s}} << QStringList{u""_s, u"tea"_s, u""_s};
        QTest::newRow("all three, one cleared")
            << Edits{{0, u"a"_s}, {1, u"b"_s}, {2, u"c"_s}, {1, u""_s}} << QStringList{u"a"_s, u""_s, u"c"_s};
        QTest::newRow("no such line") << Edits{{3, u"x"_s}, {-1, u"x"_s}} << QStringList{u""_s, u""_s, u""_s};
    }
    void gratitude()
    {
        QFETCH(Edits, edits);
        QFETCH(QStringList, lines);
        DayFixture day;
        GratitudeCardModel card(day.open());
        for (const auto &[index, text] : edits)
            card.edit(index, text);
        QCOMPARE(card.lines(), lines);
        // The record holds the same three lines as the card, blank ones included, even when
        // nothing was edited.
        QCOMPARE(day.store->today().gratitude, lines);
        QCOMPARE(card.numbers(), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    }

    // Lines written yesterday do not show today.
    void newDayShowsBlankLines()
    {
        DayFixture day;
        TodayStore &store = day.open();
        AliveCardModel alive(store);
        GratitudeCardModel gratitude(store);
        alive.edit(u"Swim"_s);
        gratitude.edit(0, u"tea"_s);
        // Both models stay alive across the change of day, so they have to follow the clock rather
        // than keep the texts they were given.
        day.clock.advance(std::chrono::hours(24));
        QCOMPARE(alive.text(), QString());
        QVERIFY(!store.today().alive);
        QCOMPARE(gratitude.lines(), (QStringList{u""_s, u""_s, u""_s}));
        QCOMPARE(store.yesterday()->alive, std::optional<QString>(u"Swim"_s));
    }

    // The looks shared by the card tests fill the dark, textSize and language columns fetched
    // below.
    void renders_data() { CardViews::addLooks(); }
    void renders()
    {
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        DayFixture day;
        TodayStore &store = day.open();
        AliveCardModel alive(store);
        GratitudeCardModel gratitude(store);
        // Set before the view is loaded, so the card also has to show a line that was not typed
        // into it.
        gratitude.edit(1, u"A slow breakfast with the window open"_s);
        QmlHarness harness;
        QObject *root = harness.loadText(
            R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Home.Today
            Rectangle {
              required property AliveCardModel alive
              required property GratitudeCardModel gratitude
              width: 860
              height: 400
              color: Appearance.card
              Row {
                x: 20
                y: 20
                spacing: 20
                AliveCard { width: 400; viewModel: alive }
                GratitudeCard { width: 400; viewModel: gratitude }
              }
            })",
            {{u"alive"_s, QVariant::fromValue(&alive)}, {u"gratitude"_s, QVariant::fromValue(&gratitude)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *aliveField = CardViews::find(harness, u"aliveCard"_s, u"aliveField"_s);
        QVERIFY(CardViews::find(harness, u"aliveCard"_s, u"alivePlaceholder"_s)->isVisible());
        QQuickItem *scroller = CardViews::find(harness, u"aliveCard"_s, u"aliveScroller"_s);
        // Measured while the field is empty, as the base for the growth check after typing.
        const qreal oneLine = scroller->height();
        // Typed, the line lands in today's record key by key and the field grows, up to three lines.
        const QString line = u"Swim in the lake before work, call Mara about the weekend and cook something new for "
                             u"dinner with the radio on, then sit outside until the stars come out"_s;
        QVERIFY(CardViews::type(harness, aliveField, line));
        QTRY_COMPARE(store.today().alive, std::optional<QString>(line));
        QVERIFY(!CardViews::find(harness, u"aliveCard"_s, u"alivePlaceholder"_s)->isVisible());
        // More than three lines of text: the field stops at three and scrolls to the line being typed.
        QTRY_VERIFY(scroller->height() > oneLine);
        // The height stops at three lines plus a fixed 24: a line height of 20 would give 84.
        QCOMPARE(scroller->height(), 3 * scroller->property("lineHeight").toReal() + 24);
        // The bottom edge of the visible part meets the end of the text, so the last line is in
        // view.
        QTRY_COMPARE(scroller->property("contentY").toReal() + scroller->height(),
                     scroller->property("contentHeight").toReal());
        // Fields are numbered from 0, so gratitudeField2 is the third line and lands at index 2 of
        // the record.
        QVERIFY(
            CardViews::type(harness, CardViews::find(harness, u"gratitudeCard"_s, u"gratitudeField2"_s), u"Rain"_s));
        QTRY_COMPARE(store.today().gratitude.at(2), u"Rain"_s);
        // Each line's field is as tall as its text, so what was typed shows.
        for (int row = 0; row < 3; ++row) {
            QQuickItem *each = CardViews::find(harness, u"gratitudeCard"_s, u"gratitudeField%1"_s.arg(row));
            QVERIFY(each->height() >= each->property("contentHeight").toReal());
        }
        QCOMPARE(QmlHarness::cutTexts(qobject_cast<QQuickItem *>(root)), QStringList());
        QVERIFY(!harness.snapshot(CardViews::pictureName(u"linecards"_s, dark, textSize, language)).isNull());
        // Cleared on screen, the alive line is stored empty, not absent.
        aliveField->forceActiveFocus();
        // The gratitude field had the focus, so it is moved back first; then the whole text is
        // selected and deleted in one go.
        QTest::keyClick(harness.window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(harness.window(), Qt::Key_Backspace);
        QTRY_COMPARE(store.today().alive, std::optional<QString>(u""_s));
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestLineCards)
#include "tst_linecards.moc"
