/*
 * Turns a failure kind into an error that carries a fixed sentence for the user.
 */
#include "CaptureError.h"

CaptureError CaptureError::of(Kind kind)
{
    switch (kind) {
    case Kind::noScreen:
        return {kind, QStringLiteral("Couldn't find the screen under the cursor.")};
    case Kind::noDisplay:
        return {kind, QStringLiteral("Screen capture couldn't see this display.")};
    case Kind::permission:
        return {kind,
                QStringLiteral("Allow Ostrelle OS to capture the screen in your desktop's settings, then relaunch.")};
    case Kind::unavailable:
        return {kind, QStringLiteral("Screen capture isn't available in this session.")};
    case Kind::platform:
        // Leaves the switch for the return below, which also catches a value outside the
        // enumerators, so every path yields an error.
        break;
    }
    return {Kind::platform, QStringLiteral("Screen capture failed.")};
}
