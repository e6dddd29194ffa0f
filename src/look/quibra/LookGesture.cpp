/*
 * Sorts presses of the look key into a tap, a hold, or an action on what is already open. A new
 * press takes Escape and starts the hold timer: a release before it fires runs the look at once,
 * while its firing opens the canvas and starts dictation. holdPath() then waits for the drawing,
 * and heldTranscript() joins it with the spoken words. Each hold has its own number, and a late
 * step whose number is no longer in m_held starts no look.
 */
#include "LookGesture.h"

#include "AskControl.h"
#include "Clock.h"
#include "CursorHalo.h"
#include "DrawCanvas.h"
#include "HotKey.h"
#include "Listener.h"
#include "Log.h"
#include "LookControl.h"
#include "OverlayController.h"
#include "SpeechOutput.h"

#include <chrono>
#include <utility>

namespace {

// A timer may be the one calling in: it goes once control returns to the event loop.
void retire(std::unique_ptr<Timer> &timer)
{
    if (!timer)
        return;
    timer->stop();
    QObject::disconnect(timer.get(), nullptr, nullptr, nullptr);
    timer.release()->deleteLater();
}

} // namespace

LookGesture::LookGesture(Services services, QObject *parent)
    : QObject(parent)
    , m_s(std::move(services))
{}

LookGesture::~LookGesture()
{
    if (m_heldListener)
        m_heldListener->stop();
}

void LookGesture::hotKeyDown()
{
    // 1: a press while drawing cancels the drawing; the hold path then ends without a look.
    if (m_s.canvas.isOpen()) {
        // The mark is set before finishing, as holdPath() reads it when it resumes.
        m_s.canvas.setCancelled(true);
        m_s.canvas.finish(std::nullopt);
        m_s.halo.hide();
        return;
    }
    // 2: a press while the ask box is open sends what it holds.
    if (m_s.overlay.askOpen()) {
        if (AskControl *control = m_s.overlay.askControl())
            control->send();
        return;
    }
    const OverlayController::Phase phase = m_s.overlay.phase();
    const bool running = m_s.run.lookInProgress();
    // An answer gives way only when no look is running; with one running, the same phase falls
    // through to closing everything.
    if (!running && phase == OverlayController::Phase::Answer) {
        // 3: an answer on screen gives way to the new press.
        m_s.speech.stop();
        m_s.overlay.dismiss();
    } else if (running || phase != OverlayController::Phase::Hidden) {
        // 4: something is active: close everything and start nothing.
        m_s.run.runQuibra(std::nullopt, std::nullopt);
        return;
    }
    // 5: a new press.
    m_s.run.keyWentDown();
    armEscape();
    m_s.halo.show(CursorHalo::Mode::Listening);
    m_hotKeyHeld = true;
    retire(m_holdTimer);
    m_holdTimer = m_s.clock.createTimer();
    m_holdTimer->setSingleShot(true);
    connect(m_holdTimer.get(), &Timer::timeout, this, [this] {
        if (m_hotKeyHeld)
            startDrawing();
    });
    m_holdTimer->start(std::chrono::milliseconds(holdDecisionMs));
}

void LookGesture::hotKeyUp()
{
    // A press that only cancelled, sent or closed something starts no hold, so its release has
    // nothing to do.
    if (!m_hotKeyHeld)
        return;
    m_hotKeyHeld = false;
    if (m_s.canvas.isOpen()) {
        // The hold path goes on when the canvas hands the drawing over.
        m_s.canvas.handOver();
        return;
    }
    if (m_holdTimer && m_holdTimer->isActive()) {
        // The tap.
        retire(m_holdTimer);
        m_s.run.runQuibra(std::nullopt, std::nullopt);
    }
}

void LookGesture::startDrawing()
{
    retire(m_holdTimer);
    // Escape may have been given back during the wait, since a press still undecided does not
    // count as activity in disarmEscapeIfIdle().
    armEscape();

    // Without a listener the hold goes on as drawing only, and its transcript is empty.
    std::unique_ptr<Listener> listener = m_s.outside.newListener ? m_s.outside.newListener() : nullptr;
    const QPointer<Listener> heard(listener.get());
    if (listener) {
        listener->holdToTalk = true;
        m_s.outside.primeDictation();
        listener->start();
    }
    // This also clears m_held, so it must come before the new number is stored.
    dropHeldListener(true);
    m_heldListener = std::move(listener);
    const quint64 held = ++m_holds;
    m_held = held;
    holdPath(held, heard, m_s.clock.now());
}

QCoro::Task<> LookGesture::holdPath(quint64 held, QPointer<Listener> listener, QDateTime started)
{
    QPointer<LookGesture> self(this);
    const std::optional<Drawing> drawing = co_await m_s.canvas.draw();
    // The gesture can be destroyed during the wait; no member may be touched before this test.
    if (!self)
        co_return;
    // No drawing is not the same as cancelled: a hold without strokes still goes on with what was
    // said.
    if (m_s.canvas.isCancelled() || !isHeld(held)) {
        if (listener)
            listener->stop();
        // A newer hold may own the listener by now, and an outdated one must leave it alone.
        if (isHeld(held))
            dropHeldListener(false);
        m_s.outside.forgetScreenWords();
        m_s.halo.hide();
        co_return;
    }
    m_s.halo.set(CursorHalo::Mode::Thinking);
    auto then = [self, held, drawing, started](const QString &transcript) {
        if (self)
            self->heldTranscript(held, drawing, started, transcript);
    };
    if (listener) {
        // Connected before endHold(), so a result given during that call is not missed.
        connect(listener.data(), &Listener::finished, this, then);
        listener->endHold();
    } else {
        then(QString());
    }
}

void LookGesture::heldTranscript(quint64 held, std::optional<Drawing> drawing, QDateTime started,
                                 const QString &transcript)
{
    // Stops outdated holds, and also a second result of the same hold, because the first one
    // clears m_held.
    if (!isHeld(held))
        return;
    // The listener may be the one calling in.
    dropHeldListener(false);
    m_s.outside.forgetScreenWords();
    const qint64 words = transcript.split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
    Log::write(QStringLiteral("held ask ms=") + QString::number(started.msecsTo(m_s.clock.now())) +
               QStringLiteral(" strokes=") + QString::number(drawing ? drawing->strokeCount() : 0) +
               QStringLiteral(" words=") + QString::number(words));
    m_s.run.runQuibra(transcript, std::move(drawing));
}

void LookGesture::armEscape()
{
    // Repeated calls keep the key and the watch already in place.
    if (m_escapeKey)
        return;
    QPointer<LookGesture> self(this);
    m_escapeKey = std::make_unique<HotKey>(m_s.keys, Qt::Key_Escape, Qt::NoModifier, [self] {
        if (self)
            self->closeQuibra();
    });
    retire(m_escapeWatch);
    m_escapeWatch = m_s.clock.createTimer();
    m_escapeWatch->setSingleShot(false);
    connect(m_escapeWatch.get(), &Timer::timeout, this, &LookGesture::disarmEscapeIfIdle);
    m_escapeWatch->start(std::chrono::milliseconds(escapeWatchMs));
}

void LookGesture::disarmEscapeIfIdle()
{
    // m_held covers the gap in which the canvas has closed but the transcript has not yet started
    // a look.
    if (m_s.overlay.askOpen() || m_s.overlay.phase() != OverlayController::Phase::Hidden || m_s.canvas.isOpen() ||
        m_s.run.lookInProgress() || m_held)
        return;
    m_escapeKey.reset();
    retire(m_escapeWatch);
}

void LookGesture::closeQuibra()
{
    Log::write(QStringLiteral("quibra closed by esc"));
    retire(m_holdTimer);
    m_s.run.cancelLook();
    m_s.speech.stop();
    dropHeldListener(true);
    m_s.outside.forgetScreenWords();
    if (m_s.canvas.isOpen()) {
        m_s.canvas.setCancelled(true);
        m_s.canvas.finish(std::nullopt);
    }
    m_s.overlay.dismiss();
    m_s.halo.hide();
    // Gives Escape back at once when all is idle; otherwise the watch keeps checking every 500 ms.
    disarmEscapeIfIdle();
}

void LookGesture::dropHeldListener(bool stop)
{
    // Cleared even when there is no listener, as a hold without dictation has a number too.
    m_held.reset();
    if (!m_heldListener)
        return;
    if (stop)
        m_heldListener->stop();
    // The listener may be the one calling in: it goes once control returns to the event loop.
    m_heldListener.release()->deleteLater();
}
