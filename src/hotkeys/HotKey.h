#pragma once

#include <Qt>
#include <QtGlobal>

#include <functional>

class GlobalKeys;

// One global key combination, registered for as long as the object lives. Presses and releases of every
// hot key come through one handler per key source, which posts the registered action to the GUI thread's
// queue, so an action never runs inside the key source's own event handling.
class HotKey final
{
public:
    using Action = std::function<void()>;

    // Control-option: Ctrl+Alt.
    static constexpr Qt::KeyboardModifiers controlOption{Qt::ControlModifier | Qt::AltModifier};

    // Registers the combination under the next id (1, 2, 3, … for the life of the process; never reused).
    // A failed registration is silent: the object exists, isRegistered() is false and nothing ever fires.
    HotKey(GlobalKeys &keys, Qt::Key keyCode, Qt::KeyboardModifiers modifiers, Action onPress, Action onRelease = {});
    ~HotKey();

    HotKey(const HotKey &) = delete;
    HotKey &operator=(const HotKey &) = delete;

    quint32 id() const { return m_id; }
    bool isRegistered() const { return m_registered; }

private:
    GlobalKeys &m_keys;
    quint32 m_id = 0;
    bool m_registered = false;
};
