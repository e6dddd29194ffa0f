#pragma once

#include "PresenceFacts.h"

// Facts a test sets by hand; it tells the presence itself after a change.
class FakePresenceFacts : public PresenceFacts
{
public:
    bool callActive() const override { return call; }
    double callLevel() const override { return level; }
    bool chatSending() const override { return sending; }
    std::optional<QDateTime> lastEarning() const override { return earned; }
    int eveningMinutes() const override { return evening; }
    bool hasIntention() const override { return intention; }

    bool call = false;
    double level = 0;
    bool sending = false;
    std::optional<QDateTime> earned;
    int evening = 22 * 60;
    bool intention = false;
};
