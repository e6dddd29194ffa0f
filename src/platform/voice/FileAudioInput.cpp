/*
 * Feeds stored samples to the tap in place of a microphone. load() and setSamples() replace the
 * samples and rewind; push() delivers them on the caller's thread while the input is open. close()
 * keeps the position, so a later open() continues there.
 */
#include "FileAudioInput.h"

#include "WavFile.h"

#include <algorithm>

bool FileAudioInput::load(const QString &path)
{
    const auto samples = WavFile::readMono16k(path);
    if (!samples)
        return false;
    setSamples(*samples);
    return true;
}

void FileAudioInput::setSamples(QList<float> samples)
{
    m_samples = std::move(samples);
    m_position = 0;
}

void FileAudioInput::appendSilence(double seconds)
{
    // At 16 kHz, 0.5 seconds adds 8000 zero samples.
    m_samples.resize(m_samples.size() + qsizetype(seconds * sampleRate), 0.0f);
}

std::optional<QString> FileAudioInput::open(Tap tap)
{
    // An input that already carries a tap refuses a second one, as the hardware engine does.
    if (m_tap)
        return QStringLiteral("the input already has a tap");
    m_tap = std::move(tap);
    if (m_failNextStart) {
        m_failNextStart = false;
        return QStringLiteral("the input did not start");
    }
    m_running = true;
    ++m_starts;
    return std::nullopt;
}

void FileAudioInput::close()
{
    m_running = false;
    m_tap = nullptr;
}

qsizetype FileAudioInput::push(qsizetype frames)
{
    qsizetype delivered = 0;
    while (m_running && m_tap && delivered < frames && m_position < m_samples.size()) {
        // With 2500 samples left, push(3000) delivers 1024, 1024 and 452.
        const qsizetype n = std::min({bufferFrames, frames - delivered, m_samples.size() - m_position});
        // The copy keeps the function alive while it runs, even if close() clears m_tap; the loop
        // condition then ends delivery.
        const Tap tap = m_tap; // the tap may close the input
        tap(m_samples.constData() + m_position, n);
        m_position += n;
        delivered += n;
    }
    return delivered;
}
