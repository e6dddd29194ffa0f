#include "MediaClipPlayer.h"

#include "ClipAudio.h"
#include "Clock.h"
#include "SoundOutput.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QBuffer>

#include <algorithm>
#include <utility>

MediaClipPlayer::MediaClipPlayer(SoundOutput &output, QObject *parent)
    : MediaClipPlayer(nullptr, &output, std::make_unique<SystemClock>(), nullptr, parent)
{}

MediaClipPlayer::MediaClipPlayer(SoundOutput &output, Clock &clock, QObject *parent)
    : MediaClipPlayer(nullptr, &output, nullptr, &clock, parent)
{}

MediaClipPlayer::MediaClipPlayer(QObject *parent)
    : MediaClipPlayer(std::make_unique<SoundOutput>(), nullptr, std::make_unique<SystemClock>(), nullptr, parent)
{}

MediaClipPlayer::MediaClipPlayer(Clock &clock, QObject *parent)
    : MediaClipPlayer(std::make_unique<SoundOutput>(), nullptr, nullptr, &clock, parent)
{}

MediaClipPlayer::MediaClipPlayer(std::unique_ptr<SoundOutput> ownOutput, SoundOutput *output,
                                 std::unique_ptr<SystemClock> ownClock, Clock *clock, QObject *parent)
    : ClipPlayer(parent)
    , m_ownOutput(std::move(ownOutput))
    , m_output(output ? *output : *m_ownOutput)
    , m_ownClock(std::move(ownClock))
    , m_clock(clock ? *clock : *m_ownClock)
    , m_watchdog(m_clock.createTimer())
{
    m_watchdog->setSingleShot(true);
    connect(m_watchdog.get(), &Timer::timeout, this, [this] { end(false); });
    connect(&m_output, &SoundOutput::advanced, this, [this](quint64 clip) {
        if (clip != m_playing)
            return;
        progressed();
        Q_EMIT advanced();
    });
    connect(&m_output, &SoundOutput::ended, this, [this](quint64 clip) {
        if (clip == m_playing && std::exchange(m_playing, 0))
            end(true);
    });
    connect(&m_output, &SoundOutput::broke, this, [this](quint64 clip) {
        if (clip == m_playing && std::exchange(m_playing, 0))
            end(false);
    });
}

MediaClipPlayer::~MediaClipPlayer()
{
    stop();
}

// Qt's GStreamer backend needs separate plugin packages and crashes or waits forever without them; the
// FFmpeg backend ships with Qt Multimedia itself and decodes MP3 from memory.
void MediaClipPlayer::chooseBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("ffmpeg"));
}

bool MediaClipPlayer::play(const QByteArray &audio)
{
    stop();
    if (audio.isEmpty() || !SoundOutput::available())
        return false;
    m_active = true;
    m_length = 0;
    m_started = m_clock.now();
    m_watchdog->start(stallLimit);
    switch (ClipAudio::kindOf(audio)) {
    case ClipAudio::Kind::Wave:
        if (const std::optional<QByteArray> samples = ClipAudio::waveSamples(audio))
            start(*samples);
        else
            end(false);
        break;
    case ClipAudio::Kind::Mpeg:
        decode(audio);
        break;
    case ClipAudio::Kind::Unknown:
        // FFmpeg's decoder neither reads nor rejects bytes that are no audio: it waits for ever.
        end(false);
        break;
    }
    return true;
}

void MediaClipPlayer::stop()
{
    ++m_clip;
    m_active = false;
    m_watchdog->stop();
    dropDecoder();
    if (m_playing)
        m_output.stop(std::exchange(m_playing, 0));
}

void MediaClipPlayer::setVolume(float volume)
{
    m_volume = volume;
    if (m_playing)
        m_output.setVolume(m_playing, volume);
}

// The whole clip is decoded before it plays: the clips are short, and decoding runs far faster than playing.
void MediaClipPlayer::decode(const QByteArray &audio)
{
    m_decoder = std::make_unique<QAudioDecoder>();
    auto *encoded = new QBuffer(m_decoder.get()); // goes after the decoder has stopped reading it
    encoded->setData(audio);
    encoded->open(QIODevice::ReadOnly);
    m_decoder->setAudioFormat(ClipAudio::outputFormat());
    m_decoded.clear();
    connect(m_decoder.get(), &QAudioDecoder::bufferReady, this, [this] {
        const QAudioBuffer buffer = m_decoder->read();
        if (!buffer.isValid())
            return;
        const QByteArray samples(buffer.constData<char>(), buffer.byteCount());
        m_decoded +=
            buffer.format() == ClipAudio::outputFormat() ? samples : ClipAudio::toOutput(samples, buffer.format());
        progressed();
    });
    connect(m_decoder.get(), &QAudioDecoder::finished, this, [this] {
        const QByteArray samples = std::exchange(m_decoded, {});
        dropDecoder();
        if (samples.isEmpty())
            end(false);
        else
            start(samples);
    });
    connect(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), this, [this] { end(false); });
    m_decoder->setSourceDevice(encoded);
    m_decoder->start();
}

// The decoder may be the one calling: it is let go of from the event loop, never inside its own signal.
void MediaClipPlayer::dropDecoder()
{
    if (!m_decoder)
        return;
    m_decoder->disconnect(this);
    m_decoder->stop();
    m_decoder.release()->deleteLater();
    m_decoded.clear();
}

void MediaClipPlayer::start(const QByteArray &samples)
{
    if (!m_active)
        return;
    const QAudioFormat format = ClipAudio::outputFormat();
    m_length = samples.size() / format.bytesPerFrame() * 1000 / format.sampleRate();
    m_playing = m_output.play(samples, m_volume);
    if (!m_playing)
        end(false);
    else
        progressed();
}

void MediaClipPlayer::progressed()
{
    if (!m_active)
        return;
    auto wait = stallLimit;
    if (m_length > 0) {
        const QDateTime deadline = m_started.addMSecs(m_length + stallLimit.count());
        wait = std::clamp(std::chrono::milliseconds(m_clock.now().msecsTo(deadline)), std::chrono::milliseconds(0),
                          stallLimit);
    }
    m_watchdog->start(wait);
}

// The end is announced from the event loop, not from inside the output's or the decoder's notification: a
// listener typically starts the next clip at once.
void MediaClipPlayer::end(bool playedToEnd)
{
    if (!m_active)
        return;
    m_active = false;
    m_watchdog->stop();
    dropDecoder();
    if (m_playing)
        m_output.stop(std::exchange(m_playing, 0));
    const quint64 clip = m_clip;
    QMetaObject::invokeMethod(
        this,
        [this, clip, playedToEnd] {
            if (clip != m_clip)
                return;
            if (playedToEnd)
                Q_EMIT finished();
            else
                Q_EMIT failed();
        },
        Qt::QueuedConnection);
}
