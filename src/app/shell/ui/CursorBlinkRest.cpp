/*
 * Sets the application's cursor flash time to 0 when the timer runs out, and puts the remembered
 * value back at the next press. The presses come through an event filter on the application, which
 * also restarts the timer. m_resting keeps a repeated timeout or press from setting the style hint
 * again.
 */
#include "CursorBlinkRest.h"

#include "Clock.h"

#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

CursorBlinkRest::CursorBlinkRest(Clock &clock, QObject *parent)
    : QObject(parent)
    , m_timer(clock.createTimer())
    , m_flashTime(QGuiApplication::styleHints()->cursorFlashTime())
{
    connect(m_timer.get(), &Timer::timeout, this, &CursorBlinkRest::rest);
    m_timer->start(restAfter);
    qApp->installEventFilter(this);
}

CursorBlinkRest::~CursorBlinkRest()
{
    qApp->removeEventFilter(this);
    // The style hints outlive this object, so a resting cursor gets its flash time back here.
    wake();
}

bool CursorBlinkRest::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
    case QEvent::Wheel:
        wake();
        // Each press starts the wait again; the timer is the clock's, so this is cheap.
        m_timer->start(restAfter);
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void CursorBlinkRest::rest()
{
    // With a flash time of 0 or less there is no blinking to stop, and nothing for wake() to
    // restore.
    if (m_resting || m_flashTime <= 0)
        return;
    m_resting = true;
    // A flash time of 0 shows the cursor without blinking.
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

void CursorBlinkRest::wake()
{
    if (!m_resting)
        return;
    m_resting = false;
    QGuiApplication::styleHints()->setCursorFlashTime(m_flashTime);
}
