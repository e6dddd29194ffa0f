/*
 * Checks the palette's colours in the dark and the light appearance, first through static
 * functions that take the appearance as an argument, then through a Theme object and through QML
 * drawn in harness windows. Table rows supply the expected numbers and compareColour judges them
 * within a small tolerance. The QML tests publish a local Theme with setShared before they load
 * their text and set the shared pointer back to null as their last step. An appearance belongs to
 * one window, while the application's palette is expected to stay dark whatever a window is given.
 */
#include "TestMain.h"
#include "Theme.h"

#include "Appearance.h"

#include "QmlHarness.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

// Qt Test runs the private slots in the order they are declared. Before a slot with a partner
// ending in _data it calls that partner to fill a table, then runs the slot once for each row.
class TstTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void paletteInEachAppearance_data();
    void paletteInEachAppearance();
    void line_data();
    void line();
    void isDark_data();
    void isDark();
    void theApplicationPaletteIsDark();
    void theAppearanceBelongsToTheWindowThatDraws();
    void panelFillFollowsTheCompositor_data();
    void panelFillFollowsTheCompositor();
};

// QVERIFY2 returns from the function it stands in, so a mismatch fails the test and leaves this
// helper, but the calling test goes on to its next line. One run can therefore report several
// wrong colours.
static void compareColour(const QColor &actual, double red, double green, double blue, double alpha)
{
    // Colours keep 16 bits per component.
    constexpr double close = 1e-4;
    // One step of a 16-bit component is 1/65535, about 0.000015, so rounding stays well inside the
    // limit. A colour cut to 8 bits would not pass: 0.83 would become 212/255, about 0.8314.
    QVERIFY2(qAbs(actual.redF() - red) < close && qAbs(actual.greenF() - green) < close &&
                 qAbs(actual.blueF() - blue) < close && qAbs(actual.alphaF() - alpha) < close,
             qPrintable(QStringLiteral("got (%1, %2, %3, %4), expected (%5, %6, %7, %8)")
                            .arg(actual.redF())
                            .arg(actual.greenF())
                            .arg(actual.blueF())
                            .arg(actual.alphaF())
                            .arg(red)
                            .arg(green)
                            .arg(blue)
                            .arg(alpha)));
}

void TstTheme::paletteInEachAppearance_data()
{
    QTest::addColumn<Theme::Colour>("member");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");

    using C = Theme::Colour;
    // One palette member with its dark red, green and blue first and its light ones after them;
    // the loop below splits it into two test rows.
    struct Row
    {
        const char *name;
        C member;
        double dr, dg, db, lr, lg, lb;
    };
    // A member marked as fixed repeats its dark numbers in the light columns, which makes the test
    // demand that it ignores the appearance. Brass keeps 0.83, 0.69, 0.22 in the light, where gold
    // changes to 0.60, 0.45, 0.09.
    const Row rows[] = {
        {"gold", C::Gold, 0.83, 0.69, 0.22, 0.60, 0.45, 0.09},
        {"goldSoft", C::GoldSoft, 0.95, 0.84, 0.52, 0.52, 0.38, 0.06},
        {"ink", C::Ink, 0.035, 0.035, 0.06, 0.965, 0.945, 0.905},
        {"card", C::Card, 0.11, 0.11, 0.15, 1.0, 0.995, 0.98},
        {"cardDeep", C::CardDeep, 0.07, 0.07, 0.10, 0.985, 0.97, 0.94},
        {"brass (fixed: gold's dark values)", C::Brass, 0.83, 0.69, 0.22, 0.83, 0.69, 0.22},
        {"brassSoft (fixed)", C::BrassSoft, 0.95, 0.84, 0.52, 0.95, 0.84, 0.52},
        {"violet (fixed)", C::Violet, 0.36, 0.27, 0.62, 0.36, 0.27, 0.62},
        {"dusa (fixed)", C::Dusa, 0.93, 0.56, 0.30, 0.93, 0.56, 0.30},
        {"orlin (fixed)", C::Orlin, 0.42, 0.62, 0.95, 0.42, 0.62, 0.95},
    };
    for (const Row &row : rows) {
        // addRow fills in the name as printf does, giving "gold dark" and "gold light", so a
        // failure names both the member and the appearance.
        QTest::addRow("%s dark", row.name) << row.member << true << row.dr << row.dg << row.db;
        QTest::addRow("%s light", row.name) << row.member << false << row.lr << row.lg << row.lb;
    }
}

void TstTheme::paletteInEachAppearance()
{
    QFETCH(Theme::Colour, member);
    QFETCH(bool, dark);
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    // The table has no alpha column because every member in it is expected to be fully opaque.
    compareColour(Theme::colour(member, dark), red, green, blue, 1.0);
}

void TstTheme::line_data()
{
    QTest::addColumn<double>("alpha");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<double>("red");
    QTest::addColumn<double>("green");
    QTest::addColumn<double>("blue");
    QTest::addColumn<double>("opacity");

    // The dark rows keep the opacity they ask for, while the light ones fit a factor of 0.9: 0.5
    // gives 0.45, and 1.2 would give 1.08, which must stop at 1. At zero the colour components are
    // still checked, not just the alpha.
    QTest::newRow("dark 0.5: white at 0.5") << 0.5 << true << 1.0 << 1.0 << 1.0 << 0.5;
    QTest::newRow("light 0.5: brown at 0.45") << 0.5 << false << 0.16 << 0.12 << 0.06 << 0.45;
    QTest::newRow("light 1.2: opacity clamped to 1") << 1.2 << false << 0.16 << 0.12 << 0.06 << 1.0;
    QTest::newRow("dark 0: transparent") << 0.0 << true << 1.0 << 1.0 << 1.0 << 0.0;
    QTest::newRow("light 0: transparent") << 0.0 << false << 0.16 << 0.12 << 0.06 << 0.0;
}

void TstTheme::line()
{
    QFETCH(double, alpha);
    QFETCH(bool, dark);
    QFETCH(double, red);
    QFETCH(double, green);
    QFETCH(double, blue);
    QFETCH(double, opacity);
    compareColour(Theme::line(alpha, dark), red, green, blue, opacity);
}

void TstTheme::isDark_data()
{
    QTest::addColumn<QVariant>("colorScheme");
    QTest::addColumn<bool>("dark");

    // Only the number 1 means dark. Every other input here, whether another number, an invalid
    // QVariant or a text that reads "dark", has to fall back to light.
    QTest::newRow("prefers dark") << QVariant(1u) << true;
    QTest::newRow("prefers light") << QVariant(2u) << false;
    QTest::newRow("no preference") << QVariant(0u) << false;
    QTest::newRow("unknown value") << QVariant(7u) << false;
    QTest::newRow("no answer") << QVariant() << false;
    QTest::newRow("not a number") << QVariant(QStringLiteral("dark")) << false;
}

void TstTheme::isDark()
{
    QFETCH(QVariant, colorScheme);
    QFETCH(bool, dark);
    QCOMPARE(Theme::isDark(colorScheme), dark);
}

void TstTheme::theApplicationPaletteIsDark()
{
    // A Theme built with a null argument must start out dark, so its getters are held against the
    // dark columns of the palette table.
    Theme theme(nullptr);
    QVERIFY(theme.dark());
    compareColour(theme.gold(), 0.83, 0.69, 0.22, 1.0);
    compareColour(theme.card(), 0.11, 0.11, 0.15, 1.0);
    compareColour(theme.brass(), 0.83, 0.69, 0.22, 1.0);
}

namespace {
// A swatch drawn with the palette of its window, beside one drawn with the application's.
const QByteArray swatches = R"(
    import QtQuick
    import VellmoraQuibra.Design
    Item {
        width: 80; height: 40
        Rectangle {
            objectName: "windowSwatch"
            width: 40; height: 40
            color: Appearance.gold
            border.color: Theme.line(0.5, Appearance.dark)
            property bool dark: Appearance.dark
        }
        Rectangle {
            objectName: "applicationSwatch"
            x: 40; width: 40; height: 40
            color: Theme.gold
            border.color: Theme.line(0.5)
        }
    })";

QColor fill(QQuickItem *item)
{
    return item->property("color").value<QColor>();
}

// A Rectangle's border is a grouped property: reading it yields a QObject, and the colour is a
// property of that object, hence the two steps.
QColor border(QQuickItem *item)
{
    return item->property("border").value<QObject *>()->property("color").value<QColor>();
}
} // namespace

void TstTheme::theAppearanceBelongsToTheWindowThatDraws()
{
    Theme theme(nullptr);
    Theme::setShared(&theme);
    QmlHarness home;
    QmlHarness panel;
    QVERIFY2(home.loadText(swatches), qPrintable(home.warningText()));
    QVERIFY2(panel.loadText(swatches), qPrintable(panel.warningText()));
    QQuickItem *homeSwatch = home.item(QStringLiteral("windowSwatch"));
    QQuickItem *panelSwatch = panel.item(QStringLiteral("windowSwatch"));
    // Both windows start dark without setDark having been called, which gives the later checks a
    // known state to change from.
    QVERIFY(Appearance::isDark(home.window()));
    compareColour(fill(homeSwatch), 0.83, 0.69, 0.22, 1.0);
    compareColour(border(homeSwatch), 1.0, 1.0, 1.0, 0.5);

    // Only the window given the light appearance draws light; the other window and the application's
    // palette stay dark.
    Appearance::setDark(*home.window(), false);
    QVERIFY(!Appearance::isDark(home.window()));
    // No event loop runs between setDark and these reads, so the QML bindings must already have
    // followed the change when setDark returns.
    QCOMPARE(homeSwatch->property("dark").toBool(), false);
    compareColour(fill(homeSwatch), 0.60, 0.45, 0.09, 1.0);
    compareColour(border(homeSwatch), 0.16, 0.12, 0.06, 0.45);
    QCOMPARE(panelSwatch->property("dark").toBool(), true);
    compareColour(fill(panelSwatch), 0.83, 0.69, 0.22, 1.0);
    for (QmlHarness *harness : {&home, &panel}) {
        QQuickItem *application = harness->item(QStringLiteral("applicationSwatch"));
        compareColour(fill(application), 0.83, 0.69, 0.22, 1.0);
        compareColour(border(application), 1.0, 1.0, 1.0, 0.5);
    }

    // An item moved into the other window takes that window's appearance.
    panelSwatch->setParentItem(home.item(QStringLiteral("windowSwatch"))->parentItem());
    // Home is still light here, so the swatch goes from dark to light through the move alone. Its
    // own window was never given another appearance.
    QCOMPARE(panelSwatch->property("dark").toBool(), false);
    compareColour(fill(panelSwatch), 0.60, 0.45, 0.09, 1.0);

    // Going back to dark shows that the bindings follow a change in both directions, not just the
    // first one.
    Appearance::setDark(*home.window(), true);
    QCOMPARE(homeSwatch->property("dark").toBool(), true);
    compareColour(fill(homeSwatch), 0.83, 0.69, 0.22, 1.0);
    VERIFY_NO_QML_WARNINGS(home);
    VERIFY_NO_QML_WARNINGS(panel);
    Theme::setShared(nullptr);
}

void TstTheme::panelFillFollowsTheCompositor_data()
{
    QTest::addColumn<bool>("opaque");
    QTest::addColumn<QColor>("fill");
    // With a compositor the fill lets a tenth of what lies behind show through. Without one it
    // must be opaque, and it then has the same numbers as the dark cardDeep, 0.07, 0.07, 0.10.
    QTest::newRow("with a compositor") << false << QColor::fromRgbF(0.08f, 0.08f, 0.11f, 0.9f);
    QTest::newRow("without a compositor") << true << QColor::fromRgbF(0.07f, 0.07f, 0.10f, 1.0f);
}

void TstTheme::panelFillFollowsTheCompositor()
{
    QFETCH(bool, opaque);
    QFETCH(QColor, fill);
    Theme theme(nullptr);
    Theme::setShared(&theme);
    QmlHarness harness;
    // The raw string ends just after the opening bracket of panelFill, since the next bracket and
    // quote close the literal. The argument and the closing bracket are appended, so an opaque row
    // ends in "Theme.panelFill(true) }".
    QObject *root = harness.loadText(QByteArray(R"(
        import QtQuick
        import VellmoraQuibra.Design
        Rectangle { width: 40; height: 40; color: Theme.panelFill()") +
                                     (opaque ? "true" : "false") + ") }");
    QVERIFY2(root, qPrintable(harness.warningText()));
    const QColor drawn = root->property("color").value<QColor>();
    compareColour(drawn, fill.redF(), fill.greenF(), fill.blueF(), fill.alphaF());
    // The C++ call and the colour that came back through QML must be equal, without the tolerance
    // used above.
    QCOMPARE(Theme::panelFill(opaque), drawn);
    VERIFY_NO_QML_WARNINGS(harness);
    Theme::setShared(nullptr);
}

VQ_TEST_MAIN(TstTheme)
#include "tst_theme.moc"
