#pragma once

#include <QDateTime>

#include <optional>

// What the companion's presence reads from the rest of the application: the live call, the chat, the essence
// ledger, the day's rhythm and today's record. Read afresh at every evaluation; the composition root realises it
// over the real stores and tells the presence when any of them changes.
class PresenceFacts
{
public:
    virtual ~PresenceFacts() = default;

    // The live call is connecting or live.
    virtual bool callActive() const = 0;
    // The remote voice's level during a call, 0 when silent.
    virtual double callLevel() const = 0;
    // The chat store is sending a message.
    virtual bool chatSending() const = 0;
    // When the newest recorded essence earning happened; none when nothing was earned.
    virtual std::optional<QDateTime> lastEarning() const = 0;
    // The evening check-in time in minutes after midnight.
    virtual int eveningMinutes() const = 0;
    // Today's record holds an intention (an empty one counts).
    virtual bool hasIntention() const = 0;
};
