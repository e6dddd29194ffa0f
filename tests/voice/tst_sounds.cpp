/*
 * Checks the synthesised sound effects down to the sample, and the rules by which Sounds plays
 * them. The first tests call Synth directly: render() gives two float channels, wav() packs them
 * behind a 44-byte header as 16-bit stereo, and the result is compared with sizes, formulas and
 * hashes. The later ones drive Sounds with fake settings, a fake system preference and fake clip
 * players, so a play() can be followed to the player it made. Settings have to be in place before
 * play(), because that call decides whether anything is rendered and a player made.
 */
#include "Sounds.h"
#include "Synth.h"
#include "TestMain.h"

#include "FakeClipPlayer.h"
#include "FakeInterfaceSoundPreference.h"
#include "MemoryDefaults.h"

#include <QCryptographicHash>
#include <QTest>
#include <QtEndian>

#include <cmath>

namespace {

// Reads one sample back from the file bytes. A frame is 4 bytes, two per channel, so frame 1 of
// the right channel (1) starts at byte 44 + 4 + 2 = 50. The caller keeps frame below the frame
// count and channel at 0 or 1.
std::int16_t sampleAt(const QByteArray &wav, qsizetype frame, int channel)
{
    return qFromLittleEndian<std::int16_t>(wav.constData() + 44 + frame * 4 + channel * 2);
}

// Members are built top to bottom and destroyed bottom to top. sounds is given defaults and
// system, and its factory appends to players, so it has to stay last.
struct SoundsRig
{
    MemoryDefaults defaults;
    FakeInterfaceSoundPreference system;
    // Raw pointers in order of creation; ownership goes to Sounds with the returned unique_ptr. An
    // entry must not be used once Sounds has let its player go.
    QList<FakeClipPlayer *> players;
    Sounds sounds{defaults, system, [this]() -> std::unique_ptr<ClipPlayer> {
                      auto player = std::make_unique<FakeClipPlayer>();
                      players.append(player.get());
                      return player;
                  }};
};

} // namespace

class TestSounds : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lengthsAndChecksums_data();
    void lengthsAndChecksums();
    void noteArithmetic();
    void header();
    void pcmScale_data();
    void pcmScale();
    void gatesOnSettings_data();
    void gatesOnSettings();
    void overlappingPlays();
    void refusedBytesStayCached();
};

// The frame counts are fixed by the note and sweep tables; the checksums pin the first render made here, so
// any change to the arithmetic (or a render that is not repeatable) shows.
void TestSounds::lengthsAndChecksums_data()
{
    QTest::addColumn<SoundEffect>("effect");
    QTest::addColumn<qsizetype>("frames");
    QTest::addColumn<QByteArray>("sha256");
    // At 44100 frames a second, 99225 frames are 2.25 s and give a file of 44 + 4 * 99225 = 396944
    // bytes.
    QTest::newRow("arrive") << SoundEffect::Arrive << qsizetype(99225)
                            << QByteArray("0076f968395a6fa2ba418dcf6e48cffb91fe1a6bb2d9c53690f869fe03b428ba");
    QTest::newRow("advance") << SoundEffect::Advance << qsizetype(56007)
                             << QByteArray("521da22940407cd4840d9f861398eca5e8cd1aec761d481e35a833f0d66f731a");
    QTest::newRow("select") << SoundEffect::Select << qsizetype(33516)
                            << QByteArray("232149e6b1c7baa7f79498edd2b1dd850c9c8a8ae9bd879d8d484a3aa3d22754");
    QTest::newRow("success") << SoundEffect::Success << qsizetype(68796)
                             << QByteArray("96639764308af64a72ddb4d7aed46de63b3b2bcecf72db01f3915915bacd79c4");
    QTest::newRow("finish") << SoundEffect::Finish << qsizetype(105840)
                            << QByteArray("5214ba3214bbc7602b5bdd72dd12c1d45bc7369aa3132dc5ffbbf0776b8fb97b");
}

void TestSounds::lengthsAndChecksums()
{
    QFETCH(SoundEffect, effect);
    QFETCH(qsizetype, frames);
    QFETCH(QByteArray, sha256);

    const Synth::Channels channels = Synth::render(effect);
    QCOMPARE(channels.left.size(), frames);
    QCOMPARE(channels.right.size(), frames);
    const QByteArray wav = Synth::wav(channels);
    QCOMPARE(wav.size(), 44 + 4 * frames);
    // The effect has to have faded to less than one 16-bit step by its last frame, as a sound cut
    // off at a higher value ends in a click.
    QCOMPARE(sampleAt(wav, frames - 1, 0), 0);
    QCOMPARE(sampleAt(wav, frames - 1, 1), 0);
    // Sound, not silence: the loudest sample is well above the noise floor and below full scale.
    int loudest = 0;
    for (qsizetype frame = 0; frame < frames; ++frame)
        loudest = std::max({loudest, std::abs(int(sampleAt(wav, frame, 0))), std::abs(int(sampleAt(wav, frame, 1)))});
    QVERIFY2(loudest > 2000 && loudest < 32000, QByteArray::number(loudest));

    // Rendering again has to give the same bytes. This tells a render that varies between calls
    // from one whose arithmetic has changed, which the checksum catches.
    QCOMPARE(Synth::wav(Synth::render(effect)), wav);
    // toHex() writes lower-case digits, so the table has to use them too.
    QCOMPARE(QCryptographicHash::hash(wav, QCryptographicHash::Sha256).toHex(), sha256);
}

// The opening of the one-note effect, before any echo arrives, restated from the note's formula: carrier
// and modulator phases advance before each sample, the modulator runs at twice the carrier, and the pitch
// glides up over the note.
void TestSounds::noteArithmetic()
{
    const Synth::Channels channels = Synth::render(SoundEffect::Select);
    const double length = 0.16;
    // The note is centred: both sides get the square root of one half, about 0.7071, so one
    // expected value serves left and right.
    const auto panGain = static_cast<float>(std::sqrt(0.5));
    double carrier = 0;
    double modulator = 0;
    // 4851 samples are 0.11 s of the 0.16 s note, so p runs from 0 to about 0.687 and the loop
    // stops before the note ends.
    for (int j = 0; j < 4851; ++j) {
        const double t = j / 44100.0;
        const double p = t / length;
        const double f = 1318.5 * std::pow(1.04, p);
        // The phase is summed step by step because f changes from sample to sample; 2 * pi * f * t
        // would give a different wave.
        carrier += 2 * M_PI * f / 44100;
        modulator += 4 * M_PI * f / 44100;
        const double y = std::sin(carrier + 2.2 * std::exp(-3 * p) * std::sin(modulator));
        // Three factors: a linear rise over 3 ms, which is complete from sample 133 on (0.003 *
        // 44100 = 132.3), an exponential fall, and a straight line reaching zero at the end of the
        // note.
        const double envelope = std::min(t / 0.003, 1.0) * std::exp(-5 * p) * (1 - p);
        const float expected = static_cast<float>(envelope * y * 0.12) * panGain;
        // QCOMPARE allows floats a small relative difference but none against zero, so sample 0,
        // where the rise is still 0, has to match exactly.
        QCOMPARE(channels.left[j], expected);
        QCOMPARE(channels.right[j], expected);
    }
    QVERIFY(channels.left[132] != 0.0f); // the note is sounding at full level
}

void TestSounds::header()
{
    Synth::Channels channels;
    // Three frames of 4 bytes make 12 bytes of data. The two sides differ in the first two frames,
    // so swapped channels or a wrong offset would show.
    channels.left = {0.5f, -0.25f, 0.0f};
    channels.right = {-0.5f, 1.0f, 0.0f};
    const QByteArray wav = Synth::wav(channels);
    QCOMPARE(wav.size(), 44 + 12);
    QCOMPARE(wav.first(4), QByteArray("RIFF"));
    // Counts the bytes after this field: the 56-byte file less its first 8.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 4), 36u + 12u);
    QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 16), 16u);
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 20), 1);
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 22), 2);
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 24), 44100u);
    // Bytes per second: 44100 frames of 4 bytes.
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 28), 176400u);
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 32), 4);
    QCOMPARE(qFromLittleEndian<quint16>(wav.constData() + 34), 16);
    QCOMPARE(wav.mid(36, 4), QByteArray("data"));
    QCOMPARE(qFromLittleEndian<quint32>(wav.constData() + 40), 12u);
    // Frames interleave left then right.
    QCOMPARE(sampleAt(wav, 0, 0), 16000);
    QCOMPARE(sampleAt(wav, 0, 1), -16000);
    QCOMPARE(sampleAt(wav, 1, 0), -8000);
    QCOMPARE(sampleAt(wav, 1, 1), 32000);
}

// Full scale is 32000, and input beyond 1 or -1 is clamped to it. The fraction is dropped, not
// rounded: 0.99999 * 32000 = 31999.68 gives 31999, and -0.00004 * 32000 = -1.28 gives -1.
void TestSounds::pcmScale_data()
{
    QTest::addColumn<float>("sample");
    QTest::addColumn<int>("value");
    QTest::newRow("above full scale") << 1.5f << 32000;
    QTest::newRow("full scale") << 1.0f << 32000;
    QTest::newRow("below full scale") << -1.5f << -32000;
    QTest::newRow("half") << 0.5f << 16000;
    QTest::newRow("negative half") << -0.5f << -16000;
    QTest::newRow("truncated toward zero") << 0.99999f << 31999;
    QTest::newRow("negative truncated toward zero") << -0.00004f << -1;
    QTest::newRow("tiny") << 0.00003f << 0;
}

void TestSounds::pcmScale()
{
    QFETCH(float, sample);
    QFETCH(int, value);
    QCOMPARE(int(Synth::pcm(sample)), value);
}

void TestSounds::gatesOnSettings_data()
{
    QTest::addColumn<QVariant>("soundsOn"); // invalid: never written
    QTest::addColumn<bool>("systemAllows");
    QTest::addColumn<bool>("plays");
    QTest::newRow("never written") << QVariant() << true << true;
    QTest::newRow("on") << QVariant(true) << true << true;
    QTest::newRow("off") << QVariant(false) << true << false;
    // A stored value of another type counts as never written, so even the text "no" leaves sounds
    // on.
    QTest::newRow("not a boolean") << QVariant(QStringLiteral("no")) << true << true;
    QTest::newRow("desktop event sounds off") << QVariant() << false << false;
    QTest::newRow("both off") << QVariant(false) << false << false;
}

void TestSounds::gatesOnSettings()
{
    QFETCH(QVariant, soundsOn);
    QFETCH(bool, systemAllows);
    QFETCH(bool, plays);

    SoundsRig rig;
    if (soundsOn.isValid())
        rig.defaults.setValue(QStringLiteral("soundsOn"), soundsOn);
    rig.system.on = systemAllows;
    rig.sounds.play(SoundEffect::Select);

    // enabled() answers for the stored setting alone. In the row with just the desktop's event
    // sounds off it is still true, although nothing plays.
    QCOMPARE(rig.sounds.enabled(),
             !soundsOn.isValid() || soundsOn.metaType() != QMetaType::fromType<bool>() || soundsOn.toBool());
    QCOMPARE(rig.players.size(), plays ? 1 : 0);
    // Nothing is even rendered while sounds are off.
    QCOMPARE(rig.sounds.cached(SoundEffect::Select).isEmpty(), !plays);
    if (plays) {
        // Comparing the whole list also rules out a second clip handed to the same player.
        QCOMPARE(rig.players[0]->played, QList<QByteArray>{Synth::wav(Synth::render(SoundEffect::Select))});
        QCOMPARE(rig.players[0]->volume, Sounds::volume);
    }
}

// A second play of the same effect starts a second sound over the first; a sound that ended is let go at
// the next play.
void TestSounds::overlappingPlays()
{
    SoundsRig rig;
    rig.sounds.play(SoundEffect::Success);
    rig.sounds.play(SoundEffect::Success);
    QCOMPARE(rig.players.size(), 2);
    QVERIFY(rig.players[0]->playing);
    QVERIFY(rig.players[1]->playing);
    QCOMPARE(rig.players[0]->stops, 0);
    QCOMPARE(rig.players[1]->played, rig.players[0]->played);
    QCOMPARE(rig.sounds.playingCount(), 2);

    rig.players[0]->finishCurrent();
    QCOMPARE(rig.sounds.playingCount(), 2); // pruned only when a new sound starts
    // Of two sounds one has ended: pruning leaves one and the new one makes two again. players[0]
    // now points to a player Sounds has let go, so the test reads players[1] from here on.
    rig.sounds.play(SoundEffect::Advance);
    QCOMPARE(rig.sounds.playingCount(), 2);
    QVERIFY(rig.players[1]->playing);
}

// A player that turns its clip down is not counted as playing, yet the rendered bytes stay in the
// cache. SoundsRig's factory does not set refuseAll, so this test wires up its own Sounds.
void TestSounds::refusedBytesStayCached()
{
    MemoryDefaults defaults;
    FakeInterfaceSoundPreference system;
    int made = 0;
    Sounds sounds(defaults, system, [&made]() -> std::unique_ptr<ClipPlayer> {
        ++made;
        auto player = std::make_unique<FakeClipPlayer>();
        player->refuseAll = true;
        return player;
    });
    sounds.play(SoundEffect::Arrive);
    QCOMPARE(made, 1);
    QCOMPARE(sounds.playingCount(), 0);
    QCOMPARE(sounds.cached(SoundEffect::Arrive).size(), 44 + 4 * 99225);
}

// The .moc include below is needed because a class with Q_OBJECT is declared in this source file
// and not in a header.
VQ_TEST_GUILESS_MAIN(TestSounds)
#include "tst_sounds.moc"
