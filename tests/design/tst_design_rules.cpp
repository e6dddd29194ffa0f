/*
 * Pins the numbers and state choices of the drawing helpers, mostly by calling static functions
 * and comparing the results with literals, with no window shown. Qt Test runs the private slots in
 * declaration order; a slot with a twin ending in _data runs once per row of the table that twin
 * fills, fetching the columns by name. The cases about stored settings put a MemoryDefaults behind
 * the object, write keys into it and watch the change signal. The scene catalogue and the figure
 * pictures are static hooks shared by the whole process, so the slots that install them clear them
 * again at their end.
 */
#include "BackdropPainter.h"
#include "ButtonLook.h"
#include "Calm.h"
#include "ChosenFigure.h"
#include "FieldLook.h"
#include "LoopTiming.h"
#include "MarkShape.h"
#include "PathTrim.h"
#include "PillLook.h"
#include "RimSweepView.h"
#include "RoundPicture.h"
#include "SceneSetting.h"
#include "StarField.h"
#include "TestMain.h"
#include "Theme.h"

#include "MemoryDefaults.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

// The rules behind the design system's components: star field, scenes, the maker's mark, path
// trimming, button states, calm rows, input controls and loop keyframes.
class TstDesignRules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test finds the slots through the meta-object. A _data slot is not a test of its own: it
    // is matched to its test by name, so the two must be renamed together.
    void starFieldIsTheFixedSequence();
    void starFieldStretchesWithoutScalingStars();
    void starColours();
    void sceneFallsBackToStarfield();
    void backdropColours_data();
    void backdropColours();
    void sceneSettingFollowsTheStoredName();
    void sceneSettingReachesTheViewsOfItsEngine();
    void markGeometry();
    void markSizes_data();
    void markSizes();
    void pathTrim_data();
    void pathTrim();
    void trimAcrossSubpaths();
    void buttonStates_data();
    void buttonStates();
    void buttonSizes_data();
    void buttonSizes();
    void buttonDetails();
    void pillStates_data();
    void pillStates();
    void rowRules();
    void eyebrowAndOrb();
    void faceRules();
    void selectedSegment_data();
    void selectedSegment();
    void segmentOptions();
    void fieldPickerAndMic();
    void rimGeometry_data();
    void rimGeometry();
    void loopTracks_data();
    void loopTracks();
    void loopPoses();
    void loopTimingFromView();
};

// Ties the star list to the generator's raw draws. The first two draws, scaled by width and
// height, must come back as the position of the first star, so changing the seed, the arithmetic
// or the order of draws fails here.
void TstDesignRules::starFieldIsTheFixedSequence()
{
    StarField generator;
    QCOMPARE(generator.next(), 0.5382437421940267);
    QCOMPARE(generator.next(), 0.8258891757577658);

    const QList<Star> stars = StarField::stars(QSizeF(1000, 500));
    QCOMPARE(stars.size(), 160);
    // Four draws per star, the state carried from star to star.
    QVERIFY(qAbs(stars[0].at.x() - 538.2437421940267) < 1e-9);
    // The second draw times the height: 0.8258891757577658 × 500 = 412.9445878788829. The x above
    // is the first draw times 1000.
    QVERIFY(qAbs(stars[0].at.y() - 412.9445878788829) < 1e-9);
    QCOMPARE(stars[0].diameter, 0.7);
    QVERIFY(qAbs(stars[0].strength - 0.21895120809786023) < 1e-12);
    // A generator restarted for the second star would give 538.24 again instead of 387.52.
    QVERIFY(qAbs(stars[1].at.x() - 387.5185754150152) < 1e-9);
    QVERIFY(qAbs(stars[1].strength - 0.41905155060812826) < 1e-12);
    // A second call must start from the same seed; a generator kept between calls would continue
    // the sequence and give other stars.
    QCOMPARE(StarField::stars(QSizeF(1000, 500)), stars);

    int large = 0;
    for (const Star &star : stars) {
        QVERIFY(star.diameter == 0.7 || star.diameter == 1.4);
        // The strength range is half open: 0.15 can occur, 0.6 cannot.
        QVERIFY(star.strength >= 0.15 && star.strength < 0.6);
        large += star.diameter == 1.4;
    }
    // Both diameters must occur, with the larger one on fewer than a quarter of the 160 stars.
    QVERIFY(large > 0 && large < 40);
}

// Shows that positions are fractions of the area while diameters are absolute. From 400 × 300 to
// 800 × 900, x doubles and y triples, each axis on its own, and the dots keep their size.
void TstDesignRules::starFieldStretchesWithoutScalingStars()
{
    const QList<Star> small = StarField::stars(QSizeF(400, 300));
    const QList<Star> wide = StarField::stars(QSizeF(800, 900));
    for (qsizetype i = 0; i < small.size(); ++i) {
        QVERIFY(qAbs(wide[i].at.x() - 2 * small[i].at.x()) < 1e-9);
        QVERIFY(qAbs(wide[i].at.y() - 3 * small[i].at.y()) < 1e-9);
        QCOMPARE(wide[i].diameter, small[i].diameter);
    }
}

void TstDesignRules::starColours()
{
    // With the flag false the star is white and its strength becomes the alpha unchanged.
    QCOMPARE(StarField::colour(0.4, false), QColor::fromRgbF(1, 1, 1, 0.4f));
    const QColor light = StarField::colour(0.4, true);
    // rgb() leaves the alpha out, so the hue is compared here and the alpha on its own below.
    QCOMPARE(light.rgb(), QColor::fromRgbF(0.6f, 0.45f, 0.1f).rgb());
    // Strength 0.4 ends as alpha 0.14, that is 0.35 of it. The tolerance covers the rounding in
    // QColor's integer channels.
    QVERIFY(qAbs(light.alphaF() - 0.14) < 0.005);
}

// Checks the lookup in two stages: first with no catalogue installed, then with one that knows a
// single name. Whatever the catalogue does not know ends as the starfield, so a caller gets a
// drawable scene for these names too.
void TstDesignRules::sceneFallsBackToStarfield()
{
    const BackdropScene starfield = SceneSetting::starfield();
    QCOMPARE(starfield.top, QColor::fromRgbF(0.05f, 0.05f, 0.09f));
    QCOMPARE(starfield.glowA, Theme::colour(Theme::Colour::Gold, true));
    // This needs the catalogue to be unset on entry, or "dawn" might be found already.
    QCOMPARE(SceneSetting::sceneFor(QStringLiteral("dawn")), starfield);

    const BackdropScene dawn{QColor::fromRgbF(0.14f, 0.09f, 0.06f), QColor::fromRgbF(1, 0.6f, 0.3f),
                             QColor::fromRgbF(0.9f, 0.55f, 0.2f)};
    // The catalogue is a function from the raw name to an optional scene. Returning nullopt means
    // "not mine" and makes sceneFor fall back.
    SceneSetting::setCatalogue([&](const QString &raw) -> std::optional<BackdropScene> {
        if (raw == QLatin1String("dawn"))
            return dawn;
        return std::nullopt;
    });
    QCOMPARE(SceneSetting::sceneFor(QStringLiteral("dawn")), dawn);
    // Names are matched with their case: "Dawn" reaches the lookup as written and is not found.
    QCOMPARE(SceneSetting::sceneFor(QStringLiteral("Dawn")), starfield);
    QCOMPARE(SceneSetting::sceneFor(QString()), starfield);
    // The catalogue is static and the lambda refers to the local dawn. Left installed, it would be
    // called by later lookups after dawn is gone.
    SceneSetting::setCatalogue({});
}

// One row for each appearance. The expected glows are theme colours with their own alpha: 0.18 and
// 0.2 in the dark, 0.12 and 0.07 in the light.
void TstDesignRules::backdropColours_data()
{
    QTest::addColumn<bool>("light");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("glowA");
    QTest::addColumn<QColor>("glowB");
    // The second argument of Theme::colour is true for the dark appearance, the opposite sense of
    // the "light" column.
    QColor gold = Theme::colour(Theme::Colour::Gold, true);
    gold.setAlphaF(0.18f);
    QColor violet = Theme::colour(Theme::Colour::Violet, true);
    violet.setAlphaF(0.2f);
    // The top colour is that of the starfield, because the test asks for a scene name nobody
    // knows.
    QTest::newRow("dark draws the scene") << false << QColor::fromRgbF(0.05f, 0.05f, 0.09f) << gold << violet;
    QColor lightGold = Theme::colour(Theme::Colour::Gold, false);
    lightGold.setAlphaF(0.12f);
    QColor lightViolet = Theme::colour(Theme::Colour::Violet, false);
    lightViolet.setAlphaF(0.07f);
    QTest::newRow("light ignores the scene")
        << true << QColor::fromRgbF(0.985f, 0.97f, 0.94f) << lightGold << lightViolet;
}

// Compares the four backdrop colours for one appearance. The bottom is not in the table since it
// follows from the light flag alone.
void TstDesignRules::backdropColours()
{
    QFETCH(bool, light);
    QFETCH(QColor, top);
    QFETCH(QColor, glowA);
    QFETCH(QColor, glowB);
    // With no catalogue installed this name falls back to the starfield, which the dark row relies
    // on.
    const auto colours = BackdropPainter::colours(light, QStringLiteral("no such scene"));
    QCOMPARE(colours.top, top);
    // Negated because the theme asks whether it is dark, while the column says whether it is
    // light.
    QCOMPARE(colours.bottom, Theme::colour(Theme::Colour::Ink, !light));
    QCOMPARE(colours.glowA, glowA);
    QCOMPARE(colours.glowB, glowB);
}

// Follows the setting from an empty store through a write. Only a write to the "scene" key may
// announce a change, and the new name must be readable once it has.
void TstDesignRules::sceneSettingFollowsTheStoredName()
{
    MemoryDefaults defaults;
    SceneSetting setting(&defaults);
    QCOMPARE(setting.sceneID(), QStringLiteral("starfield"));
    QSignalSpy spy(&setting, &SceneSetting::sceneIDChanged);
    // A write to an unrelated key must not reach the signal, or views would redraw for other
    // settings.
    defaults.setText(QStringLiteral("other"), QStringLiteral("x"));
    QCOMPARE(spy.count(), 0);
    defaults.setText(QStringLiteral("scene"), QStringLiteral("aurora"));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(setting.sceneID(), QStringLiteral("aurora"));
    // With no store at all the setting still answers with the default name.
    QCOMPARE(SceneSetting(nullptr).sceneID(), QStringLiteral("starfield"));
}

// Checks that a setting is bound to one engine and not to the process. Two engines run the same
// QML text; only the one that was given the setting may see "aurora".
void TstDesignRules::sceneSettingReachesTheViewsOfItsEngine()
{
    // The scene a view of the engine reads through the SceneSetting singleton.
    const auto sceneIn = [](QQmlEngine &engine) {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The property is bound to the singleton when the object is created, so reading it
        // afterwards shows what a view of that engine would get.
        component.setData("import VellmoraQuibra.Design\nimport QtQml\nQtObject { property string scene: "
                          "SceneSetting.sceneID }",
                          QUrl(QStringLiteral("qrc:/scene.qml")));
        // create() hands the object to the caller. The unique_ptr deletes it as the lambda
        // returns, while its engine still exists.
        std::unique_ptr<QObject> view(component.create());
        if (!view)
            qWarning("%s", qPrintable(component.errorString()));
        // A component that fails to build gives an empty string, which matches neither expected
        // name, so the comparison fails with the printed warning beside it.
        return view ? view->property("scene").toString() : QString();
    };
    MemoryDefaults defaults;
    defaults.setText(QStringLiteral("scene"), QStringLiteral("aurora"));
    SceneSetting setting(&defaults);
    // Declared after the setting, so the engine is destroyed first and the setting outlives it.
    QQmlEngine provided;
    SceneSetting::provide(provided, setting);
    QCOMPARE(sceneIn(provided), QStringLiteral("aurora"));
    // An engine given nothing draws the starfield, whatever another engine was given.
    QQmlEngine other;
    QCOMPARE(sceneIn(other), QStringLiteral("starfield"));
}

// Checks the outline in three ways: single points mapped into a stretched rectangle, the bounds at
// natural size, and which places are filled.
void TstDesignRules::markGeometry()
{
    QCOMPARE(MarkShape::points().size(), 24);
    const QRectF rect(10, 20, 460, 560); // sx 0.5, sy 2
    // The mark is designed on 920 × 280, so 460 × 560 scales x by 0.5 and y by 2. The first point,
    // (108.5, 37), lands on (64.25, 94) with the rectangle's offset added.
    QCOMPARE(MarkShape::mapped(MarkShape::points()[0], rect), QPointF(10 + 108.5 * 0.5, 20 + 37 * 2));
    QCOMPARE(MarkShape::mapped(MarkShape::points()[1], rect).x(), 10 + 31.25 * 0.5);

    // At 920 × 280 both scales are 1 and the bounds can be read in design units. They are centred:
    // 31.25 + 888.75 = 920 and 37 + 243 = 280.
    const QPainterPath path = MarkShape().path(QRectF(0, 0, 920, 280));
    // boundingRect measures the curves themselves, without control points that lie outside them.
    const QRectF bounds = path.boundingRect();
    QCOMPARE(bounds.left(), 31.25);
    QCOMPARE(bounds.right(), 888.75);
    QCOMPARE(bounds.top(), 37.0);
    QCOMPARE(bounds.bottom(), 243.0);
    // The insides of both loops stay empty; the ribbon itself is filled.
    QVERIFY(!path.contains(QPointF(220, 140)));
    QVERIFY(!path.contains(QPointF(700, 140)));
    QVERIFY(path.contains(QPointF(200, 60)));
    // The stops are pairs whose second half is the colour; the third stop is checked as a sample.
    QCOMPARE(MarkShape::gold().size(), 7);
    QCOMPARE(MarkShape::gold()[2].second, QColor(251, 235, 174));
}

// Width keeps the 920 : 280 proportion, so height 28 gives 28 × 920 / 280 = 92. The light's width
// is 0.07 of the height with a lower limit of 0.8.
void TstDesignRules::markSizes_data()
{
    QTest::addColumn<qreal>("height");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<qreal>("lightWidth");
    QTest::newRow("28") << 28.0 << 92.0 << 1.96;
    // 10 × 0.07 would be 0.7, so the limit of 0.8 takes over; the mark's own width has no such
    // limit here.
    QTest::newRow("10, minimum light") << 10.0 << 32.857142857 << 0.8;
}

void TstDesignRules::markSizes()
{
    QFETCH(qreal, height);
    QFETCH(qreal, width);
    QFETCH(qreal, lightWidth);
    // The looser tolerance allows for the expected width in the table being cut to nine decimals.
    QVERIFY(qAbs(MarkShape::widthFor(height) - width) < 1e-6);
    QVERIFY(qAbs(MarkShape::lightWidthFor(height) - lightWidth) < 1e-9);
}

// From and to are fractions of the whole length, so on this square 0.01 is 4 units. The rows cover
// a plain stretch, a corner, the closing side and a start below zero.
void TstDesignRules::pathTrim_data()
{
    QTest::addColumn<qreal>("from");
    QTest::addColumn<qreal>("to");
    QTest::addColumn<QPointF>("first");
    QTest::addColumn<QPointF>("last");
    QTest::addColumn<qreal>("length");
    // A closed 100 × 100 square from the top left, clockwise: 400 long.
    QTest::newRow("first side") << 0.0 << 0.25 << QPointF(0, 0) << QPointF(100, 0) << 100.0;
    // 0.2 × 400 = 80 and 0.3 × 400 = 120: the last 20 of the top side, then 20 down the right
    // side.
    QTest::newRow("round a corner") << 0.2 << 0.3 << QPointF(80, 0) << QPointF(100, 20) << 40.0;
    // 0.94 × 400 = 376 lies on the closing side, which runs up the left edge, 24 short of the
    // start.
    QTest::newRow("dash at the end") << 0.94 << 1.0 << QPointF(0, 24) << QPointF(0, 0) << 24.0;
    // The start of -0.5 is taken as 0, leaving 0.1 × 400 = 40.
    QTest::newRow("clamped") << -0.5 << 0.1 << QPointF(0, 0) << QPointF(40, 0) << 40.0;
}

// Checks a trimmed piece by its two ends and by its length. The length is what proves the route
// between them.
void TstDesignRules::pathTrim()
{
    QFETCH(qreal, from);
    QFETCH(qreal, to);
    QFETCH(QPointF, first);
    QFETCH(QPointF, last);
    QFETCH(qreal, length);
    QPainterPath square;
    square.moveTo(0, 0);
    square.lineTo(100, 0);
    square.lineTo(100, 100);
    square.lineTo(0, 100);
    square.closeSubpath();
    // The side added by closeSubpath counts: three drawn sides give 300, the closing one the last
    // 100.
    QCOMPARE(PathTrim::length(square), 400.0);

    const QPainterPath part = PathTrim::trimmed(square, from, to);
    QCOMPARE(part.elementAt(0).type, QPainterPath::MoveToElement);
    QCOMPARE(QPointF(part.elementAt(0)), first);
    QCOMPARE(QPointF(part.elementAt(part.elementCount() - 1)), last);
    // A straight cut across the corner in the "round a corner" row would have the right ends but
    // measure about 28.3 instead of 40.
    QVERIFY(qAbs(PathTrim::length(part) - length) < 1e-9);
}

// Trims a path of two separate lines, 200 long together. The range 80 to 120 takes the last 20 of
// the first line and the first 20 of the second.
void TstDesignRules::trimAcrossSubpaths()
{
    QPainterPath two;
    two.moveTo(0, 0);
    two.lineTo(100, 0);
    two.moveTo(0, 50);
    two.lineTo(100, 50);
    const QPainterPath part = PathTrim::trimmed(two, 0.4, 0.6);
    // Two open pieces, one at the end of each line, not joined across the gap.
    QCOMPARE(part.toSubpathPolygons().size(), 2);
    // 20 + 20 = 40. The jump between the lines adds nothing, neither to the total that the
    // fractions refer to nor to the result.
    QVERIFY(qAbs(PathTrim::length(part) - 40) < 1e-9);
    // A range without length gives an empty path, not a lone point, and so does an empty path
    // trimmed over its full range.
    QVERIFY(PathTrim::trimmed(two, 0.5, 0.5).isEmpty());
    QVERIFY(PathTrim::trimmed(QPainterPath(), 0, 1).isEmpty());
}

// One row for each combination that matters, style by style. The style travels as an int and
// buttonStates turns it back into the enum.
void TstDesignRules::buttonStates_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("hovering");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("brightness");
    using B = ButtonLook;
    QTest::newRow("primary at rest") << int(B::Primary) << true << false << false << 1.0 << 1.0 << 0.0;
    QTest::newRow("primary hovered") << int(B::Primary) << true << false << true << 1.0 << 1.02 << 0.05;
    // Pressed and hovering are both true, as with a mouse button held down; the result must be
    // 0.97, not 1.02 or a product of the two.
    QTest::newRow("primary pressed wins over hover") << int(B::Primary) << true << true << true << 1.0 << 0.97 << -0.04;
    QTest::newRow("primary disabled") << int(B::Primary) << false << false << false << 0.4 << 1.0 << 0.0;
    QTest::newRow("secondary hovered: no scale") << int(B::Secondary) << true << false << true << 1.0 << 1.0 << 0.0;
    QTest::newRow("secondary pressed") << int(B::Secondary) << true << true << false << 1.0 << 0.97 << 0.0;
    QTest::newRow("secondary disabled") << int(B::Secondary) << false << false << false << 0.4 << 1.0 << 0.0;
    QTest::newRow("light pressed") << int(B::Light) << true << true << true << 1.0 << 0.97 << 0.0;
    QTest::newRow("light disabled") << int(B::Light) << false << false << false << 0.4 << 1.0 << 0.0;
    // A disabled quiet button keeps its full opacity here because its text is dimmed separately:
    // quietTextOpacity gives 0.4 in buttonDetails. Dimming both would fade it twice.
    QTest::newRow("quiet disabled keeps opacity") << int(B::Quiet) << false << false << false << 1.0 << 1.0 << 0.0;
    QTest::newRow("quiet pressed dims") << int(B::Quiet) << true << true << true << 0.6 << 1.0 << 0.0;
    // Brightens on hover like the primary style but does not grow.
    QTest::newRow("vellmora hovered") << int(B::Vellmora) << true << false << true << 1.0 << 1.0 << 0.05;
    QTest::newRow("vellmora pressed") << int(B::Vellmora) << true << true << true << 1.0 << 0.97 << -0.05;
    QTest::newRow("vellmora disabled") << int(B::Vellmora) << false << false << false << 0.4 << 1.0 << 0.0;
}

// Enabled goes into the opacity only. Scale and brightness know nothing of it, so the disabled
// rows leave pressed and hovering false.
void TstDesignRules::buttonStates()
{
    QFETCH(int, style);
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(bool, hovering);
    QFETCH(qreal, opacity);
    QFETCH(qreal, scale);
    QFETCH(qreal, brightness);
    const auto s = ButtonLook::Style(style);
    QCOMPARE(ButtonLook::opacity(s, enabled, pressed), opacity);
    QCOMPARE(ButtonLook::scale(s, pressed, hovering), scale);
    QCOMPARE(ButtonLook::brightness(s, pressed, hovering), brightness);
}

// Font, padding and the smallest text scale for each style. The sizes may depend on the large
// flag; the smallest scale depends on the style alone.
void TstDesignRules::buttonSizes_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<bool>("large");
    QTest::addColumn<qreal>("font");
    QTest::addColumn<qreal>("horizontal");
    QTest::addColumn<qreal>("vertical");
    QTest::addColumn<qreal>("minimumScale");
    using B = ButtonLook;
    QTest::newRow("primary large") << int(B::Primary) << true << 14.0 << 20.0 << 11.0 << 0.85;
    QTest::newRow("primary other") << int(B::Primary) << false << 13.0 << 15.0 << 8.0 << 0.85;
    QTest::newRow("secondary large") << int(B::Secondary) << true << 14.0 << 18.0 << 10.0 << 0.85;
    QTest::newRow("secondary other") << int(B::Secondary) << false << 13.0 << 14.0 << 8.0 << 0.85;
    QTest::newRow("light ignores size") << int(B::Light) << true << 14.0 << 20.0 << 11.0 << 1.0;
    QTest::newRow("quiet: text only") << int(B::Quiet) << false << 12.0 << 0.0 << 0.0 << 1.0;
    // Asked for large, it still gives 13, 15 and 8, the same as the primary style when not large.
    QTest::newRow("vellmora ignores size") << int(B::Vellmora) << true << 13.0 << 15.0 << 8.0 << 0.85;
}

void TstDesignRules::buttonSizes()
{
    QFETCH(int, style);
    QFETCH(bool, large);
    QFETCH(qreal, font);
    QFETCH(qreal, horizontal);
    QFETCH(qreal, vertical);
    QFETCH(qreal, minimumScale);
    const auto s = ButtonLook::Style(style);
    QCOMPARE(ButtonLook::fontSize(s, large), font);
    QCOMPARE(ButtonLook::horizontalPadding(s, large), horizontal);
    QCOMPARE(ButtonLook::verticalPadding(s, large), vertical);
    QCOMPARE(ButtonLook::minimumScale(s), minimumScale);
}

// Covers values that do not fit the two tables: gradient stops, sheen pairs, text opacity, rim
// width and the light fill.
void TstDesignRules::buttonDetails()
{
    const QVariantList rest = ButtonLook::primaryFill(false);
    // rgb() drops the alpha, so this compares the hue only; the alpha is checked on the second
    // stop.
    QCOMPARE(rest[0].value<QColor>().rgb(), Theme::colour(Theme::Colour::BrassSoft, true).rgb());
    QVERIFY(qAbs(rest[1].value<QColor>().alphaF() - 0.74) < 0.005);
    const QVariantList pressed = ButtonLook::primaryFill(true);
    QCOMPARE(pressed[0].value<QColor>().rgb(), Theme::colour(Theme::Colour::Brass, true).rgb());
    // The first flag outranks the second: with both set the pair starts at 0.06, not at the 0.13
    // that the second flag gives alone.
    QCOMPARE(ButtonLook::secondarySheen(true, true), (QVariantList{0.06, 0.09}));
    QCOMPARE(ButtonLook::secondarySheen(false, true), (QVariantList{0.13, 0.02}));
    QCOMPARE(ButtonLook::secondarySheen(false, false), (QVariantList{0.09, 0.02}));
    // A false first flag gives 0.4 even though the second is true, so that one counts only while
    // the first holds.
    QCOMPARE(ButtonLook::quietTextOpacity(false, true), 0.4);
    QCOMPARE(ButtonLook::quietTextOpacity(true, true), 1.0);
    QCOMPARE(ButtonLook::quietTextOpacity(true, false), 0.85);
    QCOMPARE(ButtonLook::rimWidth(true), 1.6);
    QCOMPARE(ButtonLook::rimWidth(false), 1.2);
    // The light button's fill in the light appearance: the ink hairline at 0.9 × 0.94.
    QVERIFY(qAbs(Theme::line(ButtonLook::lightFill(false), false).alphaF() - 0.846) < 0.005);
    // With true the factor of 0.94 is gone and the full 0.9 remains.
    QVERIFY(qAbs(Theme::line(ButtonLook::lightFill(true), false).alphaF() - 0.9) < 0.005);
}

// Each output listens to its own inputs: opacity to enabled, scale to pressed and hovering, shadow
// opacity to gold and hovering, shadow radius to hovering alone.
void TstDesignRules::pillStates_data()
{
    QTest::addColumn<bool>("gold");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("hovering");
    QTest::addColumn<qreal>("opacity");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<qreal>("shadow");
    QTest::addColumn<qreal>("shadowRadius");
    QTest::newRow("gold at rest") << true << true << false << false << 1.0 << 1.0 << 0.25 << 7.0;
    QTest::newRow("gold hovered") << true << true << false << true << 1.0 << 1.02 << 0.45 << 12.0;
    // Pressing overrides the hover's scale but not its shadow, which stays at 0.45 and 12.
    QTest::newRow("gold pressed wins over hover") << true << true << true << true << 1.0 << 0.97 << 0.45 << 12.0;
    QTest::newRow("gold disabled") << true << false << false << false << 0.55 << 1.0 << 0.25 << 7.0;
    // The radius still grows to 12, but with a shadow opacity of 0 nothing of it shows.
    QTest::newRow("plain hovered: scale only") << false << true << false << true << 1.0 << 1.02 << 0.0 << 12.0;
    QTest::newRow("plain pressed") << false << true << true << false << 1.0 << 0.97 << 0.0 << 7.0;
    QTest::newRow("plain disabled") << false << false << false << false << 0.55 << 1.0 << 0.0 << 7.0;
}

// Besides the table's columns, checks the fills, whose expected values are worked out from the
// row's pressed and gold flags.
void TstDesignRules::pillStates()
{
    QFETCH(bool, gold);
    QFETCH(bool, enabled);
    QFETCH(bool, pressed);
    QFETCH(bool, hovering);
    QFETCH(qreal, opacity);
    QFETCH(qreal, scale);
    QFETCH(qreal, shadow);
    QFETCH(qreal, shadowRadius);
    QCOMPARE(PillLook::opacity(enabled), opacity);
    QCOMPARE(PillLook::scale(pressed, hovering), scale);
    QCOMPARE(PillLook::shadowOpacity(gold, hovering), shadow);
    QCOMPARE(PillLook::shadowRadius(hovering), shadowRadius);

    // The gold fill turns over while pressed; the plain fill's top drops from 0.14 to 0.08.
    const QRgb brass = Theme::colour(Theme::Colour::Brass, true).rgb();
    // Taken without alpha, so the stops are compared by hue whatever opacity the fill gives them.
    const QRgb brassSoft = Theme::colour(Theme::Colour::BrassSoft, true).rgb();
    const QVariantList goldFill = PillLook::goldFill(pressed);
    QCOMPARE(goldFill[0].value<QColor>().rgb(), pressed ? brass : brassSoft);
    QCOMPARE(goldFill[1].value<QColor>().rgb(), pressed ? brassSoft : brass);
    QCOMPARE(PillLook::plainFill(pressed), (QVariantList{pressed ? 0.08 : 0.14, 0.04}));
    QCOMPARE(PillLook::gloss(gold), gold ? 0.5 : 0.18);
}

// The small decisions behind a calm row: its symbol, wash, chevron, status and glass border.
void TstDesignRules::rowRules()
{
    // A true flag replaces the row's own symbol by the check mark; the given name is used only
    // without it.
    QCOMPARE(Calm::rowSymbol(true, QStringLiteral("moon")), QStringLiteral("checkmark.circle.fill"));
    QCOMPARE(Calm::rowSymbol(false, QStringLiteral("moon")), QStringLiteral("moon"));
    QCOMPARE(Calm::rowWash(false, false), 0.0);
    QCOMPARE(Calm::rowWash(true, false), 0.04);
    // Either flag alone is enough for the same wash of 0.04.
    QCOMPARE(Calm::rowWash(false, true), 0.04);
    QVERIFY(Calm::showsChevron(false));
    QVERIFY(!Calm::showsChevron(true));
    // The chevron's angle is in degrees, a quarter turn when the flag is set.
    QCOMPARE(Calm::chevronRotation(true), 90.0);
    QCOMPARE(Calm::chevronRotation(false), 0.0);
    QVERIFY(!Calm::showsStatus(QString()));
    QVERIFY(Calm::showsStatus(QStringLiteral("On")));
    QCOMPARE(Calm::glassBorderWidth(true), 1.5);
    QCOMPARE(Calm::glassBorderWidth(false), 1.0);
}

void TstDesignRules::eyebrowAndOrb()
{
    // Upper case follows Unicode, not a letter-for-letter swap: "ß" becomes "SS", so the result
    // can be longer than the text given.
    QCOMPARE(Calm::eyebrowText(QStringLiteral("Your dAy · straße")), QStringLiteral("YOUR DAY · STRASSE"));
    // The glow is added on both sides: 60 + 2 × 20 = 100. The fade then starts at the portrait's
    // edge, 60 / 100 = 0.6 of the halo.
    QCOMPARE(Calm::orbHaloDiameter(60, 20), 100.0);
    QCOMPARE(Calm::orbHaloFadeStart(60, 20), 0.6);
    // No glow: the halo is the portrait's own size and fades only at its rim.
    QCOMPARE(Calm::orbHaloDiameter(60, 0), 60.0);
    QCOMPARE(Calm::orbHaloFadeStart(60, 0), 1.0);
    // QFont stores the spacing in fixed point, so 1.8 comes back slightly rounded.
    QVERIFY(qAbs(Calm::tracked(QFont(), 1.8).letterSpacing() - 1.8) < 0.01);
}

// Covers the face's measurements first, then the chosen figure from an empty store to an installed
// picture source.
void TstDesignRules::faceRules()
{
    // The stand-in symbol: 0.46 of the face, never below 10 points.
    QCOMPARE(ChosenFigure::symbolSize(20), 10.0);
    // 40 × 0.46 = 18.4 is past the floor, while 20 × 0.46 = 9.2 above is raised to 10.
    QCOMPARE(ChosenFigure::symbolSize(40), 18.4);
    QCOMPARE(ChosenFigure::symbolSize(56), 25.76);
    // A picture fills the face with its middle square.
    QCOMPARE(RoundPicture::filling(QSizeF(64, 48)), QRectF(8, 0, 48, 48));
    // The side is the shorter edge and the rest is split evenly: (50 - 30) / 2 = 10 from the top
    // here, (64 - 48) / 2 = 8 from the left above.
    QCOMPARE(RoundPicture::filling(QSizeF(30, 50)), QRectF(0, 10, 30, 30));
    QCOMPARE(RoundPicture::filling(QSizeF(40, 40)), QRectF(0, 0, 40, 40));

    // The chosen figure follows its setting, the lamp while there is none; without a catalogue no figure has a
    // picture.
    MemoryDefaults defaults;
    ChosenFigure chosen(&defaults);
    QSignalSpy changed(&chosen, &ChosenFigure::idChanged);
    QCOMPARE(chosen.id(), u"lamp"_s);
    // An empty name asks for the chosen figure. With no picture source installed the answer is an
    // empty URL.
    QCOMPARE(chosen.picture(QString()), QUrl());
    defaults.setText(ChosenFigure::key, u"owl"_s);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(chosen.id(), u"owl"_s);
    QCOMPARE(ChosenFigure(nullptr).id(), u"lamp"_s);
    QStringList asked;
    // Records each name it is asked for, so the test can see what reaches the source and not only
    // what comes back.
    ChosenFigure::setPictures([&asked](const QString &figure) {
        asked << figure;
        return QUrl(u"qrc:/faces/"_s + figure + u".png"_s);
    });
    QCOMPARE(chosen.picture(QString()), QUrl(u"qrc:/faces/owl.png"_s));
    QCOMPARE(chosen.picture(u"sun"_s), QUrl(u"qrc:/faces/sun.png"_s));
    // The empty name was turned into "owl" before the source was called, and each request called
    // it once.
    QCOMPARE(asked, (QStringList{u"owl"_s, u"sun"_s}));
    // The source is static and refers to the local list, so it must be gone before that list is.
    ChosenFigure::setPictures({});
}

// Selection goes by an option's value. The expected index is its place in the list built by
// selectedSegment, or -1 when nothing matches.
void TstDesignRules::selectedSegment_data()
{
    QTest::addColumn<QVariant>("selection");
    QTest::addColumn<int>("index");
    QTest::newRow("by value") << QVariant(QStringLiteral("large")) << 1;
    // The integer 0 would fit "standard" as a position, but no option has it as its value.
    QTest::newRow("not by position") << QVariant(0) << -1;
    QTest::newRow("no option has it") << QVariant(QStringLiteral("huge")) << -1;
    QTest::newRow("nothing selected") << QVariant() << -1;
    // Options 2 and 3 share this value; the search stops at the first.
    QTest::newRow("first of equal values") << QVariant(QStringLiteral("same")) << 2;
}

void TstDesignRules::selectedSegment()
{
    QFETCH(QVariant, selection);
    QFETCH(int, index);
    // Each inner list is a value and its label. options() turns them into maps, and selectedIndex
    // searches those maps, not the raw lists.
    const QVariantList options =
        FieldLook::options({QVariantList{QStringLiteral("standard"), QStringLiteral("Default")},
                            QVariantList{QStringLiteral("large"), QStringLiteral("Large")},
                            QVariantList{QStringLiteral("same"), QStringLiteral("A")},
                            QVariantList{QStringLiteral("same"), QStringLiteral("B")}});
    QCOMPARE(FieldLook::selectedIndex(options, selection), index);
}

// Checks the maps that options() makes: the value keeps its type, and a third entry in the list
// becomes the symbol.
void TstDesignRules::segmentOptions()
{
    // The explicit QVariant keeps the single option nested. A lone list in braces could be taken
    // as a copy of itself, leaving true and "On" as two options.
    const QVariantList plain = FieldLook::options(QVariantList{QVariant(QVariantList{true, QStringLiteral("On")})});
    QCOMPARE(plain.size(), 1);
    QCOMPARE(plain[0].toMap().value(QStringLiteral("value")), QVariant(true));
    // Without a third entry the symbol reads as an empty string, so a view can test for it without
    // a special case.
    QCOMPARE(plain[0].toMap().value(QStringLiteral("symbol")).toString(), QString());
    const QVariantList symbols =
        FieldLook::options(QVariantList{QVariant(QVariantList{1, QStringLiteral("Mic"), QStringLiteral("mic")})});
    QCOMPARE(symbols[0].toMap().value(QStringLiteral("symbol")).toString(), QStringLiteral("mic"));
    // Integers and the same number from a view compare equal.
    QCOMPARE(FieldLook::selectedIndex(symbols, QVariant(1.0)), 0);
}

void TstDesignRules::fieldPickerAndMic()
{
    QCOMPARE(FieldLook::fieldFill(true), 0.07);
    QCOMPARE(FieldLook::fieldFill(false), 0.045);
    QCOMPARE(FieldLook::pickerFill(true), 1.0);
    QCOMPARE(FieldLook::pickerFill(false), 0.85);
    // Still rings under reduce motion, otherwise from the button's size to 1.75 while fading.
    QCOMPARE(FieldLook::ringScale(true, true), 1.25);
    // Under reduce motion the rings keep half opacity at scale 1.25, whichever end of the pulse is
    // asked for.
    QCOMPARE(FieldLook::ringOpacity(true, false), 0.5);
    QCOMPARE(FieldLook::ringScale(false, true), 1.75);
    QCOMPARE(FieldLook::ringOpacity(false, true), 0.0);
    // The other end of the pulse: full strength is 0.8 at the button's own size, fading to 0 at
    // 1.75.
    QCOMPARE(FieldLook::ringScale(false, false), 1.0);
    QCOMPARE(FieldLook::ringOpacity(false, false), 0.8);
    // Reduce motion wins although the second flag asks for the pulse.
    QVERIFY(!FieldLook::ringsPulse(true, true));
    QVERIFY(FieldLook::ringsPulse(false, true));

    // Pulls the target of each animation step out of its map, so that a whole bounce compares as
    // one list.
    auto targets = [](const QVariantList &steps) {
        QList<qreal> to;
        for (const QVariant &step : steps)
            to.append(step.toMap().value(QStringLiteral("to")).toReal());
        return to;
    };
    // Each sequence ends at 1.0, so the button returns to its own size however far it swings
    // before.
    QCOMPARE(targets(FieldLook::bounce(true, false)), (QList<qreal>{1.24, 0.94, 1.06, 1.0}));
    QCOMPARE(targets(FieldLook::bounce(false, false)), (QList<qreal>{0.82, 1.04, 1.0}));
    // With the second flag set the swing is left out and one step to the resting size remains.
    QCOMPARE(targets(FieldLook::bounce(true, true)), (QList<qreal>{1.0}));
    QCOMPARE(FieldLook::bounce(true, false)[0].toMap().value(QStringLiteral("duration")).toInt(), 160);
}

// The rim needs room for its line, and the gradient's square must cover the diagonal: its side is
// the diagonal, at most 960, plus 4.
void TstDesignRules::rimGeometry_data()
{
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<bool>("hasPath");
    QTest::addColumn<qreal>("side");
    QTest::newRow("button") << QSizeF(120, 32) << true << std::hypot(120.0, 32.0) + 4;
    // The width equals the line's 1.2, so nothing is left after insetting; the limit itself
    // already counts as too narrow.
    QTest::newRow("no wider than the line") << QSizeF(1.2, 32) << false << std::hypot(1.2, 32.0) + 4;
    QTest::newRow("no taller than the line") << QSizeF(120, 1) << false << std::hypot(120.0, 1.0) + 4;
    // The diagonal is about 1140, so the cap applies: 960 + 4 = 964.
    QTest::newRow("diagonal over 960") << QSizeF(900, 700) << true << 964.0;
}

// The path runs along the middle of the line, half its width inside the edge: 120 × 32 with a line
// of 1.2 gives 118.8 × 30.8 starting at 0.6. The gradient's side is checked even where there is no
// path.
void TstDesignRules::rimGeometry()
{
    QFETCH(QSizeF, size);
    QFETCH(bool, hasPath);
    QFETCH(qreal, side);
    const QPainterPath rim = RimSweepView::rimPath(QRectF(QPointF(), size), 1.2);
    QCOMPARE(!rim.isEmpty(), hasPath);
    if (hasPath)
        QCOMPARE(rim.boundingRect(), QRectF(0.6, 0.6, size.width() - 1.2, size.height() - 1.2));
    QVERIFY(qAbs(RimSweepView::gradientSide(size) - side) < 1e-9);
}

// A track is wanted only for a property that differs between poses, so unchanged properties cost
// no animation. The shadow radius counts only when there is a shadow to draw.
void TstDesignRules::loopTracks_data()
{
    QTest::addColumn<QList<LoopPose>>("poses");
    QTest::addColumn<bool>("shadow");
    QTest::addColumn<QStringList>("tracks");
    const LoopPose rest;
    LoopPose big;
    big.scale = 1.1;
    // Starts as a copy of big, so its rows expect the scale track as well as the offset.
    LoopPose lifted = big;
    lifted.offsetY = -4;
    lifted.shadowRadius = 6;
    LoopPose faded;
    faded.opacity = 0.5;
    faded.turn = 0.25;
    QTest::newRow("all poses equal") << QList<LoopPose>{rest, rest, rest} << true << QStringList{};
    QTest::newRow("only scale changes") << QList<LoopPose>{rest, big, rest} << false
                                        << QStringList{QStringLiteral("scale")};
    QTest::newRow("shadow radius without a shadow") << QList<LoopPose>{rest, lifted, rest} << false
                                                    << QStringList{QStringLiteral("scale"), QStringLiteral("offsetY")};
    QTest::newRow("shadow radius with a shadow")
        << QList<LoopPose>{rest, lifted, rest} << true
        << QStringList{QStringLiteral("scale"), QStringLiteral("offsetY"), QStringLiteral("shadowRadius")};
    // The opacity is set before the turn above, yet the turn comes first: the order is that of the
    // tracks, not of the changes.
    QTest::newRow("turn and opacity, in track order")
        << QList<LoopPose>{rest, faded} << false << QStringList{QStringLiteral("turn"), QStringLiteral("opacity")};
}

// Builds a timing from the row's poses and compares the names of the tracks it reports, including
// their order.
void TstDesignRules::loopTracks()
{
    QFETCH(QList<LoopPose>, poses);
    QFETCH(bool, shadow);
    QFETCH(QStringList, tracks);
    LoopTiming timing;
    timing.poses = poses;
    // A new LoopTiming comes with times for its own three poses; they are replaced so that there
    // is one for each pose of the row.
    timing.times.clear();
    // Spreads the times evenly from 0 to 1, for three poses 0, 0.5 and 1. A single pose takes 0,
    // as dividing by size - 1 would be 0 / 0.
    for (qsizetype i = 0; i < poses.size(); ++i)
        timing.times.append(poses.size() == 1 ? 0.0 : double(i) / double(poses.size() - 1));
    QStringList names;
    for (LoopTiming::Track track : timing.tracks(shadow))
        names.append(LoopTiming::trackName(track));
    QCOMPARE(names, tracks);
}

// Samples a loop that rises to one pose and returns, first with straight interpolation, then
// eased.
void TstDesignRules::loopPoses()
{
    LoopTiming timing;
    LoopPose up;
    up.scale = 1.2;
    up.offsetY = -10;
    up.shadowRadius = 8;
    timing.poses = {LoopPose{}, up, LoopPose{}};
    timing.times = {0, 0.5, 1};
    timing.curve = LoopTiming::Curve::Linear;
    QCOMPARE(timing.poseAt(0, true), LoopPose{});
    // 0.25 is half way from the first time to the second, so each value has gone half its
    // distance: scale 1.1, offset -5, radius 4.
    const LoopPose quarter = timing.poseAt(0.25, true);
    QVERIFY(qAbs(quarter.scale - 1.1) < 1e-9);
    QVERIFY(qAbs(quarter.offsetY + 5) < 1e-9);
    QVERIFY(qAbs(quarter.shadowRadius - 4) < 1e-9);
    // Without a shadow the radius keeps the rest value.
    QCOMPARE(timing.poseAt(0.25, false).shadowRadius, 0.0);
    // On a keyframe the pose must be met exactly, hence a plain comparison with no tolerance.
    QCOMPARE(timing.poseAt(0.5, true), up);
    QCOMPARE(timing.poseAt(1, true), LoopPose{});

    // Ease-in-ease-out starts slower than linear and meets it half way.
    timing.curve = LoopTiming::Curve::EaseInOut;
    // 0.05 is a tenth of the first half, where a straight line would have added 0.2 × 0.1 = 0.02.
    // The eased curve must have added less than half of that.
    QVERIFY(timing.poseAt(0.05, true).scale - 1 < 0.2 * 0.1 * 0.5);
    // The curve is applied between neighbouring poses, not over the whole loop. 0.25 is the middle
    // of the first stretch and gives 1.1; eased over the whole loop it would still lag behind.
    QVERIFY(qAbs(timing.poseAt(0.25, true).scale - 1.1) < 1e-3);
}

// Reads a timing from the loose map a view passes in. Whole numbers must arrive as doubles, the
// curve by its name, and whatever is left out must take its default.
void TstDesignRules::loopTimingFromView()
{
    const QVariantMap object{
        {QStringLiteral("poses"), QVariantList{QVariantMap{}, QVariantMap{{QStringLiteral("scale"), 1.05}}}},
        {QStringLiteral("times"), QVariantList{0, 1}},
        {QStringLiteral("duration"), 3},
        {QStringLiteral("curve"), QStringLiteral("linear")},
        {QStringLiteral("delay"), 0.5}};
    const LoopTiming timing = LoopTiming::fromVariant(object);
    QCOMPARE(timing.poses.size(), 2);
    // An empty map is a valid pose and stands for rest.
    QCOMPARE(timing.poses[0], LoopPose{});
    QCOMPARE(timing.poses[1].scale, 1.05);
    // Only the scale was given; the other fields of the pose keep their resting values instead of
    // becoming zero.
    QCOMPARE(timing.poses[1].opacity, 1.0);
    QCOMPARE(timing.times, (QList<double>{0, 1}));
    QCOMPARE(timing.duration, 3.0);
    QCOMPARE(timing.curve, LoopTiming::Curve::Linear);
    QCOMPARE(timing.delay, 0.5);
    // Nothing given: three rest poses over two seconds, easing in and out.
    QCOMPARE(LoopTiming::fromVariant(QVariantMap{}), LoopTiming{});
}

// The moc output is included after this because the Q_OBJECT class is defined in a source file and
// not in a header; it supplies the meta-object through which Qt Test finds the slots.
VQ_TEST_MAIN(TstDesignRules)
#include "tst_design_rules.moc"
