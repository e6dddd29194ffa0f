#pragma once

#include "PresenceFacts.h"

class ChatStore;
class DayRhythm;
class EssenceLedger;
class TodayStore;
class VellmoraCall;
class VellmoraPresence;

// The companion presence's facts read from the running application's stores; tells the presence whenever one
// of them changes.
class AppPresenceFacts : public PresenceFacts
{
public:
    struct Stores
    {
        VellmoraCall &call;
        ChatStore &chat;
        EssenceLedger &essence;
        DayRhythm &rhythm;
        TodayStore &today;
    };

    explicit AppPresenceFacts(Stores stores);

    // Connects the stores' change signals to the presence; both outlive the connections.
    void follow(VellmoraPresence &presence);

    bool callActive() const override;
    double callLevel() const override;
    bool chatSending() const override;
    std::optional<QDateTime> lastEarning() const override;
    int eveningMinutes() const override;
    bool hasIntention() const override;

private:
    Stores m_stores;
};
