#pragma once

#include <QByteArray>
#include <QObject>
#include <QTimer>

#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

// The app's one way to the default audio device: a single QAudioSink, made on the first clip and kept until the
// output goes, into which the clips being played are mixed. The sink is written from this thread's event loop a
// little ahead of what has been heard, and paused once every clip has been heard, so nothing runs while nothing
// plays. Sinks made and deleted per clip, inside the media backend's own threads, crashed now and then: Qt 6.4's
// PulseAudio sink hears of its stream on PulseAudio's thread, and was seen to hear of it after it had been deleted.
class SoundOutput : public QObject
{
    Q_OBJECT

public:
    explicit SoundOutput(QObject *parent = nullptr);
    ~SoundOutput() override;

    // Whether the desktop has an audio device to play on.
    static bool available();

    // Starts mixing the samples (in ClipAudio::outputFormat()) in at the volume (0 to 1); the clip's number, or 0
    // when there is no device to play on.
    quint64 play(QByteArray samples, float volume);
    // Takes the clip out of the mix at once; nothing more is said of it.
    void stop(quint64 clip);
    void setVolume(quint64 clip, float volume);
    // Nothing is being played or written: the sink is paused (or not made yet) and no timer runs.
    bool idle() const { return !m_pump.isActive(); }

    // How far ahead of what has been heard the sink is written, at the least: never less than its buffer and two
    // pumps.
    static constexpr int leadMs = 150;
    // How often the sink is written and what has been heard looked at, while anything plays.
    static constexpr int pumpMs = 25;

Q_SIGNALS:
    // More of the clip has been heard.
    void advanced(quint64 clip);
    // The clip has been heard to its end.
    void ended(quint64 clip);
    // The device failed while the clip played; it is out of the mix.
    void broke(quint64 clip);

private:
    struct Clip
    {
        quint64 id = 0;
        QByteArray samples;
        float volume = 1;
        qint64 mixed = 0;  // frames of it written to the sink
        qint64 start = -1; // the sink's frame its first sample went to; -1 until then
        qint64 heard = 0;  // frames of it heard
    };

    bool ensureRunning();
    void pump();
    void hear(qint64 heardFrames);
    void write(qint64 heardFrames);
    void failAll();

    std::unique_ptr<QAudioSink> m_sink;
    QIODevice *m_device = nullptr; // the sink's, while it is started
    qint64 m_written = 0;          // frames handed to the sink since it was started
    QByteArray m_unwritten;        // mixed bytes the sink did not take yet
    std::vector<Clip> m_clips;
    quint64 m_lastId = 0;
    bool m_paused = false; // the sink was paused here once every clip had been heard
    QTimer m_pump;
};
