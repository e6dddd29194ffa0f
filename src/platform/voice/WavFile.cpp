/*
 * Loads a whole WAV file and walks its RIFF chunks until the data chunk, which is converted to
 * floats. A matching fmt chunk has to come before it, since the samples are accepted only once the
 * format has been checked.
 */
#include "WavFile.h"

#include <QFile>
#include <QtEndian>

namespace WavFile {

std::optional<QList<float>> readMono16k(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;

    bool formatOk = false;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes.constData() + at + 4);
        const qsizetype body = at + 8;
        // Checked before the body is read, so a chunk that claims more bytes than are left yields
        // none.
        if (size > quint32(bytes.size() - body))
            return std::nullopt;
        if (id == "fmt " && size >= 16) {
            const char *f = bytes.constData() + body;
            const auto format = qFromLittleEndian<quint16>(f);
            const auto channels = qFromLittleEndian<quint16>(f + 2);
            const auto rate = qFromLittleEndian<quint32>(f + 4);
            const auto bits = qFromLittleEndian<quint16>(f + 14);
            formatOk = format == 1 && channels == 1 && rate == 16000 && bits == 16;
        } else if (id == "data") {
            if (!formatOk)
                return std::nullopt;
            QList<float> samples(size / 2);
            const char *d = bytes.constData() + body;
            // Dividing by 32768 turns -32768 into -1 and 16384 into 0.5.
            for (qsizetype i = 0; i < samples.size(); ++i)
                samples[i] = float(qFromLittleEndian<qint16>(d + 2 * i)) / 32768.0f;
            return samples;
        }
        // Chunks are padded to an even length: a size of 5 moves on by 6 bytes.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

} // namespace WavFile
