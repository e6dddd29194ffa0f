#pragma once

#include "WindowWatch.h"

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

// Opens once its window has drawn a frame made after the gate closed, so that work that frame does not show waits
// for it instead of holding it up: the parts of a page that arrive after its first frame, the view of the page left.
// It closes as it is completed and again with close(). A gate that need not wait, or whose window is not on screen
// and so draws nothing, opens at once; one whose window leaves the screen while it waits opens then. It opens on the
// GUI thread, from the event loop, after the frame's swap.
class FrameGate : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // Whether to wait for the frame at all; a gate that does not wait is open.
    Q_PROPERTY(bool waits READ waits WRITE setWaits NOTIFY waitsChanged)
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)

public:
    explicit FrameGate(QQuickItem *parent = nullptr);
    ~FrameGate() override;

    bool waits() const { return m_waits; }
    void setWaits(bool waits);
    bool isOpen() const { return m_open; }

    // Closes the gate until the window's next frame; opens it again at once when it need not wait. Either way it is
    // open again afterwards, so each call reports its opening through openChanged.
    Q_INVOKABLE void close();

Q_SIGNALS:
    void waitsChanged();
    void openChanged();

protected:
    void componentComplete() override;

private:
    void setOpen(bool open);
    void stopWaiting();
    bool waiting() const { return !m_open && isComponentComplete(); }

    bool m_waits = true;
    bool m_open = false;
    // A frame synchronised since the gate closed: its swap opens the gate.
    bool m_synced = false;
    WindowWatch m_watch;
    QList<QMetaObject::Connection> m_frame;
};
