/*
 * Places and switches what a look shows over the screen: ask box, thinking note, answer with its
 * glide, bubble and error. A look waits in ask() until finishAsk() hands it the text, or nothing
 * when the box closes unanswered. The show methods store their content first and then let
 * setPhase() or a signal announce it. prepare() has to come before showBubble(), which shows
 * nothing without a screen. showThinking(), showAnswer() and both dismissals raise one shared
 * token, so an earlier timed dismissal lapses.
 */
#include "OverlayController.h"

#include "Clock.h"
#include "FlippedCoordinates.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <chrono>
#include <cmath>

namespace {

// A layer without a screen never clamps against an edge.
constexpr QSizeF unboundedLayer{1e6, 1e6};

// Frames go to the window system as 16-bit numbers (X's window positions): a position is brought into that range
// before it becomes a whole number, so no conversion overflows; one that is not a number counts as 0.
int windowCoordinate(double value)
{
    if (std::isnan(value))
        return 0;
    return int(std::lround(std::clamp(value, -32768.0, 32767.0)));
}

int windowExtent(double value)
{
    if (std::isnan(value))
        return 0;
    // Rounded up so a fractional size is not cropped: 100.2 becomes 101, and a negative size
    // becomes 0.
    return int(std::ceil(std::clamp(value, 0.0, 65535.0)));
}

// The answer's place is a point on the layer's screen (its corners included); the glide flies nowhere else.
bool onLayer(QPointF point, QSizeF layer)
{
    return point.x() >= 0 && point.y() >= 0 && point.x() <= layer.width() && point.y() <= layer.height();
}

} // namespace

OverlayController::OverlayController(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_screens(systemScreens)
{}

OverlayController::~OverlayController() = default;

void OverlayController::setScreens(std::function<QList<ScreenInfo>()> screens)
{
    m_screens = std::move(screens);
}

QList<ScreenInfo> OverlayController::screens() const
{
    return m_screens ? m_screens() : QList<ScreenInfo>();
}

// The bubble's centre in the layer's own coordinates, right of and below the pointer. On a 1440 by
// 900 screen a pointer at (100, 100) gives (300, 240).
QPointF OverlayController::bubblePoint(QPointF c, QSizeF screen)
{
    const double half = bubbleContentWidth / 2; // 170
    double x = std::max(c.x() + 30 + half, half + 12);
    // The right margin is applied last, so it wins on a screen too narrow for both.
    x = std::min(x, screen.width() - half - 12);
    double y = c.y() + 30 + 110;
    // The bubble is reckoned 220 high. With the pointer at y 800 on a 900 high screen its lower
    // edge would be 1050, past 888, so it flips above the pointer to y 660.
    if (c.y() + 30 + 110 + 110 > screen.height() - 12)
        y = c.y() - 30 - 110;
    y = std::max(y, 110.0 + 12);
    return {x, y};
}

QRect OverlayController::askBoxFrame(const ScreenInfo &screen, QPointF c, const QList<ScreenInfo> &screens)
{
    const FlippedCoordinates flip = FlippedCoordinates::forScreens(screens, QRectF(screen.geometry));
    const QRectF frame = flip.toBottomLeft(QRectF(screen.geometry));
    const double left = frame.x();
    const double right = frame.x() + frame.width();
    const double bottom = frame.y();
    const double top = frame.y() + frame.height();
    // Coordinates here grow upwards, so below the pointer means a smaller y. The box keeps 12 from
    // the right and bottom edges, even if that moves it over the pointer.
    const double x = std::min(left + c.x() + 18, right - askSize.width() - 12);
    const double y = std::max(top - c.y() - 18 - askSize.height(), bottom + 12);
    const QPointF origin = flip.toTopLeft(QRectF(QPointF(x, y), askSize)).topLeft();
    return QRect(QPoint(windowCoordinate(origin.x()), windowCoordinate(origin.y())), askSize.toSize());
}

QPointF OverlayController::bubbleCentreOn(const ScreenInfo &screen, QPointF c, const QList<ScreenInfo> &screens)
{
    const FlippedCoordinates flip = FlippedCoordinates::forScreens(screens, QRectF(screen.geometry));
    const QRectF frame = flip.toBottomLeft(QRectF(screen.geometry));
    const QPointF local = bubblePoint(c, QSizeF(screen.geometry.size()));
    // The local point counts down from the screen's top, so it is subtracted from the frame's
    // upper edge before flipping back to desktop coordinates.
    const QPointF centre(frame.x() + local.x(), frame.y() + frame.height() - local.y());
    return flip.toTopLeft(centre);
}

QRect OverlayController::frameAround(QPointF centre, QSizeF size)
{
    const QPointF origin = centre - QPointF(size.width() / 2, size.height() / 2);
    return QRect(QPoint(windowCoordinate(origin.x()), windowCoordinate(origin.y())),
                 QSize(windowExtent(size.width()), windowExtent(size.height())));
}

QPointF OverlayController::noteCentre() const
{
    // Local to the layer, unlike bubbleCentreOn(), which answers in desktop coordinates.
    return bubblePoint(m_cursor, m_screen ? QSizeF(m_screen->geometry.size()) : unboundedLayer);
}

void OverlayController::prepare(const ScreenInfo &screen)
{
    m_screen = screen;
    m_layerShown = true;
    Q_EMIT layerChanged();
}

void OverlayController::prepare(const QString &screenName)
{
    const QList<ScreenInfo> all = screens();
    if (all.isEmpty())
        return;
    const auto named = std::find_if(all.begin(), all.end(),
                                    [&](const ScreenInfo &s) { return !screenName.isEmpty() && s.name == screenName; });
    // An empty or unknown name falls back to the first screen, so an error can be shown before any
    // shot exists.
    prepare(named != all.end() ? *named : all.first());
}

// A QCoro task starts at once, so the box is announced during the call itself, before anyone
// awaits the result. The arguments are taken by value because they must outlive the caller's
// statement.
QCoro::Task<std::optional<QString>> OverlayController::ask(Shot shot, QString who)
{
    Handoff<std::optional<QString>> handoff;
    m_askWaiter = handoff;
    m_askControl = std::make_unique<AskControl>();
    m_askWho = who;
    m_askFrame = askBoxFrame(shot.screen, shot.cursorLocal, screens());
    Q_EMIT askChanged();
    // A named awaiter: GCC 12 destroys a temporary inside co_await twice.
    const std::optional<QString> text = co_await handoff;
    co_return text;
}

void OverlayController::finishAsk(std::optional<QString> text)
{
    if (m_askControl) {
        // Released at once, so a second call finds no control, but deleted later, since the call
        // may come from the control's own signal.
        m_askControl.release()->deleteLater();
        m_askWho.clear();
        m_askFrame = QRect();
        Q_EMIT askChanged();
    }
    // The waiting look resumes from the event loop, not inside the caller of finishAsk.
    if (const auto waiter = std::exchange(m_askWaiter, std::nullopt))
        waiter->deliver(std::move(text));
}

void OverlayController::setPhase(Phase phase)
{
    // A glide survives only into an answer that has a target. Callers therefore set or clear
    // m_answer before they change the phase.
    if (m_glide && !(phase == Phase::Answer && m_answer && m_answer->target))
        m_glide.release()->deleteLater();
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void OverlayController::showThinking(QPointF at, const QString &who)
{
    // Makes a dismissal still pending from an earlier answer lapse, so it cannot close this look.
    ++m_dismissToken;
    m_cursor = at;
    m_who = who;
    m_message.clear();
    m_answer.reset();
    setPhase(Phase::Thinking);
}

void OverlayController::showAnswer(const Answer &answer)
{
    ++m_dismissToken;
    m_cursor = answer.cursor;
    m_who = answer.who;
    m_message.clear();
    m_answer = answer;
    // The previous glide goes even when the new answer has no target or one off the layer.
    if (m_glide)
        m_glide.release()->deleteLater();
    const QSizeF layer = m_screen ? QSizeF(m_screen->geometry.size()) : unboundedLayer;
    if (answer.target && onLayer(*answer.target, layer)) {
        m_glide = std::make_unique<Glide>(m_clock, bubblePoint(answer.cursor, layer), *answer.target, answer.label,
                                          m_reduceMotion);
    }
    setPhase(Phase::Answer);
}

void OverlayController::showError(const QString &message, QPointF at)
{
    // The token stays as it is here; LookRun::failed() starts the error's own timed dismissal
    // right afterwards.
    m_cursor = at;
    m_message = message;
    m_answer.reset();
    setPhase(Phase::Error);
}

void OverlayController::showBubble(const Answer &answer)
{
    // An old bubble is withdrawn with its own signal first, so listeners see it go before the new
    // one comes.
    if (m_bubble) {
        m_bubble.reset();
        Q_EMIT bubbleChanged();
    }
    if (!m_screen)
        return;
    m_bubbleCentre = bubbleCentreOn(*m_screen, answer.cursor, screens());
    m_bubble = answer;
    Q_EMIT bubbleChanged();
}

void OverlayController::dismiss()
{
    ++m_dismissToken;
    // A look still waiting for its question resumes with none and ends, instead of waiting
    // forever.
    if (m_askControl || m_askWaiter)
        finishAsk(std::nullopt);
    if (m_bubble) {
        m_bubble.reset();
        Q_EMIT bubbleChanged();
    }
    m_answer.reset();
    setPhase(Phase::Hidden);
    if (m_layerShown) {
        m_layerShown = false;
        Q_EMIT layerChanged();
    }
}

void OverlayController::dismiss(double afterSeconds)
{
    // The latest call wins. If this takes token 5 and showAnswer() raises it to 6, the timer finds
    // a mismatch and does nothing. Negative delays count as 0.
    const qint64 token = ++m_dismissToken;
    const auto delay = std::chrono::milliseconds(std::llround(std::max(0.0, afterSeconds) * 1000));
    m_clock.singleShot(delay, this, [this, token] {
        if (token == m_dismissToken)
            dismiss();
    });
}

void OverlayController::closeBubble()
{
    // A listener may destroy the controller while handling the signal, so it is checked before
    // going on.
    QPointer<OverlayController> self(this);
    Q_EMIT bubbleClosed();
    if (self)
        dismiss();
}

void OverlayController::deeper()
{
    // Copied first, because dismiss() clears m_bubble. The request goes out after the dismissal,
    // so a listener that starts a new look finds the phase Hidden.
    const std::optional<Answer> shown = m_bubble;
    QPointer<OverlayController> self(this);
    Q_EMIT bubbleClosed();
    if (!self)
        return;
    dismiss();
    if (shown)
        Q_EMIT deeperAsked(*shown);
}

QString OverlayController::bubbleQuote() const
{
    // Guards the access to the quote below; without one the text is empty.
    if (!bubbleHasQuote())
        return QString();
    return QStringLiteral("\u201c") + m_bubble->quote->text + QStringLiteral("\u201d");
}

QString OverlayController::bubbleAuthor() const
{
    return bubbleHasQuote() ? QStringLiteral("\u2014 ") + m_bubble->quote->author : QString();
}
