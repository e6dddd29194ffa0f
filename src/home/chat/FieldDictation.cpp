/*
 * Runs dictation through one Listener, made at the first start and reused afterwards. toggle()
 * starts or stops it, and the listener's signals are passed on to the owner's hooks.
 */
#include "FieldDictation.h"

#include "Listener.h"

#include <QObject>

#include <utility>

FieldDictation::FieldDictation(QObject *owner, std::function<std::unique_ptr<Listener>()> newListener,
                               double giveUpSeconds, Hooks hooks)
    : m_owner(owner)
    , m_newListener(std::move(newListener))
    , m_giveUpSeconds(giveUpSeconds)
    , m_hooks(std::move(hooks))
{}

FieldDictation::~FieldDictation() = default;

void FieldDictation::toggle()
{
    if (m_listening) {
        // Cleared before stop(), so a transcript change signalled while stopping no longer reaches
        // the heard hook.
        setListening(false);
        if (m_listener)
            m_listener->stop();
        return;
    }
    if (!m_newListener)
        return;
    if (!m_listener) {
        m_listener = m_newListener();
        // Connected only when the listener is made; connecting at each start would run the hooks
        // several times.
        QObject::connect(m_listener.get(), &Listener::transcriptChanged, m_owner, [this] {
            if (m_listening)
                m_hooks.heard(m_listener->transcript());
        });
        QObject::connect(m_listener.get(), &Listener::finished, m_owner, [this](const QString &heard) {
            setListening(false);
            m_hooks.finished(heard);
        });
        QObject::connect(m_listener.get(), &Listener::gaveUp, m_owner, [this](DictationProblem reason) {
            setListening(false);
            m_hooks.stopped(reason);
        });
    }
    setListening(true);
    m_listener->giveUpAfter = m_giveUpSeconds;
    m_listener->start();
}

void FieldDictation::setListening(bool listening)
{
    // A stop followed by finished clears the flag twice but calls the hook once.
    if (std::exchange(m_listening, listening) != listening)
        m_hooks.listening(listening);
}
