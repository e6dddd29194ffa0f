#pragma once

#include <QByteArray>
#include <QObject>

// Plays one recorded clip at a time (the bytes of an audio file in whatever format the player reads).
class ClipPlayer : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~ClipPlayer() override = default;

    // Starts playing the bytes, replacing any clip; false when they cannot be played at all.
    virtual bool play(const QByteArray &audio) = 0;
    // Stops at once; no finished() follows.
    virtual void stop() = 0;

Q_SIGNALS:
    // The clip has ended, played to its end or broken off by a playback error.
    void finished();
};
