/*
 * Runs the ask box from its first showing to its single result. Recognised words flow from the
 * listener into the text until the user types, which ends the dictation for good. Submitting, the
 * control's signal, the end of speech and closing all meet in send, where the finished flag lets
 * only the first one through.
 */
#include "AskBox.h"

#include "AskControl.h"
#include "CursorHalo.h"
#include "Language.h"
#include "Listener.h"
#include "OverlayController.h"

AskBox::AskBox(QString who, AskControl *control, Done done, ListenerFactory makeListener, QObject *parent)
    : QObject(parent)
    , m_who(std::move(who))
    , m_control(control)
    , m_done(std::move(done))
    , m_makeListener(std::move(makeListener))
{
    if (control)
        connect(control, &AskControl::sendsChanged, this, [this] { send(m_text); });
}

AskBox::~AskBox()
{
    // Whatever way the box goes, the microphone closes with it.
    stopListening();
}

bool AskBox::listening() const
{
    return m_listener && m_listener->listening();
}

QString AskBox::placeholder() const
{
    // Listening is tested first, so the other two hints appear only while the microphone is off.
    if (listening())
        return ::trf("Listening… ask %@ anything", m_who);
    if (m_listener && m_listener->unavailableReason())
        return ::trf("Type to ask %@…", m_who);
    return ::trf("Ask %@… or press Enter: what's here?", m_who);
}

QString AskBox::waveformHelp() const
{
    return ::tr("Listening. Pause or press Ctrl+Alt+Space to send, or start typing.");
}

QString AskBox::closeHelp() const
{
    return ::tr("Close (Esc)");
}

QString AskBox::caption() const
{
    return ::tr("Enter sends a picture of this screen, the text near your cursor and your question. Nothing is kept.");
}

QColor AskBox::gold()
{
    return OverlayController::gold();
}

void AskBox::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
    const QString transcript = m_listener ? m_listener->transcript() : QString();
    // Words mirrored by transcriptChanged equal the transcript and stop here; any other text marks
    // the box as typed, once.
    if (text == transcript || m_typed)
        return;
    m_typed = true;
    Q_EMIT typedChanged();
    stopListening();
}

void AskBox::appear()
{
    // A finished box must not open the microphone again.
    if (m_finished)
        return;
    if (!m_focused) {
        m_focused = true;
        Q_EMIT focusedChanged();
    }
    // The listener is made once and its signals are connected once; a later showing only starts it
    // again.
    if (!m_listener && m_makeListener) {
        m_listener = m_makeListener();
        if (m_listener) {
            connect(m_listener.get(), &Listener::transcriptChanged, this, &AskBox::transcriptChanged);
            connect(m_listener.get(), &Listener::levelChanged, this, &AskBox::levelChanged);
            connect(m_listener.get(), &Listener::listeningChanged, this, &AskBox::listenerChanged);
            connect(m_listener.get(), &Listener::unavailableReasonChanged, this, &AskBox::listenerChanged);
            // The spoken question is sent like a typed one, until the box has finished.
            connect(m_listener.get(), &Listener::finished, this, [this](const QString &finalText) {
                if (!m_finished)
                    send(finalText);
            });
            // The listening state and the placeholder depend on the listener, so bindings must be
            // read again now that it exists.
            Q_EMIT listenerChanged();
        }
    }
    if (!m_listener)
        return;
    m_listener->start();
}

void AskBox::disappear()
{
    // Leaving the screen finishes the box without calling m_done, so a later submit or close has
    // no effect beyond stopping the listener.
    stopListening();
    finish();
}

void AskBox::submit()
{
    // An empty field is still sent as an empty question, which differs from the nullopt that
    // escape and close send.
    send(m_text);
}

void AskBox::escape()
{
    send(std::nullopt);
}

void AskBox::close()
{
    send(std::nullopt);
}

void AskBox::transcriptChanged()
{
    // Once the user has typed, late words from the recogniser must not overwrite the field.
    if (!m_typed)
        setText(m_listener->transcript());
}

void AskBox::levelChanged()
{
    if (CursorHalo *halo = CursorHalo::current())
        halo->hear(m_listener->level());
}

void AskBox::stopListening()
{
    if (m_listener)
        m_listener->stop();
}

void AskBox::send(std::optional<QString> result)
{
    // Stopping comes before the finished check, so the listener is told to stop even when the
    // result is dropped.
    stopListening();
    if (m_finished)
        return;
    // The flag is set before the callback runs, so a receiver that closes the box from inside it
    // cannot cause a second result.
    finish();
    // The receiver may close the box's panel; the callback is copied so that nothing here is touched afterwards.
    if (const Done done = m_done)
        done(std::move(result));
}

void AskBox::finish()
{
    if (m_finished)
        return;
    m_finished = true;
    Q_EMIT finishedChanged();
}
