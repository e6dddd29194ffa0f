#pragma once

#include "ClipPlayer.h"

#include <memory>

class QAudioOutput;
class QBuffer;
class QMediaPlayer;

// Plays clips from memory with Qt Multimedia on the default output device.
class MediaClipPlayer : public ClipPlayer
{
    Q_OBJECT

public:
    explicit MediaClipPlayer(QObject *parent = nullptr);
    ~MediaClipPlayer() override;

    bool play(const QByteArray &audio) override;
    void stop() override;

private:
    void ensurePlayer();

    std::unique_ptr<QMediaPlayer> m_player;
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QBuffer> m_buffer;
    bool m_active = false;
};
