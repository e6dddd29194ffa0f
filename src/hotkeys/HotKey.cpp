/*
 * Connects key sources, which know only numeric ids, to the callbacks of the living HotKey objects
 * through one process-wide registry. Constructing a key stores its callbacks, hooks up its source
 * once and then asks for the grab; destroying it undoes the grab and the entry. An event travels
 * as an id through the event queue and is matched to a callback only on arrival.
 */
#include "HotKey.h"

#include "GlobalKeys.h"
#include "Log.h"

#include <QHash>
#include <QList>
#include <QPointer>

#include <limits>

namespace {

struct Handler
{
    HotKey::Action pressed;
    HotKey::Action released;
};

// Class-wide state, GUI thread only.
struct Registry
{
    QHash<quint32, Handler> handlers;
    quint32 nextID = 1;
    QList<QPointer<GlobalKeys>> installed;
    bool unavailabilityLogged = false;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// Looks the id up when the posted block runs: a key dropped in between has no entry and does nothing.
void dispatch(GlobalKeys *keys, quint32 id, bool press)
{
    // The source is the context object, so calls still queued when it is destroyed are discarded.
    QMetaObject::invokeMethod(
        keys,
        [id, press] {
            const auto found = registry().handlers.constFind(id);
            if (found == registry().handlers.constEnd())
                return;
            // Copied out of the table, because the action may destroy its own HotKey, which
            // removes the entry while the function is still running.
            const HotKey::Action action = press ? found->pressed : found->released;
            if (action)
                action();
        },
        Qt::QueuedConnection);
}

void install(GlobalKeys &keys)
{
    auto &installed = registry().installed;
    // Destroyed sources have left null pointers behind, so a new source at a reused address is not
    // mistaken for one already connected.
    installed.removeAll(nullptr);
    if (installed.contains(&keys))
        return;
    installed.append(&keys);
    QObject::connect(&keys, &GlobalKeys::pressed, &keys, [keys = &keys](quint32 id) { dispatch(keys, id, true); });
    QObject::connect(&keys, &GlobalKeys::released, &keys, [keys = &keys](quint32 id) { dispatch(keys, id, false); });
}

} // namespace

HotKey::HotKey(GlobalKeys &keys, Qt::Key keyCode, Qt::KeyboardModifiers modifiers, Action onPress, Action onRelease)
    : m_keys(keys)
{
    Registry &state = registry();
    if (state.nextID == std::numeric_limits<quint32>::max())
        qFatal("hot key ids exhausted");
    m_id = state.nextID++;
    state.handlers.insert(m_id, {std::move(onPress), std::move(onRelease)});
    install(keys);
    // The exchange runs only when the keys are unavailable, and returns the flag's old value, so
    // the message is logged once per process.
    if (!keys.isAvailable() && !std::exchange(state.unavailabilityLogged, true))
        Log::write(QStringLiteral("hot keys unavailable"));
    m_registered = keys.grab(m_id, keyCode, modifiers);
}

HotKey::~HotKey()
{
    if (m_registered)
        m_keys.ungrab(m_id);
    // Pruned so that a press still queued for this key finds nothing to run.
    registry().handlers.remove(m_id);
}
