#pragma once

#include <QString>

#include <optional>

// The window the user is working in: the application it belongs to and its title.
class FrontWindow
{
public:
    struct Info
    {
        QString applicationName; // empty when the window does not say
        QString title;           // empty when the window has none

        bool operator==(const Info &other) const = default;
    };

    virtual ~FrontWindow() = default;

    // The active window; none when no window is active or the session cannot tell.
    virtual std::optional<Info> current() = 0;
};
