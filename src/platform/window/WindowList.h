#pragma once

#include <QList>
#include <QRect>

// The desktop's top-level windows, bottom to top, as the window manager stacks them.
class WindowList
{
public:
    enum class Type { Normal, Dock, Desktop, Other };

    struct Window
    {
        QRect frame; // in the root window's coordinates: origin top-left, y growing downwards
        Type type = Type::Normal;
        qint64 pid = 0;      // 0 when the window does not say
        bool hidden = false; // minimised or otherwise not shown
        bool operator==(const Window &other) const = default;
    };

    virtual ~WindowList() = default;

    // Empty when the window manager gives no list (no X11 session, or one without EWMH).
    virtual QList<Window> stacking() const = 0;
};
