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
        if (audio.startsWith("unreadable"))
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
    void finishCurrent()
    {
        playing = false;
        Q_EMIT finished();
    }

    QList<QByteArray> played;
    bool playing = false;
    int stops = 0;
};
