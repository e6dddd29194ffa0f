#include "MediaClipPlayer.h"

#include "Clock.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QBuffer>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <algorithm>
#include <utility>

MediaClipPlayer::MediaClipPlayer(QObject *parent)
    : ClipPlayer(parent)
    , m_ownClock(std::make_unique<SystemClock>())
    , m_clock(*m_ownClock)
{}

MediaClipPlayer::MediaClipPlayer(Clock &clock, QObject *parent)
    : ClipPlayer(parent)
    , m_clock(clock)
{}

MediaClipPlayer::~MediaClipPlayer()
{
    m_active = false;
    if (m_player)
        m_player->stop();
    // The backend may still hold the output and the buffer: it goes first.
    m_player.reset();
    m_output.reset();
    m_buffer.reset();
}

// Qt's GStreamer backend needs separate plugin packages and crashes or waits forever without them; the
// FFmpeg backend ships with Qt Multimedia itself and plays WAV and MP3 from memory.
void MediaClipPlayer::chooseBackend()
{
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", QByteArrayLiteral("ffmpeg"));
}

// The media backend is made on the first clip: creating it needs a running graphical application.
void MediaClipPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_watchdog = m_clock.createTimer();
    m_watchdog->setSingleShot(true);
    connect(m_watchdog.get(), &Timer::timeout, this, [this] {
        if (!m_active)
            return;
        end(false);
        m_player->stop(); // a backend that wakes up later must not play over the next clip
    });
    m_player = std::make_unique<QMediaPlayer>();
    m_output = std::make_unique<QAudioOutput>();
    m_output->setVolume(m_volume);
    m_player->setAudioOutput(m_output.get());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia)
            end(true);
        else if (status == QMediaPlayer::InvalidMedia)
            end(false);
        else
            progressed();
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this] { end(false); });
    // Some backends repeat the same position while stuck: only a moving position is progress.
    connect(m_player.get(), &QMediaPlayer::positionChanged, this, [this](qint64 position) {
        if (position != std::exchange(m_position, position)) {
            progressed();
            if (m_active)
                Q_EMIT advanced();
        }
    });
    connect(m_player.get(), &QMediaPlayer::playbackStateChanged, this, &MediaClipPlayer::progressed);
    connect(m_player.get(), &QMediaPlayer::durationChanged, this, &MediaClipPlayer::lengthKnown);
}

bool MediaClipPlayer::play(const QByteArray &audio)
{
    stop();
    if (audio.isEmpty())
        return false;
    // Without a sound server or device the FFmpeg backend crashes on the first clip: refuse it here.
    if (QMediaDevices::defaultAudioOutput().isNull())
        return false;
    ensurePlayer();
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(audio);
    buffer->open(QIODevice::ReadOnly);
    // A stream without a name is ignored by the GStreamer backend; the name carries no format.
    // Armed before the source is set: a backend may reject the bytes right inside setSourceDevice().
    m_active = true;
    m_position = 0;
    m_length = 0;
    m_started = m_clock.now();
    m_watchdog->start(stallLimit);
    m_player->setSourceDevice(buffer.get(), QUrl(QStringLiteral("clip")));
    m_buffer = std::move(buffer); // the previous buffer goes only after the player let go of it
    if (m_active)
        m_player->play();
    return true;
}

void MediaClipPlayer::stop()
{
    ++m_clip;
    m_active = false;
    if (m_watchdog)
        m_watchdog->stop();
    if (m_player)
        m_player->stop();
}

void MediaClipPlayer::setVolume(float volume)
{
    m_volume = volume;
    if (m_output)
        m_output->setVolume(volume);
}

void MediaClipPlayer::progressed()
{
    if (!m_active)
        return;
    // A length may be estimated short (a variable-rate MP3): a clip heard further than that keeps going as long as
    // it keeps up with the time.
    const qint64 allowed = std::max(m_length, m_position);
    auto wait = stallLimit;
    if (allowed > 0) {
        const QDateTime deadline = m_started.addMSecs(allowed + stallLimit.count());
        wait = std::clamp(std::chrono::milliseconds(m_clock.now().msecsTo(deadline)), std::chrono::milliseconds(0),
                          stallLimit);
    }
    m_watchdog->start(wait);
}

void MediaClipPlayer::lengthKnown(qint64 duration)
{
    if (!m_active || duration <= 0)
        return;
    m_length = duration;
    progressed();
}

// The end is announced from the event loop, not from inside the backend's own notification: a listener
// typically starts the next clip at once, and the backend must not be re-entered from its own signal.
void MediaClipPlayer::end(bool playedToEnd)
{
    if (!m_active)
        return;
    m_active = false;
    m_watchdog->stop();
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
