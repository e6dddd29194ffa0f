#pragma once

#include "CaptureError.h"
#include "Shot.h"

#include <optional>

// The outcome of one capture: a shot, or the error that stopped it.
struct CaptureResult
{
    std::optional<Shot> shot;
    std::optional<CaptureError> error;

    bool ok() const { return shot.has_value(); }
};
