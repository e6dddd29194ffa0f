#pragma once

#include "ClipPlayer.h"

#include <QDateTime>

#include <chrono>
#include <memory>

class Clock;
class QAudioDecoder;
class SoundOutput;
class SystemClock;
class Timer;

// Plays clips from memory through the app's sound output. WAVE files are read here; MPEG audio goes through Qt
// Multimedia's decoder first. Without an output device a clip is refused; a clip that cannot be read, or one that
// stops making progress, ends with failed(). A clip may also fall behind by no more than the stall limit: from the
// moment it is asked for, it has its length plus the limit to end.
class MediaClipPlayer : public ClipPlayer
{
    Q_OBJECT

public:
    // A clip during which nothing more is heard or decoded for this long is given up.
    static constexpr std::chrono::milliseconds stallLimit{8000};

    // Plays through the given output, which outlives the player.
    explicit MediaClipPlayer(SoundOutput &output, QObject *parent = nullptr);
    MediaClipPlayer(SoundOutput &output, Clock &clock, QObject *parent = nullptr);
    // Plays through an output of its own.
    explicit MediaClipPlayer(QObject *parent = nullptr);
    explicit MediaClipPlayer(Clock &clock, QObject *parent = nullptr);
    ~MediaClipPlayer() override;

    // Picks the media backend that decodes with Qt's own FFmpeg decoders, unless the user chose one with
    // QT_MEDIA_BACKEND. Call first thing in main(), before anything touches Qt Multimedia.
    static void chooseBackend();

    bool play(const QByteArray &audio) override;
    void stop() override;
    void setVolume(float volume) override;

Q_SIGNALS:
    // More of the current clip has been heard.
    void advanced();

private:
    MediaClipPlayer(std::unique_ptr<SoundOutput> ownOutput, SoundOutput *output, std::unique_ptr<SystemClock> ownClock,
                    Clock *clock, QObject *parent);
    void decode(const QByteArray &audio);
    void dropDecoder();
    void start(const QByteArray &samples);
    void progressed();
    void end(bool playedToEnd);

    std::unique_ptr<SoundOutput> m_ownOutput;
    SoundOutput &m_output;
    std::unique_ptr<SystemClock> m_ownClock;
    Clock &m_clock;
    std::unique_ptr<Timer> m_watchdog;
    std::unique_ptr<QAudioDecoder> m_decoder; // while a clip is decoded; it owns the bytes it reads
    QByteArray m_decoded;
    bool m_active = false;
    quint64 m_playing = 0; // the output's number for the current clip; 0 while there is none
    qint64 m_length = 0;   // the current clip's length in milliseconds; 0 until it is decoded
    QDateTime m_started;   // when the current clip was asked for
    float m_volume = 1;
    quint64 m_clip = 0; // raised by every play() and stop(), so a queued end of an older clip is dropped
};
