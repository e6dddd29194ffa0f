#pragma once

#include "Drawing.h"

#include <QString>

#include <optional>

// The look's run as the look key's gesture drives it.
class LookControl
{
public:
    virtual ~LookControl() = default;

    // A look is in progress.
    virtual bool lookInProgress() const = 0;
    // The look key went down: a look may follow, so what it needs starts getting ready.
    virtual void keyWentDown() = 0;
    // Starts a look (with the question and the drawing when given), or closes everything when something of a look
    // is active.
    virtual void runQuibra(std::optional<QString> preset, std::optional<Drawing> drawing) = 0;
    // Stops the running look, if any; what is on screen stays.
    virtual void cancelLook() = 0;
};
