#include "SoundOutput.h"

#include "ClipAudio.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>

#include <algorithm>
#include <utility>

namespace {

constexpr qsizetype frameBytes = 2 * sizeof(float);

qint64 frames(const QByteArray &samples)
{
    return samples.size() / frameBytes;
}

} // namespace

SoundOutput::SoundOutput(QObject *parent)
    : QObject(parent)
{
    m_pump.setInterval(pumpMs);
    connect(&m_pump, &QTimer::timeout, this, &SoundOutput::pump);
}

// Qt 6.4's PulseAudio sink asks PulseAudio to drain its stream whenever the stream runs dry, and hears of the
// drain on PulseAudio's thread; PulseAudio answers a drain still pending when the stream goes, which may be after
// the sink has been deleted (the clip test crashed so). The stopped sink is therefore kept by the application,
// which deletes it at its end; within the run a single output makes a single sink.
SoundOutput::~SoundOutput()
{
    m_pump.stop();
    m_device = nullptr;
    if (!m_sink)
        return;
    m_sink->disconnect(this);
    m_sink->suspend();
    m_sink->stop();
    if (QCoreApplication *application = QCoreApplication::instance())
        m_sink.release()->setParent(application);
}

bool SoundOutput::available()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

quint64 SoundOutput::play(QByteArray samples, float volume)
{
    if (frames(samples) == 0 || !ensureRunning())
        return 0;
    Clip clip;
    clip.id = ++m_lastId;
    clip.samples = std::move(samples);
    clip.volume = volume;
    m_clips.push_back(std::move(clip));
    if (!m_pump.isActive())
        m_pump.start();
    write(ClipAudio::outputFormat().framesForDuration(m_sink->processedUSecs()));
    return m_lastId;
}

void SoundOutput::stop(quint64 clip)
{
    std::erase_if(m_clips, [clip](const Clip &c) { return c.id == clip; });
}

void SoundOutput::setVolume(quint64 clip, float volume)
{
    for (Clip &c : m_clips) {
        if (c.id == clip)
            c.volume = volume;
    }
}

// The sink is made once and started, or woken from its pause, when a clip comes.
bool SoundOutput::ensureRunning()
{
    if (!m_sink) {
        if (!available())
            return false;
        m_sink = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), ClipAudio::outputFormat());
        // Queued: the sink is never stopped from inside its own notification, which may come from PulseAudio's
        // thread.
        connect(
            m_sink.get(), &QAudioSink::stateChanged, this,
            [this](QAudio::State state) {
                if (state == QAudio::StoppedState && m_device && m_sink->state() == QAudio::StoppedState &&
                    m_sink->error() != QAudio::NoError)
                    failAll();
            },
            Qt::QueuedConnection);
    }
    if (m_sink->state() == QAudio::StoppedState) {
        m_paused = false;
        m_written = 0;
        m_unwritten.clear();
        m_device = m_sink->start();
        if (!m_device || m_sink->state() == QAudio::StoppedState) {
            m_device = nullptr;
            return false;
        }
        return true;
    }
    if (std::exchange(m_paused, false)) {
        // The sink's state is not to be trusted here: PulseAudio's thread may report an underflow or a drain that
        // happened before the pause after it, moving a paused sink on to Idle, and resume() wakes only a sink whose
        // state says it is paused. Pausing it again first makes the wake-up take.
        if (m_sink->state() != QAudio::SuspendedState)
            m_sink->suspend();
        m_sink->resume();
    }
    return true;
}

void SoundOutput::pump()
{
    if (!m_device) {
        m_pump.stop();
        return;
    }
    const qint64 heardFrames = ClipAudio::outputFormat().framesForDuration(m_sink->processedUSecs());
    write(heardFrames);
    if (m_clips.empty()) {
        // Paused before it runs dry; the silence written ahead is heard before the next clip.
        m_pump.stop();
        m_sink->suspend();
        m_paused = true;
        return;
    }
    hear(heardFrames);
}

// Reports what has been heard of each clip, and takes those heard to their end out of the mix. The signals go
// out after the list is settled: a listener may start or stop clips.
void SoundOutput::hear(qint64 heardFrames)
{
    std::vector<std::pair<quint64, bool>> heard; // a clip, and whether it has ended
    for (auto clip = m_clips.begin(); clip != m_clips.end();) {
        if (clip->start < 0) {
            ++clip;
            continue;
        }
        const qint64 length = frames(clip->samples);
        const qint64 now = std::clamp(heardFrames - clip->start, qint64(0), length);
        if (clip->mixed == length && now == length) {
            heard.emplace_back(clip->id, true);
            clip = m_clips.erase(clip);
            continue;
        }
        if (now > std::exchange(clip->heard, now))
            heard.emplace_back(clip->id, false);
        ++clip;
    }
    for (const auto &[clip, end] : heard) {
        if (end)
            Q_EMIT ended(clip);
        else
            Q_EMIT advanced(clip);
    }
}

// Mixes the clips into the sink up to the lead ahead of what has been heard; silence after the last clip's end
// carries the sink on until its end has been heard.
void SoundOutput::write(qint64 heardFrames)
{
    if (!m_unwritten.isEmpty()) {
        const qint64 taken = m_device->write(m_unwritten);
        m_unwritten.remove(0, std::max(taken, qint64(0)));
        if (!m_unwritten.isEmpty())
            return;
    }
    // PulseAudio starts (and restarts after running dry) a stream only once it holds the sink's whole buffer: less
    // ahead than that, and nothing would ever be heard.
    const QAudioFormat format = ClipAudio::outputFormat();
    const qint64 lead =
        std::max(format.framesForDuration(leadMs * 1000),
                 format.framesForBytes(qint32(m_sink->bufferSize())) + format.framesForDuration(2 * pumpMs * 1000));
    const qint64 wanted = heardFrames + lead - m_written;
    if (wanted <= 0 || m_clips.empty())
        return;
    QByteArray block(wanted * frameBytes, '\0');
    auto *out = reinterpret_cast<float *>(block.data());
    for (Clip &clip : m_clips) {
        const qint64 count = std::min(frames(clip.samples) - clip.mixed, wanted);
        if (count <= 0)
            continue;
        if (clip.start < 0)
            clip.start = m_written;
        const auto *in = reinterpret_cast<const float *>(clip.samples.constData()) + clip.mixed * 2;
        for (qint64 i = 0; i < count * 2; ++i)
            out[i] += in[i] * clip.volume;
        clip.mixed += count;
    }
    for (qint64 i = 0; i < wanted * 2; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
    m_written += wanted;
    const qint64 taken = m_device->write(block);
    if (taken < block.size())
        m_unwritten = block.mid(std::max(taken, qint64(0)));
}

// The device failed: the sink is stopped (and started afresh by the next clip), and every clip breaks off.
void SoundOutput::failAll()
{
    const std::vector<Clip> broken = std::exchange(m_clips, {});
    m_pump.stop();
    m_device = nullptr;
    m_unwritten.clear();
    m_sink->stop();
    for (const Clip &clip : broken)
        Q_EMIT broke(clip.id);
}
