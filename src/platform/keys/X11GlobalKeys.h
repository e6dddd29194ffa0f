#pragma once

#include "GlobalKeys.h"

#include <QByteArray>
#include <QProcessEnvironment>

#include <memory>

// Global keys on an X11 display: passive grabs on the root window, one for every NumLock and CapsLock
// state, read through the connection's file descriptor on the GUI thread. XKB detectable auto-repeat
// makes a held key give one release; the repeated presses that still arrive while it is down are dropped.
class X11GlobalKeys : public GlobalKeys
{
    Q_OBJECT

public:
    // Connects to the display (DISPLAY when empty); isAvailable() is false when that fails.
    explicit X11GlobalKeys(const QByteArray &display = {}, QObject *parent = nullptr);
    ~X11GlobalKeys() override;

    // The global keys this session can have: X11 here, an unavailable stand-in under Wayland or without a
    // display.
    static std::unique_ptr<GlobalKeys>
    forSession(const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());

    bool isAvailable() const override;
    QString unavailableReason() const override;
    bool grab(quint32 id, Qt::Key key, Qt::KeyboardModifiers modifiers) override;
    void ungrab(quint32 id) override;

    // Whether the server agreed to report a held key's release once (XKB detectable auto-repeat).
    bool hasDetectableAutoRepeat() const;

Q_SIGNALS:
    // The held combination's key repeated its press, and the repeat was dropped.
    void repeatDropped(quint32 id);

private:
    void readEvents();

    struct Private;
    std::unique_ptr<Private> d;
};
