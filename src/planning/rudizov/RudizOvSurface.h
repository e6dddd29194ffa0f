#pragma once

class RudizOvCard;

// Where the Rudiz Ov card is shown: the panel near the top of the screen under the pointer in the application, a
// recorder in tests.
class RudizOvSurface
{
public:
    virtual ~RudizOvSurface() = default;

    // Puts the card up over every other window, taking the keyboard. The card outlives its showing.
    virtual void show(RudizOvCard &card) = 0;
    // Takes the card down; nothing happens when none is up.
    virtual void close() = 0;
};
