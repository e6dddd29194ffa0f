/*
 * Plays one clip at a time from a buffer this object owns. The active flag decides whether
 * finished() is emitted: play() sets it, and the end, a failure or stop() clears it, so a stopped
 * clip reports nothing.
 */
#include "MediaClipPlayer.h"

#include <QAudioOutput>
#include <QBuffer>
#include <QMediaPlayer>

MediaClipPlayer::MediaClipPlayer(QObject *parent)
    : ClipPlayer(parent)
{
}

// The media backend is made on the first clip: creating it needs a running graphical application.
void MediaClipPlayer::ensurePlayer()
{
    if (m_player)
        return;
    m_player = std::make_unique<QMediaPlayer>();
    m_output = std::make_unique<QAudioOutput>();
    m_player->setAudioOutput(m_output.get());
    connect(m_player.get(), &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        // A bad clip can raise both this status and an error; whichever comes first clears the
        // flag, so finished() is emitted once.
        if (m_active && (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia)) {
            m_active = false;
            Q_EMIT finished();
        }
    });
    connect(m_player.get(), &QMediaPlayer::errorOccurred, this, [this] {
        if (m_active) {
            m_active = false;
            Q_EMIT finished();
        }
    });
}

MediaClipPlayer::~MediaClipPlayer()
{
    // Members are destroyed in reverse order, the buffer before the player reading it, so playback
    // is stopped first.
    m_active = false;
    if (m_player)
        m_player->stop();
}

bool MediaClipPlayer::play(const QByteArray &audio)
{
    // An empty clip still silences the one before it.
    stop();
    if (audio.isEmpty())
        return false;
    ensurePlayer();
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(audio);
    buffer->open(QIODevice::ReadOnly);
    m_player->setSourceDevice(buffer.get());
    m_buffer = std::move(buffer); // the previous buffer goes only after the player let go of it
    // Set before play(), so a failure signalled from inside that call still reaches finished().
    m_active = true;
    m_player->play();
    return true;
}

void MediaClipPlayer::stop()
{
    m_active = false;
    if (m_player)
        m_player->stop();
}
