#include "TestMain.h"
#include "ClipAudio.h"

#include <QTest>

#include <cmath>
#include <cstring>
#include <memory>

// Reading clips into the sound output's samples: what the bytes are, WAVE files of each sample format, and the
// conversion to 48 kHz stereo.

namespace {

// A WAVE image: a "fmt " chunk of the tag, channels, rate and bits, any chunks given before the samples, then the
// samples, whose declared size may claim more than they hold.
QByteArray wave(quint16 tag, quint16 channels, quint32 rate, quint16 bits, const QByteArray &samples,
                const QByteArray &before = {}, qsizetype declared = -1)
{
    QByteArray out;
    const auto put = [&out](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    };
    out.append("RIFF");
    put(quint32(36 + before.size() + samples.size()), 4);
    out.append("WAVEfmt ");
    put(16, 4);
    put(tag, 2);
    put(channels, 2);
    put(rate, 4);
    put(rate * channels * bits / 8, 4);
    put(channels * bits / 8, 2);
    put(bits, 2);
    out.append(before);
    out.append("data");
    put(quint32(declared < 0 ? samples.size() : declared), 4);
    out.append(samples);
    return out;
}

QByteArray int16s(std::initializer_list<qint16> values)
{
    QByteArray out;
    for (qint16 value : values)
        out.append(reinterpret_cast<const char *>(&value), sizeof(value));
    return out;
}

QByteArray floats(std::initializer_list<float> values)
{
    QByteArray out;
    for (float value : values)
        out.append(reinterpret_cast<const char *>(&value), sizeof(value));
    return out;
}

// Whether the samples are those expected, to well within one step of 16 bits (Qt scales by the largest value).
bool near(const QList<float> &actual, const QList<float> &expected)
{
    if (actual.size() != expected.size())
        return false;
    for (qsizetype i = 0; i < actual.size(); ++i) {
        if (std::abs(actual[i] - expected[i]) > 0.01f)
            return false;
    }
    return true;
}

QList<float> samplesOf(const QByteArray &output)
{
    QList<float> values(output.size() / qsizetype(sizeof(float)));
    std::memcpy(values.data(), output.constData(), size_t(values.size()) * sizeof(float));
    return values;
}

// A valid MPEG-1 layer III frame header: 128 kbit/s, 44.1 kHz.
const QByteArray mpegFrame = QByteArray::fromHex("fffb9064") + QByteArray(60, '\0');

} // namespace

Q_DECLARE_METATYPE(ClipAudio::Kind)

class TestClipAudio : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kinds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<ClipAudio::Kind>("kind");
        QTest::newRow("wave") << wave(1, 1, 8000, 16, int16s({0})) << ClipAudio::Kind::Wave;
        QTest::newRow("mpeg frame") << mpegFrame << ClipAudio::Kind::Mpeg;
        QTest::newRow("mpeg after an ID3 tag")
            << QByteArray("ID3\x04\x00\x00\x00\x00\x00\x05", 10) + QByteArray(5, 'x') + mpegFrame
            << ClipAudio::Kind::Mpeg;
        QTest::newRow("an ID3 tag and nothing after it")
            << QByteArray("ID3\x04\x00\x00\x00\x00\x00\x05", 10) + QByteArray(5, 'x') << ClipAudio::Kind::Unknown;
        QTest::newRow("sync with a reserved bit rate")
            << QByteArray::fromHex("fffbf064") + QByteArray(60, '\0') << ClipAudio::Kind::Unknown;
        QTest::newRow("sync with a reserved rate")
            << QByteArray::fromHex("fffb9c64") + QByteArray(60, '\0') << ClipAudio::Kind::Unknown;
        QTest::newRow("riff of another kind")
            << QByteArray("RIFF\x04\x00\x00\x00AVI LIST", 16) << ClipAudio::Kind::Unknown;
        QTest::newRow("text") << QByteArray("<html>Not found</html>") << ClipAudio::Kind::Unknown;
        QTest::newRow("empty") << QByteArray() << ClipAudio::Kind::Unknown;
    }
    void kinds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(ClipAudio::Kind, kind);
        QCOMPARE(ClipAudio::kindOf(bytes), kind);
    }

    // Each sample format comes out as 48 kHz stereo floats, one channel on both sides.
    void waveFormats_data()
    {
        const QByteArray oddChunk("LIST\x03\x00\x00\x00"
                                  "abc\x00",
                                  12);
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<float>>("samples");
        QTest::newRow("16-bit stereo at 48 kHz") << wave(1, 2, 48000, 16, int16s({16384, -16384, 0, 32767}))
                                                 << QList<float>{0.5f, -0.5f, 0, 32767 / 32768.0f};
        QTest::newRow("16-bit mono") << wave(1, 1, 48000, 16, int16s({-8192})) << QList<float>{-0.25f, -0.25f};
        QTest::newRow("8-bit mono") << wave(1, 1, 48000, 8, QByteArray("\x80\xff", 2)) << QList<float>{0, 0, 1, 1};
        QTest::newRow("float stereo") << wave(3, 2, 48000, 32, floats({0.25f, -1})) << QList<float>{0.25f, -1};
        QTest::newRow("three channels keep the first two")
            << wave(1, 3, 48000, 16, int16s({16384, 8192, 32767})) << QList<float>{0.5f, 0.25f};
        QTest::newRow("a chunk of odd size before the samples")
            << wave(1, 1, 48000, 16, int16s({16384}), oddChunk) << QList<float>{0.5f, 0.5f};
        QTest::newRow("samples cut short play what they hold")
            << wave(1, 1, 48000, 16, int16s({16384, 0}) + QByteArray(1, '\0'), {}, 400)
            << QList<float>{0.5f, 0.5f, 0, 0};
    }
    void waveFormats()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<float>, samples);
        const std::optional<QByteArray> read = ClipAudio::waveSamples(bytes);
        QVERIFY(read);
        const std::unique_ptr<char[]> shown(QTest::toString(samplesOf(*read))); // a copy the caller frees
        QVERIFY2(near(samplesOf(*read), samples), shown.get());
    }

    void unreadableWaves_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray whole = wave(1, 1, 8000, 16, int16s({1, 2, 3}));
        QTest::newRow("cut inside its header") << whole.left(30);
        QTest::newRow("cut before its samples") << whole.left(44);
        QTest::newRow("compressed") << wave(2, 1, 8000, 4, QByteArray(8, '\x11'));
        QTest::newRow("24-bit") << wave(1, 1, 8000, 24, QByteArray(6, '\x11'));
        QTest::newRow("no channels") << wave(1, 0, 8000, 16, int16s({1}));
        QTest::newRow("no samples") << wave(1, 1, 8000, 16, {});
        QByteArray samplesFirst = whole;
        samplesFirst.replace(12, 4, "junk");
        QTest::newRow("samples before any format") << samplesFirst;
        QTest::newRow("mpeg") << mpegFrame;
    }
    void unreadableWaves()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(ClipAudio::waveSamples(bytes), std::optional<QByteArray>());
    }

    // A slower rate is stretched to the output's: as many frames as its length takes at 48 kHz, each between
    // the two samples around it.
    void rateChange()
    {
        QAudioFormat format;
        format.setSampleRate(8000);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        const QList<float> out = samplesOf(ClipAudio::toOutput(int16s({0, 16384, 0, -16384}), format));
        QCOMPARE(out.size(), 4 * 6 * 2);
        // Half way from the first sample to the second, then the second on both sides, then the last sample held
        // rather than faded towards anything after it.
        QVERIFY(near({out[0], out[3 * 2], out[6 * 2], out[6 * 2 + 1], out[18 * 2], out.last()},
                     {0, 0.25f, 0.5f, 0.5f, -0.5f, -0.5f}));
    }
};

VQ_TEST_APPLESS_MAIN(TestClipAudio)
#include "tst_clipaudio.moc"
