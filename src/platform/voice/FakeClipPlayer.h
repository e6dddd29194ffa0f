#pragma once

#include "ClipPlayer.h"

#include <QList>

// Records the clips it is given; a test ends the current one with finishCurrent().
class FakeClipPlayer : public ClipPlayer
{
    Q_OBJECT

public:
    using ClipPlayer::ClipPlayer;

    bool play(const QByteArray &audio) override
    {
        if (refuseAll || audio.startsWith("unreadable"))
            return false;
        played.append(audio);
        playing = true;
        return true;
    }
    void stop() override
    {
        if (playing)
            ++stops;
        playing = false;
    }
    void setVolume(float level) override { volume = level; }
    void finishCurrent()
    {
        playing = false;
        Q_EMIT finished();
    }

    QList<QByteArray> played;
    bool playing = false;
    int stops = 0;
    float volume = 1;
    bool refuseAll = false; // refuses every clip, as a backend without an output device does
};
