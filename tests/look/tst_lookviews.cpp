/*
 * Loads the look's QML views on a real OverlayController or CursorHalo, drives that object through
 * its calls, and reads the result back from items found by name, from a snapshot's pixels or from
 * signals. The painted items ThinkingArc and HaloGlow and the region from OverlayWindows::ringCut
 * are checked without QML. Two kinds of time are at work: FakeClock moves the controller's own
 * timing, while SteppedAnimations moves the QML animations; some tests wait in real time instead.
 * For an overlay view the order is to load it, then prepare() a screen, then show something. The
 * tests with a view end by requiring that QML raised no warnings.
 */
#include "Appearance.h"
#include "CursorHalo.h"
#include "DesignSystem.h"
#include "FakeClock.h"
#include "FakeMotionSettings.h"
#include "HaloGlow.h"
#include "MemoryDefaults.h"
#include "TestMain.h"
#include "TestScreens.h"
#include "TextSize.h"
#include "OverlayController.h"
#include "OverlayWindows.h"
#include "QmlHarness.h"
#include "SteppedAnimations.h"
#include "ThinkingArc.h"
#include "Typography.h"

#include <QImage>
#include <QPainter>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QUrl view(const QString &name)
{
    return QUrl(u"qrc:/qt/qml/VellmoraQuibra/Look/"_s + name + u".qml"_s);
}

// Searches the whole tree below `root` by objectName, not by QML id, and gives null when nothing
// matches. The callers use the result at once, so a name changed in the QML has to be changed here
// too.
QQuickItem *named(QObject *root, const QString &name)
{
    return root->findChild<QQuickItem *>(name);
}

// The centre in the coordinates of the item's parent. x, y, width and height leave out the item's
// own scale, so an item that is still growing around its centre gives the same point as a
// full-sized one.
QPointF centreOf(QQuickItem *item)
{
    return QPointF(item->x() + item->width() / 2, item->y() + item->height() / 2);
}

// Paints an item into a clear image of its size.
QImage painted(QQuickPaintedItem &item)
{
    // Keeps an alpha channel, because the tests judge what was drawn by the alpha of single
    // pixels. Fractions of the item's size are cut off.
    QImage image(int(item.width()), int(item.height()), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without this fill, pixels the item leaves alone
    // would have a random alpha.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // paint() is called directly, so the item needs no window and no scene graph, only a size and
    // its colours.
    item.paint(&painter);
    return image;
}

// The point at `radius` from `centre`, `degrees` clockwise on screen from the rightmost point.
QPoint onCircle(QPointF centre, double radius, double degrees)
{
    // The screen's y axis points down, so a positive sine moves the point down and angles run
    // clockwise. From the centre (48, 48) with radius 12, 90 degrees gives (48, 60). The result is
    // rounded to the nearest whole pixel.
    const double a = qDegreesToRadians(degrees);
    return (centre + QPointF(radius * std::cos(a), radius * std::sin(a))).toPoint();
}

// The darkest and the brightest grey in a part of an image.
std::pair<int, int> greyRange(const QImage &image, QRect area)
{
    // Both ends start at the opposite extreme, so the first pixel read sets them both. An area
    // with no pixel inside the image gives {255, 0}.
    int low = 255;
    int high = 0;
    // Clipping keeps pixel() within the image, where it must stay. QRect's bottom() and right()
    // are the last row and column inside the area, which is why the loops below use <=.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            low = std::min(low, grey);
            high = std::max(high, grey);
        }
    }
    return {low, high};
}

// The item's area in scene coordinates, with the transforms of the item and its parents applied,
// rounded outwards to whole pixels. It serves both to pick pixels from a snapshot and to aim mouse
// clicks.
QRect sceneRect(QQuickItem *item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect();
}

// What a view test needs around its view. The order of the members matters: `design` is built from
// `defaults` and `motion`, and `overlay` from `clock`, so those come first and are destroyed last.
// The tests declare the rig before the harness, so the loaded QML is gone before the controller it
// is bound to.
struct LookViewsRig
{
    LookViewsRig()
    {
        // One screen is enough here; the placement on a second screen is checked in the overlay
        // controller's tests.
        overlay.setScreens([] { return QList<ScreenInfo>{mainScreen}; });
    }
    FakeClock clock;
    MemoryDefaults defaults;
    FakeMotionSettings motion;
    DesignSystem design{defaults, motion};
    OverlayController overlay{clock};
};

} // namespace

// Each private slot is one test and builds its own objects, so no state passes from one to the
// next. A slot ending in _data fills the table for the slot of the same name, which then runs once
// for each row.
class TestLookViews : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Takes one loaded layer from thinking to answer to error without reloading it. After each
    // change the item of the phase before must be hidden, not just the new one shown.
    void layerDrawsEachPhase()
    {
        LookViewsRig rig;
        QmlHarness harness;
        // Both properties are given at loading time, so the view's first bindings already see
        // them. load() gives null on failure, and the check below then prints the collected QML
        // warnings as the reason.
        QObject *root = harness.load(view(u"OverlayView"_s),
                                     {{u"controller"_s, QVariant::fromValue(&rig.overlay)}, {u"opaque"_s, false}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        rig.overlay.prepare(mainScreen);

        rig.overlay.showThinking(QPointF(100, 100), u"Vellmora"_s);
        QVERIFY(named(root, u"thinkingBadge"_s)->isVisible());
        // The badge sits 30 points right of and below the cursor: 100 + 30 = 130 on both axes.
        QCOMPARE(centreOf(named(root, u"thinkingBadge"_s)), QPointF(130, 130));
        QCOMPARE(named(root, u"thinkingText"_s)->property("text").toString(), u"Vellmora is looking…"_s);

        Answer answer;
        answer.who = u"Vellmora"_s;
        answer.cursor = QPointF(100, 100);
        answer.target = QPointF(900, 500);
        answer.label = u"Save"_s;
        answer.speech = u"Press Save."_s;
        rig.overlay.showAnswer(answer);
        QVERIFY(!named(root, u"thinkingBadge"_s)->isVisible());
        QVERIFY(named(root, u"glideOrb"_s)->isVisible());
        // The orb starts from the place of the bubble, not from the cursor: (100 + 200, 100 + 140)
        // = (300, 240).
        QCOMPARE(centreOf(named(root, u"glideOrb"_s)), QPointF(300, 240));
        // The orb is gone two flights and 3 s after it set out. This flight is about 654 points
        // long and takes no more than a second each way, so 6 s is past the end and only the ring
        // is left.
        rig.clock.advance(6s);
        QVERIFY(named(root, u"pointerRing"_s)->isVisible());
        QVERIFY(!named(root, u"glideOrb"_s)->isVisible());
        QCOMPARE(centreOf(named(root, u"pointerRing"_s)), QPointF(900, 500));

        // No new prepare() is needed: the layer from the first one is still there, and the error
        // takes the place of the answer on it.
        rig.overlay.showError(u"Couldn't encode the screenshot."_s, QPointF(80, 80));
        QVERIFY(named(root, u"errorNote"_s)->isVisible());
        QVERIFY(!named(root, u"pointerRing"_s)->isVisible());
        // The note is placed by the same offset as a bubble, 200 right and 140 below: (80 + 200,
        // 80 + 140).
        QCOMPARE(centreOf(named(root, u"errorNote"_s)), QPointF(280, 220));
        // Comes last so that a binding error raised in an earlier step of the test is caught as
        // well.
        VERIFY_NO_QML_WARNINGS(harness);
    }

    void bubbleShowsTheAnswer_data()
    {
        QTest::addColumn<bool>("withQuote");
        QTest::newRow("with quote") << true;
        QTest::newRow("without quote") << false;
    }
    void bubbleShowsTheAnswer()
    {
        QFETCH(bool, withQuote);
        LookViewsRig rig;
        QmlHarness harness;
        QObject *root = harness.load(view(u"AnswerBubble"_s),
                                     {{u"controller"_s, QVariant::fromValue(&rig.overlay)}, {u"opaque"_s, true}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Answer answer;
        answer.who = u"Seneca"_s;
        answer.cursor = QPointF(100, 100);
        answer.speech = u"Breathe first."_s;
        // Without this the quote stays an empty optional, which is the case where the view has to
        // hide its quotation.
        if (withQuote)
            answer.quote = Answer::Quote{u"Be still."_s, u"Rumi"_s, u"q1"_s};
        rig.overlay.prepare(mainScreen);
        // The bubble does not need showAnswer() before it, only a prepared screen.
        rig.overlay.showBubble(answer);
        QCOMPARE(named(root, u"bubbleWho"_s)->property("text").toString(), u"Seneca"_s);
        QCOMPARE(named(root, u"bubbleSpeech"_s)->property("text").toString(), u"Breathe first."_s);
        // isVisible() is the effective visibility: it is false too when a parent is hidden, so a
        // true result also shows that the bubble around the quotation is visible.
        QCOMPARE(named(root, u"bubbleQuote"_s)->isVisible(), withQuote);
        if (withQuote)
            QCOMPARE(named(root, u"bubbleQuote"_s)->property("text").toString(), u"\u201cBe still.\u201d"_s);
        // The control for going deeper belongs to an answer with a quote and to one without.
        QVERIFY(named(root, u"bubbleDeeper"_s)->isVisible());
        // The bubble's width is fixed at 380 points whatever it contains, the same width the
        // overlay controller's tests use for the bubble's frame.
        QCOMPARE(root->property("implicitWidth").toDouble(), 380.0);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The look's panels are dark whatever the home window shows: with the home window light, the
    // bubble draws its white text on a dark card, with a compositor and without.
    void bubbleStaysDarkWhileTheHomeWindowIsLight_data()
    {
        // `opaque` is the view's switch for a desktop without a compositor, hence the turned-round
        // values in the rows.
        QTest::addColumn<bool>("opaque");
        QTest::newRow("with a compositor") << false;
        QTest::newRow("without a compositor") << true;
    }
    void bubbleStaysDarkWhileTheHomeWindowIsLight()
    {
        QFETCH(bool, opaque);
        LookViewsRig rig;
        QQuickWindow home;
        // Only the setting of this window is light; the window itself is not shown in the test. It
        // must not reach the bubble, which lives in another window.
        Appearance::setDark(home, false);
        QmlHarness harness;
        QObject *root = harness.load(view(u"AnswerBubble"_s),
                                     {{u"controller"_s, QVariant::fromValue(&rig.overlay)}, {u"opaque"_s, opaque}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Answer answer;
        answer.who = u"Seneca"_s;
        answer.cursor = QPointF(100, 100);
        answer.speech = u"Breathe first, then read the line again."_s;
        answer.quote = Answer::Quote{u"Be still."_s, u"Rumi"_s, u"q1"_s};
        rig.overlay.prepare(mainScreen);
        rig.overlay.showBubble(answer);
        // A window that is not yet exposed has nothing rendered, so the snapshot has to wait for
        // this.
        QTRY_VERIFY(harness.window()->isExposed());
        // The whole bubble in the picture, as its panel is sized to it.
        auto *bubble = qobject_cast<QQuickItem *>(root);
        // Done after showBubble(), because the implicit height depends on the text just set. The
        // window then takes the same size, so no part of the card is cut from the picture.
        bubble->setSize(QSizeF(bubble->implicitWidth(), bubble->implicitHeight()));
        harness.window()->resize(bubble->size().toSize());

        const QImage image = harness.snapshot(opaque ? u"bubble-home-light-opaque.png"_s : u"bubble-home-light.png"_s);
        QVERIFY(!image.isNull());
        QQuickItem *speech = named(root, u"bubbleSpeech"_s);
        // The card is found as the visual grandparent of the speech text. If the QML gains or
        // loses a level in between, this line measures another item and has to follow.
        QQuickItem *card = speech->parentItem()->parentItem();
        // The card's padding left of the text, and the text itself.
        const QRect padding = sceneRect(card).adjusted(3, 20, 0, -20);
        // A strip 8 pixels wide, starting 3 in from the card's left edge and 20 away from its top
        // and bottom, so the border and the corners stay out. The brightest pixel counts, so a
        // single light one in the strip fails the test.
        const int paddingHigh = greyRange(image, QRect(padding.topLeft(), QSize(8, padding.height()))).second;
        QVERIFY2(paddingHigh < 70, qPrintable(u"the card is grey %1"_s.arg(paddingHigh)));
        // Smoothed letters have many half-dark pixels at their edges, so the test asks only that
        // the brightest one be near white.
        QVERIFY2(greyRange(image, sceneRect(speech)).second > 200, "the answer's text is not light");
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The quotation is the serif italic at 14.82 points times the text size, rounded to whole points.
    void quoteFollowsTheTextSize_data()
    {
        // Rounding leaves some room: 17 comes out for any factor from about 1.12 to 1.18 and 19
        // for about 1.25 to 1.31, so these rows catch a wrong step of the text size but not a tiny
        // change of its factor.
        QTest::addColumn<QString>("textSize");
        QTest::addColumn<double>("points");
        QTest::newRow("standard") << u"standard"_s << 15.0;
        QTest::newRow("large") << u"large"_s << 17.0;
        QTest::newRow("larger") << u"larger"_s << 19.0;
    }
    void quoteFollowsTheTextSize()
    {
        QFETCH(QString, textSize);
        QFETCH(double, points);
        FakeClock clock;
        MemoryDefaults defaults;
        // The size is stored before the design system is built on these defaults. The shared rig
        // builds both in one go, so this test sets up its objects by hand.
        defaults.setText(TextSize::key, textSize);
        FakeMotionSettings motion;
        DesignSystem design{defaults, motion};
        OverlayController overlay{clock};
        overlay.setScreens([] { return QList<ScreenInfo>{mainScreen}; });
        QmlHarness harness;
        QObject *root = harness.load(view(u"AnswerBubble"_s),
                                     {{u"controller"_s, QVariant::fromValue(&overlay)}, {u"opaque"_s, true}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Answer answer;
        answer.who = u"Seneca"_s;
        answer.speech = u"Breathe first."_s;
        answer.quote = Answer::Quote{u"Be still."_s, u"Rumi"_s, u"q1"_s};
        overlay.prepare(mainScreen);
        overlay.showBubble(answer);
        const QFont font = named(root, u"bubbleQuote"_s)->property("font").value<QFont>();
        QCOMPARE(Typography::pixelSize(font), points);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The bubble's close and deeper-meaning controls: their symbols, help texts and actions.
    void bubbleControlsCarryTheirSymbolsAndHelp()
    {
        // Clicks the two controls in the real window and listens to the controller's signals, so
        // the way from the mouse to the controller is tested along with the symbols and texts.
        LookViewsRig rig;
        int closed = 0;
        std::optional<Answer> deepened;
        QObject::connect(&rig.overlay, &OverlayController::bubbleClosed, &rig.overlay, [&] { ++closed; });
        QObject::connect(&rig.overlay, &OverlayController::deeperAsked, &rig.overlay,
                         [&](const Answer &answer) { deepened = answer; });
        QmlHarness harness;
        QObject *root = harness.load(view(u"AnswerBubble"_s),
                                     {{u"controller"_s, QVariant::fromValue(&rig.overlay)}, {u"opaque"_s, true}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        Answer answer;
        answer.who = u"Seneca"_s;
        answer.speech = u"Breathe first."_s;
        rig.overlay.prepare(mainScreen);
        rig.overlay.showBubble(answer);
        QTRY_VERIFY(harness.window()->isExposed());

        // ToolTip.text is an attached property and cannot be read with property(). It is evaluated
        // as a QML expression in the item's own context instead, the one where its file's imports
        // are known.
        auto help = [](QQuickItem *item) {
            QQmlExpression expression(qmlContext(item), item, u"ToolTip.text"_s);
            return expression.evaluate().toString();
        };
        QQuickItem *close = named(root, u"bubbleClose"_s);
        QQuickItem *deeper = named(root, u"bubbleDeeper"_s);
        QCOMPARE(close->property("name").toString(), u"xmark.circle.fill"_s);
        QCOMPARE(help(close), u"Close"_s);
        QCOMPARE(named(root, u"bubbleDeeperSymbol"_s)->property("name").toString(), u"sparkles"_s);
        QCOMPARE(named(root, u"bubbleDeeperText"_s)->property("text").toString(), u"Deeper meaning"_s);
        QCOMPARE(help(deeper), u"Go deeper with your Vellmora: why this matters and what it asks of you"_s);

        // Scene coordinates are the window's coordinates, so the centre of the item's scene
        // rectangle can be clicked as it is.
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, sceneRect(deeper).center());
        QTRY_VERIFY(deepened.has_value());
        QCOMPARE(deepened->speech, u"Breathe first."_s);
        // Going deeper closes the bubble too; closing only closes it.
        const int closedBefore = closed;
        // The click on the deeper control closed the bubble, so it is shown again before the close
        // control can be clicked.
        rig.overlay.showBubble(answer);
        QTest::mouseClick(harness.window(), Qt::LeftButton, {}, sceneRect(close).center());
        // Compared with the count just before, since the first click has already raised it.
        // Exactly one more is expected: one click must not report two closings.
        QTRY_COMPARE(closed, closedBefore + 1);
        QCOMPARE(rig.overlay.bubbleShown(), false);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The error note is at most 320 points wide, its 12-point padding included.
    void errorNoteIsAtMost320Wide_data()
    {
        // `full` marks the message that is too long for one line and must use the whole width
        // allowed.
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("full");
        QTest::newRow("short") << u"Not ready."_s << false;
        QTest::newRow("long") << u"The screen could not be read because the display refused the capture; try again "
                                 u"after allowing it in the desktop's settings."_s
                              << true;
    }
    void errorNoteIsAtMost320Wide()
    {
        QFETCH(QString, message);
        QFETCH(bool, full);
        LookViewsRig rig;
        QmlHarness harness;
        QObject *root = harness.load(view(u"OverlayView"_s),
                                     {{u"controller"_s, QVariant::fromValue(&rig.overlay)}, {u"opaque"_s, true}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        rig.overlay.prepare(mainScreen);
        rig.overlay.showError(message, QPointF(80, 80));
        QQuickItem *note = named(root, u"errorNote"_s);
        QVERIFY(note->isVisible());
        QVERIFY2(note->width() <= 320, qPrintable(QString::number(note->width())));
        // A long message has to reach the limit exactly, and a short one must shrink the note to
        // its text. Checking only the upper limit would also pass for a note that is too narrow.
        if (full)
            QCOMPARE(note->width(), 320.0);
        else
            QVERIFY(note->width() < 200);
        // The text is taken as the note's first child item; an item put before it in the QML would
        // be measured in its place.
        QQuickItem *text = note->childItems().first();
        QCOMPARE(text->x(), 12.0);
        // 12 points of padding on each side, which leaves 320 - 24 = 296 for the text of a full
        // note.
        QCOMPARE(note->width() - text->width(), 24.0);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The ring comes in fading and growing from 0.6 of its size; with reduced motion it only fades.
    void ringComesInFadingAndGrowing_data()
    {
        // `fromScale` is the size at the first frame. With reduced motion it is already 1, so the
        // scale has nothing left to animate.
        QTest::addColumn<bool>("reduceMotion");
        QTest::addColumn<double>("fromScale");
        QTest::newRow("motion") << false << 0.6;
        QTest::newRow("reduced motion") << true << 1.0;
    }
    void ringComesInFadingAndGrowing()
    {
        QFETCH(bool, reduceMotion);
        QFETCH(double, fromScale);
        LookViewsRig rig;
        // Set before showAnswer(), because a glide is given the reduced-motion flag when it is
        // created.
        rig.overlay.setReduceMotion(reduceMotion);
        QmlHarness harness;
        QObject *root = harness.load(view(u"OverlayView"_s),
                                     {{u"controller"_s, QVariant::fromValue(&rig.overlay)}, {u"opaque"_s, false}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        // From here on QML animations move by step(), while rig.clock still moves the glide. The
        // two times are separate: advancing one does not advance the other.
        SteppedAnimations time;
        rig.overlay.prepare(mainScreen);
        Answer answer;
        answer.who = u"Vellmora"_s;
        answer.cursor = QPointF(100, 100);
        answer.target = QPointF(900, 500);
        answer.label = u"Save"_s;
        answer.speech = u"Press Save."_s;
        rig.overlay.showAnswer(answer);
        // The ring appears when the orb arrives, within a second for this distance, so 2 s is
        // enough. With reduced motion the glide is finished from the start and the ring is there
        // without any waiting.
        if (!reduceMotion)
            rig.clock.advance(2s);
        QQuickItem *ring = named(root, u"pointerRing"_s);
        QVERIFY(ring->isVisible());
        // A step of zero starts the animation, so that the following steps count in full.
        time.step(0ms);
        QVERIFY2(ring->opacity() < 0.1, qPrintable(QString::number(ring->opacity())));
        QVERIFY(qAbs(ring->scale() - fromScale) < 0.05);
        time.step(175ms);
        // Half of the 350 ms is over, so the opacity is near the middle. The wide limits allow for
        // different easing curves.
        QVERIFY(ring->opacity() > 0.3 && ring->opacity() < 0.7);
        time.step(175ms);
        QCOMPARE(ring->opacity(), 1.0);
        QCOMPARE(ring->scale(), 1.0);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // Checks which item belongs to which mode. Animations run in real time here, and an item that
    // is fading out stays visible for a while, so the changes of mode are waited for with QTRY
    // macros.
    void haloDrawsItsModes()
    {
        LookViewsRig rig;
        CursorHalo halo(rig.clock);
        QmlHarness harness;
        QObject *root = harness.load(view(u"HaloView"_s), {{u"halo"_s, QVariant::fromValue(&halo)}});
        QVERIFY2(root, qPrintable(harness.warningText()));
        halo.show(CursorHalo::Mode::Listening);
        QVERIFY(named(root, u"listeningRing"_s)->isVisible());
        QVERIFY(!named(root, u"thinkingArc"_s)->isVisible());
        halo.set(CursorHalo::Mode::Thinking);
        QTRY_VERIFY(named(root, u"thinkingArc"_s)->isVisible());
        QTRY_VERIFY(!named(root, u"listeningRing"_s)->isVisible());
        halo.show(CursorHalo::Mode::Companion);
        QTRY_VERIFY(named(root, u"companionDot"_s)->isVisible());
        QTRY_VERIFY(!named(root, u"thinkingArc"_s)->isVisible());
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // The halo appears easing out over 0.18 s and leaves easing in over 0.2 s; a change of mode
    // cross-fades over 0.25 s and the voice's level follows over 0.12 s, easing out.
    void haloMovesAtItsPace()
    {
        // Halts each animation halfway and at its end. The value halfway tells the easing apart
        // from a linear change, and the value at the end shows that the animation takes no longer
        // than it should.
        LookViewsRig rig;
        CursorHalo halo(rig.clock);
        QmlHarness harness;
        auto *root =
            qobject_cast<QQuickItem *>(harness.load(view(u"HaloView"_s), {{u"halo"_s, QVariant::fromValue(&halo)}}));
        QVERIFY2(root, qPrintable(harness.warningText()));
        QTRY_VERIFY(harness.window()->isExposed());
        SteppedAnimations time;
        QQuickItem *ring = named(root, u"listeningRing"_s);
        QQuickItem *arc = named(root, u"thinkingArc"_s);

        halo.show(CursorHalo::Mode::Listening);
        time.step(0ms); // the animation starts
        time.step(90ms);
        // Halfway through the 180 ms a linear fade would be at 0.5. Easing out is ahead of that; a
        // quadratic curve, for example, is at 1 - 0.5² = 0.75.
        QVERIFY2(root->opacity() > 0.7 && root->opacity() < 1, qPrintable(QString::number(root->opacity())));
        // The scale runs from 0.6 to 1, so the same limit of 0.7 of the way is 0.6 + 0.4 × 0.7 =
        // 0.88; linear growth would be at 0.8.
        QVERIFY(root->scale() > 0.6 + 0.4 * 0.7 && root->scale() < 1);
        time.step(90ms);
        QCOMPARE(root->opacity(), 1.0);

        halo.hear(0.8);
        time.step(0ms); // the animation starts
        time.step(60ms);
        const double level = root->property("level").toDouble();
        // The limit is 0.8 × 0.7 = 0.56, where a linear change would have reached only 0.4 by now.
        QVERIFY2(level > 0.8 * 0.7 && level < 0.8, qPrintable(QString::number(level)));
        time.step(60ms);
        QCOMPARE(root->property("level").toDouble(), 0.8);

        halo.set(CursorHalo::Mode::Thinking);
        time.step(0ms); // the animation starts
        time.step(125ms);
        // Both items must be visible in the middle of the change: one fading in and one fading
        // out, each about half strong.
        QVERIFY(arc->isVisible() && ring->isVisible());
        QVERIFY2(qAbs(arc->opacity() - 0.5) < 0.1, qPrintable(QString::number(arc->opacity())));
        QVERIFY2(qAbs(ring->opacity() - 0.5) < 0.1, qPrintable(QString::number(ring->opacity())));
        time.step(125ms);
        QCOMPARE(arc->opacity(), 1.0);
        // After its fade the ring must be really invisible, not just drawn with an opacity of
        // zero.
        QVERIFY(!ring->isVisible());

        // By the overlay controller's tests the panel goes 0.22 s after hide(), so there is time
        // for the 0.2 s fade to end before it.
        halo.hide();
        time.step(0ms); // the animation starts
        time.step(100ms);
        // Easing in starts slowly, so halfway through the opacity is still above 0.7; a linear
        // fade would be at 0.5.
        QVERIFY2(root->opacity() > 0.7 && root->opacity() < 1, qPrintable(QString::number(root->opacity())));
        time.step(100ms);
        QCOMPARE(root->opacity(), 0.0);
        VERIFY_NO_QML_WARNINGS(harness);
    }

    // Seven tenths of a turn is 0.7 × 360 = 252 degrees, counted from the rightmost point. The
    // rows stay at least 7 degrees clear of the head and 20 of the start, so soft or rounded ends
    // do not decide the result.
    void thinkingArcCoversSevenTenthsClockwise_data()
    {
        QTest::addColumn<double>("degrees");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("just after the start") << 20.0 << true;
        QTest::newRow("a quarter") << 90.0 << true;
        QTest::newRow("half") << 180.0 << true;
        QTest::newRow("near the head") << 245.0 << true;
        QTest::newRow("past the head") << 275.0 << false;
        QTest::newRow("three quarters") << 300.0 << false;
        QTest::newRow("before the start") << 335.0 << false;
    }
    void thinkingArcCoversSevenTenthsClockwise()
    {
        QFETCH(double, degrees);
        QFETCH(bool, drawn);
        ThinkingArc arc;
        arc.setSize(QSizeF(ThinkingArc::frame, ThinkingArc::frame));
        arc.setGold(QColor(212, 175, 55));
        arc.setGoldSoft(QColor(240, 214, 140));
        const QImage image = painted(arc);
        const QPointF centre(ThinkingArc::frame / 2, ThinkingArc::frame / 2);
        // The middle of the stroke: the line lies inside the frame with its outer edge on the
        // border, so its centre line is half a line width further in.
        const double radius = ThinkingArc::frame / 2 - ThinkingArc::lineWidth / 2;
        QCOMPARE(qAlpha(image.pixel(onCircle(centre, radius, degrees))) > 0, drawn);
        // The middle is never painted.
        QCOMPARE(qAlpha(image.pixel(centre.toPoint())), 0);
    }

    void thinkingArcFadesInTowardsItsHead()
    {
        ThinkingArc arc;
        arc.setSize(QSizeF(ThinkingArc::frame, ThinkingArc::frame));
        arc.setGold(QColor(212, 175, 55));
        arc.setGoldSoft(QColor(240, 214, 140));
        const QImage image = painted(arc);
        const QPointF centre(ThinkingArc::frame / 2, ThinkingArc::frame / 2);
        const double radius = ThinkingArc::frame / 2 - ThinkingArc::lineWidth / 2;
        const auto alphaAt = [&](double degrees) { return qAlpha(image.pixel(onCircle(centre, radius, degrees))); };
        // The strength grows evenly over the whole turn. At 30, 120 and 240 degrees that is about
        // 21, 85 and 170 out of 255, far enough apart for a strict comparison.
        QVERIFY(alphaAt(30) < alphaAt(120));
        QVERIFY(alphaAt(120) < alphaAt(240));
        // At the head the sweep has come 0.7 of the way to the soft gold.
        // The sweep spans the whole turn: two thirds of the way round it has come two thirds of the way.
        QVERIFY(std::abs(alphaAt(240) - qRound(255 * 2.0 / 3)) <= 25);
    }

    void glowFadesOutFromItsCentre_data()
    {
        QTest::addColumn<double>("level");
        QTest::newRow("silent") << 0.0;
        QTest::newRow("half") << 0.5;
        QTest::newRow("loud") << 1.0;
    }
    void glowFadesOutFromItsCentre()
    {
        QFETCH(double, level);
        HaloGlow glow;
        // The item is just large enough for the outer circle, so the circle touches the sides
        // while the corners lie outside it.
        glow.setSize(QSizeF(2 * HaloGlow::outerRadius, 2 * HaloGlow::outerRadius));
        glow.setGold(QColor(212, 175, 55));
        glow.setLevel(level);
        const QImage image = painted(glow);
        const QPointF centre(HaloGlow::outerRadius, HaloGlow::outerRadius);

        // Full strength inside the inner circle.
        QVERIFY(std::abs(qAlpha(image.pixel(centre.toPoint())) - qRound(HaloGlow::centreOpacity(level) * 255)) <= 2);
        // The same strength all round at the same distance (within a pixel's rounding), so it is round rather than
        // banded.
        for (double radius : {12.0, 24.0, 36.0}) {
            // The point to the right of the centre is the reference for the others at the same
            // distance.
            const int right = qAlpha(image.pixel(onCircle(centre, radius, 0)));
            // 45 degrees is tested along with the axes. At radius 12 that point is 8.49 pixels
            // away on each axis and is rounded to a whole pixel, so its true distance differs
            // slightly; the tolerance of 6 covers that.
            for (double degrees : {90.0, 180.0, 270.0, 45.0})
                QVERIFY2(std::abs(qAlpha(image.pixel(onCircle(centre, radius, degrees))) - right) <= 6,
                         qPrintable(u"radius %1 at %2°"_s.arg(radius).arg(degrees)));
        }
        // Weaker further out, clear at the edge and beyond.
        QVERIFY(qAlpha(image.pixel(onCircle(centre, 12, 0))) > qAlpha(image.pixel(onCircle(centre, 24, 0))));
        QVERIFY(qAlpha(image.pixel(onCircle(centre, 24, 0))) > qAlpha(image.pixel(onCircle(centre, 36, 0))));
        // Close to the outer edge a faint remainder is allowed, whereas the corner below must be
        // fully clear.
        QVERIFY(qAlpha(image.pixel(onCircle(centre, 45, 0))) <= 8);
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    }

    // The strength at the centre goes from 0.35 in silence to 0.6 at full level, which in 8-bit
    // alpha is 89 and 153.
    void glowCentreFollowsTheVoice()
    {
        QCOMPARE(HaloGlow::centreOpacity(0), 0.35);
        QCOMPARE(HaloGlow::centreOpacity(1), 0.6);
    }

    void ringCutKeepsTheMiddleInSight_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<bool>("inside");
        // The ring is centred on (400, 300); its label box is (380, 330) 40 × 18.
        QTest::newRow("the centre") << QPointF(400, 300) << false;
        QTest::newRow("near the middle") << QPointF(410, 300) << false;
        // The stroke swings between radius 19.5 at rest and 25.5 when pulsed out, and the cut has
        // to hold it over that whole way. Radius 10 is inside the band and radius 35 beyond it;
        // both must stay out of the region.
        QTest::newRow("the stroke at rest") << QPointF(400 - 19.5, 300) << true;
        QTest::newRow("the stroke pulsed out") << QPointF(400, 300 - 25.5) << true;
        QTest::newRow("the stroke diagonally") << QPointF(400 + 15.5, 300 - 15.5) << true;
        QTest::newRow("well outside") << QPointF(400 + 35, 300) << false;
        // This point is 39 from the ring's centre, well past the band, so only the label's box can
        // bring it in. The next row, 10 right of that box, must be out again.
        QTest::newRow("the label") << QPointF(400, 339) << true;
        QTest::newRow("beside the label") << QPointF(430, 339) << false;
    }
    void ringCutKeepsTheMiddleInSight()
    {
        QFETCH(QPointF, point);
        QFETCH(bool, inside);
        const QRect layer(0, 0, 1440, 900);
        const QRegion cut = OverlayWindows::ringCut(QPointF(400, 300), QRectF(380, 330, 40, 18), layer);
        // toPoint() rounds half points first: (380.5, 300) is tested as (381, 300), which is 19
        // from the centre.
        QCOMPARE(cut.contains(point.toPoint()), inside);
        // Without a label, only the band.
        QVERIFY(!OverlayWindows::ringCut(QPointF(400, 300), QRectF(), layer).contains(QPoint(400, 339)));
    }
};

// The views need a GUI application, so this is not the guiless main. The class with Q_OBJECT is
// defined in this source file, which is why its moc output is included after it.
VQ_TEST_MAIN(TestLookViews)
#include "tst_lookviews.moc"
