/*
 * Checks the essence card's model against ledgers written straight into the stored defaults, then
 * draws the card from the same data. storeLedger() writes the balances and perhaps one recent
 * earning and opens the day; the tests then build an EssenceCardModel on the day's ledger and read
 * its scale, shares, values and latest line. One test earns while the card exists, to prove that
 * it follows the ledger. The last one loads the card in QML and compares bar width, line count and
 * truncation with the model and the label.
 */
#include "EssenceCardModel.h"
#include "TestMain.h"

#include "../../day/DayFixture.h"
#include "ViewSetting.h"

#include "Appearance.h"
#include "QmlHarness.h"
#include "Typography.h"

#include <QJsonArray>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// The zero defaults let a test pass {} when only the recent earning matters.
struct Balances
{
    double dusa = 0;
    double orlin = 0;
    double zovoz = 0;
};

// A ledger that reads these balances and, when a label is given, one recent earning.
void storeLedger(DayFixture &day, Balances balances, const QString &label = {}, double gained = 0)
{
    day.defaults.setReal(u"essenceDusa"_s, balances.dusa);
    day.defaults.setReal(u"essenceOrlin"_s, balances.orlin);
    day.defaults.setReal(u"essenceZovoz"_s, balances.zovoz);
    // Without a label no recent list is stored at all, and a given gain is then ignored.
    if (!label.isEmpty()) {
        EssenceEvent event;
        event.id = u"7D1C0D0E-6A4B-4C38-9E55-3F2F5E8A1B20"_s;
        event.kind = EssenceKind::deepReflection;
        event.label = label;
        // The time comes from the fixture's clock, so the earning is dated at the fixture's
        // present and not at the machine's.
        event.at = day.clock.now();
        event.gained = gained;
        day.storeJson(u"essenceRecent"_s, QJsonArray{event.toJson()});
    }
    // The day is opened after all values are written, and the tests use day.essence only after
    // this call.
    day.open();
}

// Collects the shares in the order in which the model lists its pillars, so an expected list
// checks the order as well.
QList<double> shares(const EssenceCardModel &card)
{
    QList<double> found;
    for (const QVariant &pillar : card.pillars())
        found.append(pillar.toMap().value(u"share"_s).toDouble());
    return found;
}

// The values are the display texts, already cut to whole numbers by the model, which is why they
// are compared as strings.
QStringList values(const EssenceCardModel &card)
{
    QStringList found;
    for (const QVariant &pillar : card.pillars())
        found.append(pillar.toMap().value(u"value"_s).toString());
    return found;
}

} // namespace

// Each test makes its own DayFixture and declares it before the card, so the ledger the card
// refers to outlives it.
class TestEssenceCard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The pictures in the app's own faces.
    void initTestCase() { Typography::registerFonts(); }

    // The bars share the largest balance as their scale, never below 10, so none outgrows its track.
    void pillarScale_data()
    {
        QTest::addColumn<double>("dusa");
        QTest::addColumn<double>("orlin");
        QTest::addColumn<double>("zovoz");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QList<double>>("shares");
        QTest::addColumn<QStringList>("values");
        // The floor of 10 gives a new user a scale to divide by: 0 / 10 is 0, where the largest
        // balance alone would mean dividing by zero.
        QTest::newRow("a new user") << 0.0 << 0.0 << 0.0 << 10.0 << QList<double>{0, 0, 0}
                                    << QStringList{u"0"_s, u"0"_s, u"0"_s};
        // The floor still applies here: the largest balance is 4, the scale stays 10, and the bars
        // get 0.4, 0.2 and 0.1.
        QTest::newRow("all below ten") << 4.0 << 2.0 << 1.0 << 10.0 << QList<double>{0.4, 0.2, 0.1}
                                       << QStringList{u"4"_s, u"2"_s, u"1"_s};
        // Above ten the largest balance takes over as the scale: 10 / 40 is 0.25 and 5 / 40 is
        // 0.125.
        QTest::newRow("dusa the largest")
            << 40.0 << 10.0 << 5.0 << 40.0 << QList<double>{1, 0.25, 0.125} << QStringList{u"40"_s, u"10"_s, u"5"_s};
        // The shares use the exact balances while the texts are cut: 50.5 shows as "50" and 12.9
        // as "12", yet the first share is 12.9 / 50.5.
        QTest::newRow("revivovud the largest, values cut")
            << 12.9 << 3.2 << 50.5 << 50.5 << QList<double>{12.9 / 50.5, 3.2 / 50.5, 1}
            << QStringList{u"12"_s, u"3"_s, u"50"_s};
    }
    void pillarScale()
    {
        QFETCH(double, dusa);
        QFETCH(double, orlin);
        QFETCH(double, zovoz);
        QFETCH(double, scale);
        QFETCH(QList<double>, shares);
        QFETCH(QStringList, values);
        DayFixture day;
        storeLedger(day, {dusa, orlin, zovoz});
        EssenceCardModel card(*day.essence);
        QCOMPARE(card.maxPillar(), scale);
        // The leading :: is needed because the fetched variables have the same names as the helper
        // functions and hide them in this scope.
        QCOMPARE(::shares(card), shares);
        QCOMPARE(::values(card), values);
        QStringList labels;
        for (const QVariant &pillar : card.pillars())
            labels.append(pillar.toMap().value(u"label"_s).toString());
        // The outer parentheses keep the commas of the braced list from being read as separate
        // macro arguments.
        QCOMPARE(labels, (QStringList{u"Dusa · Action"_s, u"Orlin · Awareness"_s, u"Revivovud"_s}));
    }

    // A day opened with nothing stored: three equal balances of zero count as fully balanced, and
    // the hint takes the place of the latest earning.
    void newUser()
    {
        DayFixture day;
        day.open();
        EssenceCardModel card(*day.essence);
        QCOMPARE(card.total(), 0);
        QCOMPARE(card.balanceText(), u"100% balanced"_s);
        QCOMPARE(card.latest(),
                 u"Earn by asking, choosing redirects, checking in, finishing tasks and keeping locks."_s);
    }

    // The newest earning cut toward zero to a whole number.
    void latest_data()
    {
        QTest::addColumn<double>("gained");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("line");
        QTest::newRow("12.9") << 12.9 << u"Ridid check-in"_s << u"+12 · Ridid check-in"_s;
        // A gain that is cut to zero is still shown, as "+0", and does not fall back to the hint.
        QTest::newRow("below one") << 0.75 << u"Asked"_s << u"+0 · Asked"_s;
        QTest::newRow("whole") << 5.0 << u"Kept a lock"_s << u"+5 · Kept a lock"_s;
    }
    void latest()
    {
        QFETCH(double, gained);
        QFETCH(QString, label);
        QFETCH(QString, line);
        DayFixture day;
        // The balances stay zero, so the line can only come from the stored event: 12.9 with its
        // label gives "+12" and the label.
        storeLedger(day, {}, label, gained);
        EssenceCardModel card(*day.essence);
        QCOMPARE(card.latest(), line);
    }

    // An earning changes the card at once.
    void followsTheLedger()
    {
        DayFixture day;
        day.open();
        EssenceCardModel card(*day.essence);
        QSignalSpy changed(&card, &EssenceCardModel::changed);
        // The card already exists when the earning is made, and the checks follow without running
        // the event loop, so the model has to update and signal within this call. The amount is
        // not fixed here; only its plus sign and the label are checked.
        day.essence->earn(EssenceKind::deepReflection, u"Took the SPANE reflection"_s);
        QVERIFY(!changed.isEmpty());
        QCOMPARE(card.total(), day.essence->total());
        QVERIFY(card.total() > 0);
        QVERIFY(card.latest().startsWith(u"+"_s));
        QVERIFY(card.latest().endsWith(u" · Took the SPANE reflection"_s));
    }

    // The empty label selects the hint, the short one a line that fits, and the long one a line
    // that must be cut, drawn in German at the larger size to make the space tighter.
    void renders_data()
    {
        QTest::addColumn<double>("dusa");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("dark");
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<QString>("language");
        QTest::newRow("new, dark") << 0.0 << QString() << true << u"standard"_s << u"en"_s;
        QTest::newRow("earned, light") << 34.6 << u"Ridid check-in"_s << false << u"standard"_s << u"en"_s;
        QTest::newRow("a long label, German, larger, dark")
            << 34.6 << u"Kept the lock through the whole of a long and difficult afternoon"_s << true << u"larger"_s
            << u"de"_s;
    }
    void renders()
    {
        QFETCH(double, dusa);
        QFETCH(QString, label);
        QFETCH(bool, dark);
        QFETCH(QString, textSize);
        QFETCH(QString, language);
        ViewSetting setting(textSize, language);
        DayFixture day;
        // With a first balance of 0 the scale is 12.2 and the first bar is empty; with 34.6 it is
        // the largest and fills its whole track.
        storeLedger(day, {dusa, 12.2, 4}, label, 12.9);
        EssenceCardModel card(*day.essence);
        QmlHarness harness;
        QObject *root = harness.loadText(R"(
            import QtQuick
            import VellmoraQuibra.Design
            import VellmoraQuibra.Home.Today
            Rectangle {
              required property EssenceCardModel card
              width: 360
              height: 360
              color: Appearance.card
              EssenceCard { x: 20; y: 20; width: 320; viewModel: card }
            })",
                                         {{u"card"_s, QVariant::fromValue(&card)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Appearance::setDark(*harness.window(), dark);
        QTRY_VERIFY(harness.window()->isExposed());
        QQuickItem *content = harness.window()->contentItem();
        // The first bar fills its share of the track.
        QQuickItem *fill = QmlHarness::visualItem(QmlHarness::visualItem(content, u"pillar0"_s), u"pillarFill"_s);
        QVERIFY(fill);
        // The expected width is computed from the track's laid-out width, so the check does not
        // depend on the card's size.
        QCOMPARE(fill->width(),
                 fill->parentItem()->width() * card.pillars().constFirst().toMap()[u"share"_s].toDouble());
        // The earning stays on one line, cut at its end when it is long; the hint wraps whole.
        QQuickItem *latest = QmlHarness::visualItem(content, u"essenceLatest"_s);
        // This works both ways: an earning must take exactly one line, and the hint must take more
        // than one.
        QCOMPARE(latest->property("lineCount").toInt() == 1, !label.isEmpty());
        // The limit of 40 only separates the test labels: the short one has 14 characters and the
        // long one 65.
        QCOMPARE(latest->property("truncated").toBool(), label.size() > 40);
        // The list must be empty in the long row too, although its earning line is truncated
        // there.
        QCOMPARE(QmlHarness::cutTexts(qobject_cast<QQuickItem *>(root)), QStringList());
        // The number is filled in first and the three texts together after it: 34.6 in light gives
        // "essence-card-34-light-standard-en.png".
        QVERIFY(!harness
                     .snapshot(u"essence-card-%1-%2-%3-%4.png"_s.arg(int(dusa)).arg(dark ? u"dark"_s : u"light"_s,
                                                                                    textSize, language))
                     .isNull());
        VERIFY_NO_QML_WARNINGS(harness);
    }
};

VQ_TEST_MAIN(TestEssenceCard)
#include "tst_essencecard.moc"
