/*
 * Checks the overlay's logic without any view: where boxes, bubbles and frames go, which calls
 * change the phase, when a timed dismissal takes effect, what an open question returns, and how
 * Glide and CursorHalo move. All waiting is done by advancing a FakeClock, so the times can be
 * tested to the millisecond. Cursors and targets are given in their screen's own points, while
 * window frames come out in global points; the second screen's offset makes a mix-up of the two
 * visible. prepare() has to come before a layer or bubble can appear.
 */
#include "OverlayController.h"
#include "TestMain.h"

#include "CursorHalo.h"
#include "FakeClock.h"
#include "FlippedCoordinates.h"
#include "Glide.h"
#include "SnapToText.h"
#include "TestScreens.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A second screen to the right and lower down: its own top-left corner is not the desktop's.
const ScreenInfo sideScreen{u"HDMI-1"_s, QRect(1440, 180, 1280, 720), 1.0};

// A controller with two screens and a clock that stands still until it is advanced. The clock is
// declared before the controller that uses it, so it also outlives it.
struct OverlayControllerRig
{
    OverlayControllerRig()
    {
        // The order counts: the first screen is the one used when no name is given, and flipped
        // coordinates are measured from its bottom-left corner.
        overlay.setScreens([] { return QList<ScreenInfo>{mainScreen, sideScreen}; });
    }
    FakeClock clock;
    OverlayController overlay{clock};
};

// An answer with fixed texts and no quote, for tests that care only about places. Without `target`
// it has nothing to point at, and then no glide is made.
Answer answerAt(QPointF cursor, std::optional<QPointF> target = std::nullopt)
{
    Answer a;
    a.who = u"Vellmora"_s;
    a.cursor = cursor;
    a.target = target;
    a.label = u"Save"_s;
    a.speech = u"Press Save."_s;
    a.question = u"what now?"_s;
    return a;
}

} // namespace

// Each test builds its own rig or clock, so timers left over from one cannot fire in another.
class TestOverlayController : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Converts between y measured down from the top and y measured up from the bottom. A
    // rectangle's origin moves from its top-left to its bottom-left corner, so its height is part
    // of the sum.
    void flippedCoordinatesRoundTrip()
    {
        const FlippedCoordinates flip = FlippedCoordinates::forScreens({mainScreen, sideScreen});
        // The first screen's top-left corner is (0, 900) measured from its bottom-left corner.
        QCOMPARE(flip.toBottomLeft(QPointF(0, 0)), QPointF(0, 900));
        // The bottom edge of the second screen is at 180 + 720 = 900, level with the first one's,
        // so its flipped y is 900 - 900 = 0.
        QCOMPARE(flip.toBottomLeft(QRectF(1440, 180, 1280, 720)), QRectF(1440, 0, 1280, 720));
        // On the way the y is 900 - (7 + 20) = 873, and the same sum, 900 - (873 + 20), gives 7
        // again.
        QCOMPARE(flip.toTopLeft(flip.toBottomLeft(QRectF(3, 7, 10, 20))), QRectF(3, 7, 10, 20));
    }

    // Ask box frames in global top-left points.
    void askBoxPlacement_data()
    {
        QTest::addColumn<ScreenInfo>("screen");
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<QRect>("frame");
        QTest::newRow("18 right and 18 below") << mainScreen << QPointF(100, 200) << QRect(118, 218, 400, 78);
        // 1440 - 400 - 12 = 1028 from the screen's left edge.
        QTest::newRow("near the right edge") << mainScreen << QPointF(1400, 200) << QRect(1028, 218, 400, 78);
        // The bottom stays 12 points above the screen's bottom: 900 - 12 - 78 = 810.
        QTest::newRow("near the bottom") << mainScreen << QPointF(100, 880) << QRect(118, 810, 400, 78);
        // (-40 + 18, -30 + 18) = (-22, -12) is left as it is. Only the right and bottom edges hold
        // the box back.
        QTest::newRow("no clamp at the left or top") << mainScreen << QPointF(-40, -30) << QRect(-22, -12, 400, 78);
        // The cursor is in the screen's own points: 1440 + 1250 + 18 = 2708 is past the limit of
        // 2308, and 180 + 700 + 18 = 898 is past 810. Here 412 is the box's width plus the
        // 12-point margin, and 90 is its height plus the same margin.
        QTest::newRow("second screen") << sideScreen << QPointF(1250, 700)
                                       << QRect(1440 + 1280 - 412, 180 + 720 - 90, 400, 78);
    }
    void askBoxPlacement()
    {
        QFETCH(ScreenInfo, screen);
        QFETCH(QPointF, cursor);
        QFETCH(QRect, frame);
        QCOMPARE(OverlayController::askBoxFrame(screen, cursor, {mainScreen, sideScreen}), frame);
    }

    // Bubble centres in the screen's own top-left points.
    void bubblePlacement_data()
    {
        QTest::addColumn<QPointF>("cursor");
        QTest::addColumn<QSizeF>("screen");
        QTest::addColumn<QPointF>("centre");
        QTest::newRow("200 right, 140 below") << QPointF(100, 100) << QSizeF(1440, 900) << QPointF(300, 240);
        // 1400 + 200 = 1600 is too far right, so the centre stops 182 short of the edge: 1440 -
        // 182 = 1258.
        QTest::newRow("near the right edge") << QPointF(1400, 100) << QSizeF(1440, 900) << QPointF(1258, 240);
        QTest::newRow("at least 182 from the left") << QPointF(-100, 100) << QSizeF(1440, 900) << QPointF(182, 240);
        // 640 + 250 = 890 > 888: above the cursor.
        QTest::newRow("near the bottom") << QPointF(100, 640) << QSizeF(1440, 900) << QPointF(300, 500);
        // 638 + 250 = 888 is exactly the limit of 900 - 12, and reaching it still counts as
        // fitting. The centre is then the usual 140 below: 638 + 140 = 778.
        QTest::newRow("just fits below") << QPointF(100, 638) << QSizeF(1440, 900) << QPointF(300, 778);
        // 150 + 250 = 400 is past 300 - 12 = 288, so the bubble goes above the cursor. That would
        // be 150 - 140 = 10, which is raised to the smallest centre allowed, 122.
        QTest::newRow("short screen keeps 122") << QPointF(100, 150) << QSizeF(1440, 300) << QPointF(300, 122);
        QTest::newRow("error note at (80, 80)") << QPointF(80, 80) << QSizeF(2560, 1440) << QPointF(280, 220);
    }
    void bubblePlacement()
    {
        QFETCH(QPointF, cursor);
        QFETCH(QSizeF, screen);
        QFETCH(QPointF, centre);
        QCOMPARE(OverlayController::bubblePoint(cursor, screen), centre);
    }

    // bubblePoint() works in one screen's own points; bubbleCentreOn() adds that screen's origin
    // to the result.
    void bubbleCentreIsGlobal()
    {
        QCOMPARE(OverlayController::bubbleCentreOn(sideScreen, QPointF(100, 100), {mainScreen, sideScreen}),
                 QPointF(1440 + 300, 180 + 240));
        // Half the size is taken off the centre and the result rounded: 300 - 190 = 110, and 240 -
        // 100.5 = 139.5 becomes 140.
        QCOMPARE(OverlayController::frameAround(QPointF(300, 240), QSizeF(380, 201)), QRect(110, 140, 380, 201));
    }

    // The look's road: thinking on a fixture shot, an answer with a snapped target, the bubble, dismissal.
    void drivesALookFromThinkingToDismissal()
    {
        // Uses the second screen throughout, so that a missing or doubled screen offset would show
        // up in the numbers.
        OverlayControllerRig rig;
        Shot shot;
        shot.image = QImage(QSize(720, 360), QImage::Format_RGB32);
        shot.screen = sideScreen;
        shot.scale = 0.5;
        shot.cursorLocal = QPointF(400, 200);
        // The lines are in the shot's pixels, not in points. The second one has its centre at (300
        // + 60, 150 + 10) = (360, 160).
        const QList<ScreenLine> lines{{u"File Edit View"_s, QRectF(10, 10, 200, 20)},
                                      {u"Save changes"_s, QRectF(300, 150, 120, 20)}};

        rig.overlay.prepare(shot.screen);
        QVERIFY(rig.overlay.layerShown());
        QCOMPARE(rig.overlay.layerFrame(), sideScreen.geometry);
        rig.overlay.showThinking(shot.cursorLocal, u"Vellmora"_s);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Thinking);
        QCOMPARE(rig.overlay.thinkingCentre(), QPointF(430, 230));

        // The reply points near the second line by its label; the target snaps to its centre, in points.
        const QPointF snapped = snapToText(QPointF(290, 140), u"Save changes"_s, lines);
        // The shot has half a pixel to a point, so dividing by the scale turns the snapped (360,
        // 160) into (720, 320) in the screen's points.
        Answer answer = answerAt(shot.cursorLocal, snapped / shot.scale);
        rig.overlay.showAnswer(answer);
        rig.overlay.showBubble(answer);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
        QVERIFY(rig.overlay.bubbleShown());
        // The bubble has its own window and is placed globally, with the screen's origin added.
        // The glide below is drawn on the layer and starts at the same place in the layer's own
        // points, (600, 340).
        QCOMPARE(rig.overlay.bubbleCentre(), QPointF(1440 + 600, 180 + 340));
        QVERIFY(rig.overlay.glide());
        QCOMPARE(rig.overlay.glide()->from(), QPointF(600, 340));
        QCOMPARE(rig.overlay.glide()->to(), QPointF(720, 320));

        // The delay is in seconds. The glide over this short way ends long before, and that alone
        // must not end the phase.
        rig.overlay.dismiss(14);
        rig.clock.advance(13900ms);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
        // 13.9 s + 0.1 s is exactly 14 s, so the dismissal may come neither earlier nor later.
        rig.clock.advance(100ms);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
        // A single dismissal takes the bubble, the layer and the glide away together.
        QVERIFY(!rig.overlay.bubbleShown());
        QVERIFY(!rig.overlay.layerShown());
        QVERIFY(!rig.overlay.glide());
    }

    void laterActivityCancelsATimedDismissal_data()
    {
        // `between` names the call made while a dismissal is pending, and `cancels` says whether
        // the first one is dropped because of it.
        QTest::addColumn<QString>("between");
        QTest::addColumn<bool>("cancels");
        QTest::newRow("showThinking") << u"thinking"_s << true;
        QTest::newRow("showAnswer") << u"answer"_s << true;
        QTest::newRow("newer dismiss(after:)") << u"later"_s << true;
        // An error, a bubble or a new prepare() leaves the pending dismissal running, so what they
        // show goes away at the time set before.
        QTest::newRow("showError") << u"error"_s << false;
        QTest::newRow("showBubble") << u"bubble"_s << false;
        QTest::newRow("prepare") << u"prepare"_s << false;
    }
    void laterActivityCancelsATimedDismissal()
    {
        QFETCH(QString, between);
        QFETCH(bool, cancels);
        OverlayControllerRig rig;
        rig.overlay.prepare(mainScreen);
        rig.overlay.showAnswer(answerAt(QPointF(50, 50)));
        rig.overlay.dismiss(6);
        rig.clock.advance(3s);
        if (between == u"thinking"_s)
            rig.overlay.showThinking(QPointF(1, 1), u"Vellmora"_s);
        else if (between == u"answer"_s)
            rig.overlay.showAnswer(answerAt(QPointF(2, 2)));
        else if (between == u"later"_s)
            rig.overlay.dismiss(20);
        else if (between == u"error"_s)
            rig.overlay.showError(u"oops"_s, QPointF(3, 3));
        else if (between == u"bubble"_s)
            rig.overlay.showBubble(answerAt(QPointF(4, 4)));
        else
            rig.overlay.prepare(mainScreen);
        // 3 + 3 = 6 s is when the first dismissal is due. If dismiss(20) took its place, the end
        // would come only at 3 + 20 = 23 s, so the phase is still there at this point.
        rig.clock.advance(3s);
        QCOMPARE(rig.overlay.phase() == OverlayController::Phase::Hidden, !cancels);
    }

    void errorNoteIsDismissedBySixSeconds()
    {
        OverlayControllerRig rig;
        // With no screen named, the first one in the list is prepared.
        rig.overlay.prepare(QString());
        QCOMPARE(rig.overlay.screen()->name, mainScreen.name);
        rig.overlay.showError(u"Couldn't encode the screenshot."_s, QPointF(80, 80));
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Error);
        // The note's centre follows the same rule as a bubble's: (80 + 200, 80 + 140).
        QCOMPARE(rig.overlay.noteCentre(), QPointF(280, 220));
        rig.overlay.dismiss(6);
        rig.clock.advance(6s);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);
    }

    // With no screens at all the phase still changes to Answer, but neither bubble nor layer is
    // shown. The look's logic can go on where there is nowhere to draw.
    void bubbleNeedsAPreparedScreen()
    {
        FakeClock clock;
        OverlayController overlay(clock);
        overlay.setScreens([] { return QList<ScreenInfo>(); });
        overlay.prepare(QString());
        overlay.showAnswer(answerAt(QPointF(10, 10)));
        overlay.showBubble(answerAt(QPointF(10, 10)));
        QCOMPARE(overlay.phase(), OverlayController::Phase::Answer);
        QVERIFY(!overlay.bubbleShown());
        QVERIFY(!overlay.layerShown());
    }

    void askReturnsWhatTheBoxSends_data()
    {
        // `how` picks the way the question ends: 0 and 1 send a text, 2 closes the box and 3
        // dismisses the whole overlay.
        QTest::addColumn<int>("how");
        QTest::addColumn<std::optional<QString>>("result");
        QTest::newRow("sent text, not trimmed") << 0 << std::optional<QString>(u"  why? "_s);
        // Sending nothing and not sending are different results: the first is an optional that
        // holds an empty text, the second an optional without a value.
        QTest::newRow("sent empty") << 1 << std::optional<QString>(QString());
        QTest::newRow("closed") << 2 << std::optional<QString>();
        QTest::newRow("dismissed") << 3 << std::optional<QString>();
    }
    void askReturnsWhatTheBoxSends()
    {
        QFETCH(int, how);
        QFETCH(std::optional<QString>, result);
        OverlayControllerRig rig;
        Shot shot;
        shot.screen = mainScreen;
        shot.cursorLocal = QPointF(1400, 200);
        // A QCoro task runs at once up to its first wait, so the box is already open when ask()
        // returns. The task is kept, because its result is collected only at the end.
        QCoro::Task<std::optional<QString>> asking = rig.overlay.ask(shot, u"Vellmora"_s);
        QVERIFY(rig.overlay.askOpen());
        // 1400 + 18 would run past the right edge, so the box is held at 1440 - 400 - 12 = 1028.
        QCOMPARE(rig.overlay.askFrame(), QRect(1028, 218, 400, 78));
        QCOMPARE(rig.overlay.askWho(), u"Vellmora"_s);
        // send() only raises a count for the box to notice. The question stays open until
        // finishAsk() or a dismissal gives the result.
        rig.overlay.askControl()->send();
        QCOMPARE(rig.overlay.askControl()->sends(), 1);
        if (how == 0)
            rig.overlay.finishAsk(u"  why? "_s);
        else if (how == 1)
            rig.overlay.finishAsk(QString());
        else if (how == 2)
            rig.overlay.finishAsk(std::nullopt);
        else
            rig.overlay.dismiss();
        // The box is closed as soon as finishAsk() or dismiss() returns, before anyone has
        // collected the result.
        QVERIFY(!rig.overlay.askOpen());
        QCOMPARE(QCoro::waitFor(std::move(asking)), result);
        // A second finish finds nothing to resume.
        rig.overlay.finishAsk(u"again"_s);
        QVERIFY(!rig.overlay.askOpen());
    }

    // deeper() reports two things in a fixed order, first that the bubble has closed and then the
    // answer to go deeper into. closeBubble() reports only the first.
    void bubbleActionsAreReported()
    {
        OverlayControllerRig rig;
        QStringList calls;
        std::optional<Answer> handed;
        QObject::connect(&rig.overlay, &OverlayController::bubbleClosed, &rig.overlay, [&] { calls << u"close"_s; });
        QObject::connect(&rig.overlay, &OverlayController::deeperAsked, &rig.overlay, [&](const Answer &a) {
            calls << u"deeper"_s;
            handed = a;
        });
        Answer answer = answerAt(QPointF(10, 10));
        answer.quote = Answer::Quote{u"Be still."_s, u"Rumi"_s, u"q1"_s};
        rig.overlay.prepare(mainScreen);
        rig.overlay.showAnswer(answer);
        rig.overlay.showBubble(answer);
        rig.overlay.deeper();
        QCOMPARE(calls, (QStringList{u"close"_s, u"deeper"_s}));
        // The whole answer is handed over, its quote included, so the listener does not have to
        // ask for it again.
        QCOMPARE(handed, std::optional<Answer>(answer));
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Hidden);

        calls.clear();
        rig.overlay.prepare(mainScreen);
        // Shown again without showAnswer(), which is enough for a bubble on a prepared screen.
        rig.overlay.showBubble(answer);
        rig.overlay.closeBubble();
        QCOMPARE(calls, QStringList{u"close"_s});
        QVERIFY(!rig.overlay.bubbleShown());

        // With nothing listening the bubble still closes.
        QObject::disconnect(&rig.overlay, &OverlayController::bubbleClosed, nullptr, nullptr);
        QObject::disconnect(&rig.overlay, &OverlayController::deeperAsked, nullptr, nullptr);
        rig.overlay.showBubble(answer);
        rig.overlay.deeper();
        QVERIFY(!rig.overlay.bubbleShown());
    }

    void answerWithoutTargetHasNoGlide()
    {
        OverlayControllerRig rig;
        rig.overlay.prepare(mainScreen);
        rig.overlay.showAnswer(answerAt(QPointF(10, 10)));
        QVERIFY(!rig.overlay.glide());
    }

    // The glide flies only to a place on the layer's screen (1440 × 900 here); the answer itself still shows.
    void glideOnlyToATargetOnTheScreen_data()
    {
        // The edges belong to the screen: 0 and exactly 1440 or 900 still glide, while half a
        // point outside does not.
        QTest::addColumn<QPointF>("target");
        QTest::addColumn<bool>("glides");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("inside") << QPointF(900, 500) << true;
        QTest::newRow("top-left corner") << QPointF(0, 0) << true;
        QTest::newRow("bottom-right corner") << QPointF(1440, 900) << true;
        QTest::newRow("just left") << QPointF(-0.5, 500) << false;
        QTest::newRow("just below") << QPointF(900, 900.5) << false;
        QTest::newRow("+3e9") << QPointF(3e9, 3e9) << false;
        QTest::newRow("-3e9") << QPointF(-3e9, 500) << false;
        // Finite, yet too large to work with: squaring it for a distance already overflows a
        // double to infinity. Such a target must be refused before the flight is worked out.
        QTest::newRow("+1e308") << QPointF(1e308, 500) << false;
        QTest::newRow("-1e308") << QPointF(900, -1e308) << false;
        // Comparisons with NaN are false, so the check has to accept what is inside; one that only
        // turns away what is outside would let NaN through.
        QTest::newRow("NaN") << QPointF(nan, nan) << false;
        QTest::newRow("infinite") << QPointF(inf, 500) << false;
    }
    void glideOnlyToATargetOnTheScreen()
    {
        QFETCH(QPointF, target);
        QFETCH(bool, glides);
        OverlayControllerRig rig;
        rig.overlay.prepare(mainScreen);
        const Answer answer = answerAt(QPointF(100, 100), target);
        rig.overlay.showAnswer(answer);
        rig.overlay.showBubble(answer);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
        QVERIFY(rig.overlay.bubbleShown());
        // A refused target leaves no glide at all, not one held at the screen's edge.
        QCOMPARE(rig.overlay.glide() != nullptr, glides);
        if (glides)
            QCOMPARE(rig.overlay.glide()->to(), target);
        // Long enough for the longest of these flights to go out, pause and come back. With no
        // dismissal asked for, the answer stays.
        rig.clock.advance(8s);
        QCOMPARE(rig.overlay.phase(), OverlayController::Phase::Answer);
    }

    // Frames go to the window system as 16-bit numbers: whatever the point, a frame stays in that range and keeps
    // its size, and nothing overflows on the way to whole numbers.
    void framesStayInTheWindowSystemsRange_data()
    {
        QTest::addColumn<QPointF>("point");
        QTest::addColumn<QPoint>("origin");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        QTest::newRow("ordinary") << QPointF(300, 240) << QPoint(110, 140);
        QTest::newRow("+3e9") << QPointF(3e9, 3e9) << QPoint(32767, 32767);
        // Each coordinate is limited by itself: x is held at the lowest value while y is the usual
        // 240 - 100 = 140.
        QTest::newRow("-3e9") << QPointF(-3e9, 240) << QPoint(-32768, 140);
        QTest::newRow("+1e308") << QPointF(1e308, -1e308) << QPoint(32767, -32768);
        QTest::newRow("infinite") << QPointF(inf, -inf) << QPoint(32767, -32768);
        // NaN has no nearest limit, and converting it to an integer is undefined in C++, so it
        // needs a fixed result of its own.
        QTest::newRow("NaN") << QPointF(nan, nan) << QPoint(0, 0);
    }
    void framesStayInTheWindowSystemsRange()
    {
        QFETCH(QPointF, point);
        QFETCH(QPoint, origin);
        // The limit applies to the top-left corner, and the size is added unchanged, so a far-off
        // point moves the frame but does not squash it.
        QCOMPARE(OverlayController::frameAround(point, QSizeF(380, 200)), QRect(origin, QSize(380, 200)));
        const QRect ask = OverlayController::askBoxFrame(mainScreen, point, {mainScreen, sideScreen});
        QCOMPARE(ask.size(), QSize(400, 78));
        // Only the range is asked for, because the box's own limits at the right and bottom may
        // stop it well before the 16-bit ones.
        QVERIFY(ask.left() >= -32768 && ask.left() <= 32767 && ask.top() >= -32768 && ask.top() <= 32767);
    }

    // The three times fit one second per 900 points, held between 0.6 and 1.4 s: 450 points alone
    // would give 0.5 and 1800 would give 2. The middle of the arc is a quarter of each end plus
    // half the control point, so 0.25 × 300 + 0.5 × 180 + 0.25 × 300 = 240.
    void glideFlightTimeAndCurve()
    {
        QCOMPARE(Glide::flightTime(QPointF(0, 0), QPointF(450, 0)), 0.6);
        QCOMPARE(Glide::flightTime(QPointF(0, 0), QPointF(1800, 0)), 1.4);
        QCOMPARE(Glide::flightTime(QPointF(0, 0), QPointF(0, 900)), 1.0);
        // Control point (300, 180) for (100, 300) → (500, 300): the curve's middle is at y = 240.
        QCOMPARE(Glide::arc(0.5, QPointF(100, 300), QPointF(500, 300)), QPointF(300, 240));
        // 1000 apart: the rise is capped at 180.
        QCOMPARE(Glide::arc(0.5, QPointF(0, 300), QPointF(1000, 300)), QPointF(500, 210));
        // Slow at both ends and symmetrical: 4 × 0.25³ = 0.0625, and at 0.75 the same amount is
        // missing from 1.
        QCOMPARE(Glide::ease(0.25), 0.0625);
        QCOMPARE(Glide::ease(0.75), 0.9375);
    }

    void glideFrames_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<bool>("ring");
        QTest::addColumn<int>("typed");
        QTest::addColumn<bool>("orb");
        QTest::addColumn<double>("opacity");
        // From (0, 0) to (450, 0): D = 0.6; a label of 10 characters.
        QTest::newRow("leaving") << 0.0 << false << 0 << true << 1.0;
        QTest::newRow("arrived") << 0.6 << true << 0 << true << 1.0;
        // A letter comes every 0.045 s after the arrival. The time lies exactly on the third
        // letter's boundary, so a small rounding error in the sum must not cost a letter.
        QTest::newRow("typing") << 0.6 + 0.045 * 3 << true << 3 << true << 1.0;
        QTest::newRow("label complete") << 0.6 + 0.45 << true << 10 << true << 1.0;
        // The way back begins at 0.6 + 3 = 3.6 s. At 0.8 of it, 4.08 s, the orb has faded to half,
        // while ring and label stay whole.
        QTest::newRow("flying back, fading") << 0.6 + 3 + 0.6 * 0.8 << true << 10 << true << 0.5;
        QTest::newRow("gone") << 2 * 0.6 + 3 << true << 10 << false << 0.0;
    }
    void glideFrames()
    {
        QFETCH(double, t);
        QFETCH(bool, ring);
        QFETCH(int, typed);
        QFETCH(bool, orb);
        QFETCH(double, opacity);
        const Glide::Frame frame = Glide::frameAt(t, QPointF(0, 0), QPointF(450, 0), 10);
        QCOMPARE(frame.ring, ring);
        QCOMPARE(frame.typed, typed);
        QCOMPARE(frame.orb, orb);
        // The times are sums of decimal fractions, which a double cannot hold exactly, so the
        // opacity is compared with a small tolerance.
        QVERIFY2(qAbs(frame.orbOpacity - opacity) < 1e-6, qPrintable(QString::number(frame.orbOpacity)));
    }

    void glideRunsOnTheClockAndStops()
    {
        FakeClock clock;
        // The last argument is reduced motion: false flies, true starts at the end state, as the
        // second glide below shows.
        Glide glide(clock, QPointF(0, 0), QPointF(450, 0), u"0123456789"_s, false);
        QVERIFY(!glide.ringShown());
        // Frames come every 16 ms: the one at 0.704 s shows two letters.
        clock.advance(704ms);
        QVERIFY(glide.ringShown());
        QCOMPARE(glide.typedLabel(), u"01"_s);
        // 2D + 3 + 0.45 + 0.2 = 4.85 s.
        clock.advance(4096ms);
        // 704 + 4096 ms = 4.8 s, which is 50 ms too early.
        QVERIFY(!glide.finished());
        // The first 16 ms frame past 4.85 s is the one at 4.864 s, so the glide has ended by 4.9
        // s.
        clock.advance(100ms);
        QVERIFY(glide.finished());
        QCOMPARE(glide.typedLabel(), u"0123456789"_s);
        QVERIFY(!glide.orbShown());
        // A finished glide stops its own timer; one left running would go on waking the program
        // for nothing.
        QCOMPARE(clock.activeTimers(), 0);

        Glide still(clock, QPointF(0, 0), QPointF(450, 0), u"Save"_s, true);
        QVERIFY(still.finished());
        QVERIFY(still.ringShown());
        QVERIFY(!still.orbShown());
        QCOMPARE(still.typedLabel(), u"Save"_s);
    }

    void labelsCountWhatTheUserSees()
    {
        // One flag made of two code points, each stored as two UTF-16 units, then two letters. The
        // string's size() is 6, but a reader sees 3 characters.
        const QString flag = u"\U0001F1EB\U0001F1F7ok"_s;
        QCOMPARE(Glide::characterCount(flag), 3);
        // A cut by code units or code points would split the flag, and half a flag shows up as
        // something else while the label is typed.
        QCOMPARE(Glide::prefix(flag, 1), u"\U0001F1EB\U0001F1F7"_s);
        QCOMPARE(Glide::prefix(flag, 9), flag);
    }

    void haloRules()
    {
        FakeClock clock;
        QPointF pointer(500, 400);
        CursorHalo halo(clock);
        // The lambda reads `pointer` by reference, so assigning to the variable further down moves
        // the mouse as far as the halo can tell.
        halo.setPointer([&] { return pointer; });

        halo.set(CursorHalo::Mode::Thinking);
        QCOMPARE(halo.mode(), CursorHalo::Mode::Listening); // no panel yet

        halo.show(CursorHalo::Mode::Listening);
        QVERIFY(halo.isVisible());
        QVERIFY(halo.panelShown());
        // The panel is centred on the pointer, 48 points to each side: 500 - 48 = 452 and 400 - 48
        // = 352.
        QCOMPARE(halo.panelOrigin(), QPointF(452, 352));
        QCOMPARE(CursorHalo::current(), &halo);

        halo.hear(0.5);
        QCOMPARE(halo.level(), 0.5);
        // A change of 0.02 is too small and is ignored, while 0.03 is taken. The comparison is
        // with the level last kept, so small steps in one direction still add up to a change.
        halo.hear(0.52);
        QCOMPARE(halo.level(), 0.5);
        halo.hear(0.53);
        QCOMPARE(halo.level(), 0.53);

        pointer = QPointF(10, 20);
        clock.advance(20ms);
        // 10 - 48 = -38 and 20 - 48 = -28: the panel may hang over the screen's edge, since
        // holding it back would move it off the pointer.
        QCOMPARE(halo.panelOrigin(), QPointF(-38, -28));

        halo.set(CursorHalo::Mode::Thinking);
        QCOMPARE(halo.mode(), CursorHalo::Mode::Thinking);
        // The voice counts only while listening, so the level keeps its last value here.
        halo.hear(0.9);
        QCOMPARE(halo.level(), 0.53);

        // Shown again: mode and level reset, still one follower.
        halo.show(CursorHalo::Mode::Listening);
        QCOMPARE(halo.level(), 0.0);
        QCOMPARE(clock.activeTimers(), 1);

        halo.hide();
        QVERIFY(!halo.isVisible());
        // The halo stops being the current one at once, although its panel stays 0.22 s longer for
        // the fade.
        QVERIFY(!CursorHalo::current());
        clock.advance(200ms);
        QVERIFY(halo.panelShown());
        halo.show(CursorHalo::Mode::Thinking); // within 0.22 s: the panel stays
        // 200 + 100 = 300 ms after hide() the old removal would have been due. The panel is still
        // there, so show() has called that removal off.
        clock.advance(100ms);
        QVERIFY(halo.panelShown());
        halo.hide();
        clock.advance(220ms);
        QVERIFY(!halo.panelShown());
        pointer = QPointF(0, 0);
        clock.advance(100ms);
        // The origin is still the one from the pointer at (10, 20), although the pointer has moved
        // since.
        QCOMPARE(halo.panelOrigin(), QPointF(-38, -28)); // no longer following
    }

    // current() stands for the halo of a look. One shown as companion neither takes that place nor
    // clears it when it hides, so both can be on the screen together.
    void companionHaloLeavesCurrentAlone()
    {
        FakeClock clock;
        CursorHalo look(clock);
        CursorHalo companion(clock);
        look.show(CursorHalo::Mode::Thinking);
        companion.show(CursorHalo::Mode::Companion);
        QCOMPARE(CursorHalo::current(), &look);
        companion.hide();
        QCOMPARE(CursorHalo::current(), &look);
        look.hide();
        QVERIFY(!CursorHalo::current());
    }
};

// Nothing here opens a window, and QImage works without a GUI application, so the guiless main is
// enough. It still provides the application object and event loop that waiting for a coroutine
// relies on.
VQ_TEST_GUILESS_MAIN(TestOverlayController)
#include "tst_overlaycontroller.moc"
