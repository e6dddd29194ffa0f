#pragma once

#include <QString>

// Why a look got no picture, with the text the user sees.
struct CaptureError
{
    enum class Kind {
        noScreen,
        noDisplay,
        permission,
        // The session cannot capture at all (Wayland); the text says why.
        unavailable,
        // The window system's own failure; the text is its description.
        platform,
    };

    Kind kind = Kind::platform;
    QString description;

    static CaptureError of(Kind kind);

    bool operator==(const CaptureError &other) const = default;
};
