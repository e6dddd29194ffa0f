/*
 * Keeps each id's combination in a hash instead of asking a window system, and turns simulated key
 * presses into the signals of the ids that hold them.
 */
#pragma once

#include "GlobalKeys.h"

#include <QHash>

// Grabs in memory: the fake for tests. press() and release() act as the user's key presses.
class FakeGlobalKeys : public GlobalKeys
{
    Q_OBJECT

public:
    // The defaulted comparison needs both key and modifiers to be equal, so Ctrl+B does not match
    // Ctrl+Alt+B.
    struct Combination
    {
        Qt::Key key = Qt::Key_unknown;
        Qt::KeyboardModifiers modifiers;
        bool operator==(const Combination &other) const = default;
    };

    using GlobalKeys::GlobalKeys;

    bool isAvailable() const override { return available; }
    QString unavailableReason() const override { return available ? QString() : reason; }

    bool grab(quint32 id, Qt::Key key, Qt::KeyboardModifiers modifiers) override
    {
        if (!available || refuse)
            return false;
        // Grabbing again under the same id replaces its combination.
        grabs.insert(id, {key, modifiers});
        return true;
    }
    void ungrab(quint32 id) override { grabs.remove(id); }

    // Emits for the id that holds the combination; nothing when none does.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers) { emitFor(key, modifiers, true); }
    // Needs no earlier press: the signal depends only on the grab.
    void release(Qt::Key key, Qt::KeyboardModifiers modifiers) { emitFor(key, modifiers, false); }

    bool available = true;
    // Makes grab() fail while the keys still count as available, as when another program holds the
    // combination.
    bool refuse = false;
    QString reason = QStringLiteral("Global shortcuts are unavailable in this session.");
    QHash<quint32, Combination> grabs;

private:
    void emitFor(Qt::Key key, Qt::KeyboardModifiers modifiers, bool down)
    {
        for (auto it = grabs.cbegin(); it != grabs.cend(); ++it) {
            if (it.value() == Combination{key, modifiers}) {
                if (down)
                    Q_EMIT pressed(it.key());
                else
                    Q_EMIT released(it.key());
                // One id at most is told, even if two hold the same combination.
                return;
            }
        }
    }
};
