#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class PresenceFacts;

// How the companion is right now: whether its voice is playing, and the rule that turns that, the rest of the
// application and the time of day into a mood. The mood is never stored; it is computed at each look from the
// facts and the moment. One instance for the whole run, on the GUI thread.
class VellmoraPresence : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool speaking READ speaking WRITE setSpeaking NOTIFY speakingChanged)

public:
    enum class Mood { Speaking, Thinking, Bright, Night, Morning, Calm };
    Q_ENUM(Mood)

    // An earning younger than this makes the companion bright.
    static constexpr int brightSeconds = 300;

    explicit VellmoraPresence(const PresenceFacts &facts, QObject *parent = nullptr);

    bool speaking() const { return m_speaking; }
    // Speech output sets it while the companion's voice plays.
    void setSpeaking(bool speaking);

    // The mood at a moment, by the first rule that holds: speaking or in a call, sending, a recent earning, the
    // night hours or the evening time, a morning without an intention, else calm. Hours are the local ones.
    Mood mood(const QDateTime &now) const;
    // The next moment after `now` at which the time alone can change the mood: the end of an earning's glow, the
    // local 5:00, 12:00 and 21:00, the evening time, or midnight. Between those only a change of the facts can.
    QDateTime nextChange(const QDateTime &now) const;
    const PresenceFacts &facts() const { return m_facts; }

    // The mood's name as a loop key: "speaking", "thinking", "bright", "night", "morning" or "calm".
    static QString moodName(Mood mood);
    // The English status line shown under the figure (translated where it is shown).
    static QString statusLine(Mood mood);

    // Tell the presence that one of its facts changed.
    void factsChanged();

Q_SIGNALS:
    void speakingChanged();
    // Something the mood depends on changed (apart from the time).
    void changed();

private:
    const PresenceFacts &m_facts;
    bool m_speaking = false;
};
