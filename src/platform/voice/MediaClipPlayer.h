#pragma once

#include "ClipPlayer.h"

#include <QDateTime>

#include <chrono>
#include <memory>

class Clock;
class QAudioOutput;
class QBuffer;
class QMediaPlayer;
class SystemClock;
class Timer;

// Plays clips from memory with Qt Multimedia on the default output device. Without an output device a
// clip is refused; a clip the backend cannot read, or one that stops making progress, ends with failed().
// A clip may also fall behind by no more than the stall limit: from the moment it is asked for, it has its length
// (or what has been heard of it, if more) plus the limit to end. On a busy machine the backend has been seen
// creeping on a millisecond at a time, never silent long enough for the stall limit alone.
class MediaClipPlayer : public ClipPlayer
{
    Q_OBJECT

public:
    // A clip during which the backend reports nothing for this long is given up.
    static constexpr std::chrono::milliseconds stallLimit{8000};

    explicit MediaClipPlayer(QObject *parent = nullptr);
    explicit MediaClipPlayer(Clock &clock, QObject *parent = nullptr);
    ~MediaClipPlayer() override;

    // Picks the media backend that plays from memory with Qt's own decoders, unless the user chose one
    // with QT_MEDIA_BACKEND. Call first thing in main(), before anything touches Qt Multimedia.
    static void chooseBackend();

    bool play(const QByteArray &audio) override;
    void stop() override;
    void setVolume(float volume) override;

Q_SIGNALS:
    // The backend moved the current clip's position on: the clip is being heard.
    void advanced();

private:
    void ensurePlayer();
    void progressed();
    void lengthKnown(qint64 duration);
    void end(bool playedToEnd);

    std::unique_ptr<SystemClock> m_ownClock;
    Clock &m_clock;
    std::unique_ptr<Timer> m_watchdog;
    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QBuffer> m_buffer;
    bool m_active = false;
    qint64 m_position = 0;
    qint64 m_length = 0; // the current clip's length as the backend gives it; 0 while unknown
    QDateTime m_started; // when the current clip was asked for
    float m_volume = 1;
    quint64 m_clip = 0; // raised by every play() and stop(), so a queued end of an older clip is dropped
};
