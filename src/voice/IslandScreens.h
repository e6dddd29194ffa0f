#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <optional>

// What the live island needs to know about the displays: the screen under the pointer, where the pointer
// is, and whether a tray host can show the island's tray form. Coordinates are the desktop's: origin
// top-left, y growing downwards.
class IslandScreens : public QObject
{
    Q_OBJECT

public:
    struct Screen
    {
        QRect frame;
        QRect available; // without the desktop's panels
        bool operator==(const Screen &other) const = default;
    };

    using QObject::QObject;
    ~IslandScreens() override = default;

    // None when there is no screen at all.
    virtual std::optional<Screen> screenUnderPointer() const = 0;
    virtual QPoint pointer() const = 0;
    // False under Wayland or without a tray host: the island then keeps its pill form.
    virtual bool trayAvailable() const = 0;

Q_SIGNALS:
    // Screens were added, removed or changed size.
    void screensChanged();
};
