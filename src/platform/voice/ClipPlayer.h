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
    // Stops at once; neither finished() nor failed() follows.
    virtual void stop() = 0;
    // The loudness of this player's clips, 0 to 1 (1 unless set).
    virtual void setVolume(float volume) = 0;

Q_SIGNALS:
    // The clip has played to its end.
    void finished();
    // The clip broke off after play() had accepted it: bytes the decoder cannot read, a playback error or
    // a player that stopped making progress. No finished() follows.
    void failed();
};
