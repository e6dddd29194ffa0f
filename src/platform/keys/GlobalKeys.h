#pragma once

#include <QObject>
#include <QString>

// Key combinations that reach the application whichever window has the keyboard. Each grab carries an id
// chosen by the caller; pressed and released arrive on the GUI thread with that id. A held key gives one
// press and, when it is let go, one release.
class GlobalKeys : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool available READ isAvailable CONSTANT)
    Q_PROPERTY(QString unavailableReason READ unavailableReason CONSTANT)

public:
    using QObject::QObject;
    ~GlobalKeys() override = default;

    // False when the session offers no global keys at all (Wayland, no display).
    virtual bool isAvailable() const = 0;
    // What the settings page says when the keys are unavailable; empty when they work.
    virtual QString unavailableReason() const = 0;

    // Grabs the combination for the id. False when the keys are unavailable or the key cannot be grabbed
    // (unknown key, or another program holds the combination).
    virtual bool grab(quint32 id, Qt::Key key, Qt::KeyboardModifiers modifiers) = 0;
    // Frees the combination of the id; an unknown id is ignored.
    virtual void ungrab(quint32 id) = 0;

Q_SIGNALS:
    void pressed(quint32 id);
    void released(quint32 id);
};
