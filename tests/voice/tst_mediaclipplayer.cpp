#include "Clock.h"
#include "FakeClock.h"
#include "FakeHttpServer.h"
#include "FakeNetworkReachability.h"
#include "FakeSystemVoice.h"
#include "FakeInterfaceSoundPreference.h"
#include "MediaClipPlayer.h"
#include "MemoryDefaults.h"
#include "SoundOutput.h"
#include "Sounds.h"
#include "RequestAuthoriser.h"
#include "SpeakServer.h"
#include "Speaker.h"
#include "TempHome.h"
#include "TestMain.h"
#include "TextToSpeechVoice.h"

#include <QAudioDevice>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextToSpeech>
#include <QTest>

#include <csignal>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// The clip player on Qt Multimedia's real backend (the one the application picks), and the system voice. There is no
// sound card in CI: the run starts a private PulseAudio with a null sink when PulseAudio is installed, so clips play
// for real into nothing; VQ_AUDIO_OUTPUT=none runs the same tests with no sound server at all.

namespace {

// A PulseAudio daemon of the test's own, playing into a null sink; never the desktop's sound server.
class PrivateSoundServer
{
public:
    PrivateSoundServer()
    {
        const QString socket = m_dir.filePath(QStringLiteral("native"));
        // Clients go to this socket only, so a developer's speakers stay silent and nothing is autospawned.
        qputenv("PULSE_SERVER", QByteArrayLiteral("unix:") + QFile::encodeName(socket));
        if (qEnvironmentVariable("VQ_AUDIO_OUTPUT") == u"none") {
            m_absence = QStringLiteral("this run has no sound server by design (VQ_AUDIO_OUTPUT=none)");
            return;
        }
        const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        if (program.isEmpty()) {
            m_absence = QStringLiteral("pulseaudio is not installed");
            return;
        }
        m_absence = QStringLiteral("the private pulseaudio did not get ready");
        // The daemon says it is ready as it would to a service manager: "READY=1" on a datagram socket of ours.
        const QByteArray notifyPath = QFile::encodeName(m_dir.filePath(QStringLiteral("notify")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (notifyPath.size() >= qsizetype(sizeof(address.sun_path)))
            return;
        std::memcpy(address.sun_path, notifyPath.constData(), size_t(notifyPath.size()));
        const int notify = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (notify < 0)
            return;
        if (::bind(notify, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0) {
            ::close(notify);
            return;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("NOTIFY_SOCKET"), QFile::decodeName(notifyPath));
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path());
        m_daemon.setProcessEnvironment(env);
        m_daemon.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A test stopped from outside (a time-out) takes its sound server with it.
        m_daemon.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_daemon.start(program,
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--use-pid-file=no"), QStringLiteral("--log-level=error"),
                        QStringLiteral("--load=module-null-sink sink_name=quiet"),
                        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + socket});
        if (m_daemon.waitForStarted(5000))
            awaitReady(notify);
        ::close(notify);
    }
    ~PrivateSoundServer()
    {
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(3000))
            m_daemon.kill();
        m_daemon.waitForFinished(1000);
    }

    // Why there may be no audio output: what kept the private server away, or that it never got ready.
    QString absence() const { return m_absence; }

private:
    // Blocks until the daemon's readiness notice comes, for five seconds at most; the tests that need sound skip
    // when the daemon never got ready.
    static void awaitReady(int notify)
    {
        const QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            pollfd readable{notify, POLLIN, 0};
            const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
            if (ready < 0 && errno == EINTR)
                continue;
            if (ready <= 0)
                return;
            char message[512];
            const ssize_t size = ::recv(notify, message, sizeof(message), 0);
            if (size > 0 && QByteArray(message, size).split('\n').contains("READY=1"))
                return;
        }
    }

    QTemporaryDir m_dir;
    QProcess m_daemon;
    QString m_absence;
};

QByteArray fixture(const QString &name)
{
    QFile file(QDir(qEnvironmentVariable("VQ_VOICE_DATA")).filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Bytes no decoder takes for audio, the same in every run.
QByteArray noise(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 state = 12345;
    for (char &byte : bytes) {
        state = state * 1103515245u + 12345u;
        byte = char(state >> 24);
    }
    return bytes;
}

// How long a clip may take to end. Tests run many at once on a busy machine, where the 0.3 s clips have taken well
// over ten seconds to be heard; every wait ends as soon as its condition holds, so the bound costs nothing otherwise.
constexpr int kClipBound = 45000;

// A WAV image of silence: 8 kHz, mono, 16-bit.
QByteArray silence(std::chrono::milliseconds length)
{
    const quint32 samples = quint32(length.count() * 8);
    QByteArray wav;
    const auto put = [&wav](quint32 value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.append(char((value >> (8 * i)) & 0xff));
    };
    wav.append("RIFF");
    put(36 + samples * 2, 4);
    wav.append("WAVEfmt ");
    put(16, 4);
    put(1, 2);        // PCM
    put(1, 2);        // mono
    put(8000, 4);     // samples a second
    put(8000 * 2, 4); // bytes a second
    put(2, 2);        // bytes a frame
    put(16, 2);       // bits a sample
    wav.append("data");
    put(samples * 2, 4);
    wav.append(QByteArray(qsizetype(samples) * 2, '\0'));
    return wav;
}

} // namespace

// Skips the calling test function (a skip inside a helper function would only leave the helper).
#define REQUIRE_OUTPUT()                                                                                               \
    do {                                                                                                               \
        if (!m_hasOutput)                                                                                              \
            QSKIP(qPrintable(QStringLiteral("no audio output: ") + m_absence));                                        \
    } while (false)

// Waits until everything the audio backend still had under way has arrived; leaves the calling test on a failure.
#define SETTLE_BACKEND()                                                                                               \
    do {                                                                                                               \
        settleBackend();                                                                                               \
        if (QTest::currentTestFailed())                                                                                \
            return;                                                                                                    \
    } while (false)

class TestMediaClipPlayer : public QObject
{
    Q_OBJECT

public:
    explicit TestMediaClipPlayer(QString absence)
        : m_absence(std::move(absence))
    {}

private Q_SLOTS:
    void initTestCase()
    {
        m_home = std::make_unique<TempHome>();
        // One output for every player, as the application has.
        m_output = std::make_unique<SoundOutput>();
        m_wav = fixture(QStringLiteral("clip.wav"));
        m_mp3 = fixture(QStringLiteral("clip.mp3"));
        QVERIFY(!m_wav.isEmpty());
        QVERIFY(!m_mp3.isEmpty());
        m_hasOutput = !QMediaDevices::defaultAudioOutput().isNull();
        if (!m_hasOutput)
            qInfo("no audio output (%s): only the refusal paths run", qPrintable(m_absence));
    }

    void playsToTheEnd_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::newRow("wav") << QStringLiteral("clip.wav");
        QTest::newRow("mp3") << QStringLiteral("clip.mp3");
    }
    void playsToTheEnd()
    {
        REQUIRE_OUTPUT();
        QFETCH(QString, clip);
        MediaClipPlayer player(*m_output);
        QSignalSpy finished(&player, &ClipPlayer::finished);
        QSignalSpy failed(&player, &ClipPlayer::failed);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(player.play(fixture(clip)));
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() + failed.size() > 0, kClipBound);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(finished.size(), 1);
        QVERIFY2(elapsed.elapsed() >= 250, "the end came before the 0.3 s clip could have played");
        SETTLE_BACKEND();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(failed.size(), 0);
    }

    // The interface sounds' own WAV images play to their end on the real backend, through the sounds' players.
    void interfaceSoundsPlayThroughTheBackend()
    {
        REQUIRE_OUTPUT();
        MemoryDefaults defaults;
        FakeInterfaceSoundPreference desktop;
        QList<MediaClipPlayer *> made;
        Sounds sounds(defaults, desktop, [this, &made]() -> std::unique_ptr<ClipPlayer> {
            auto player = std::make_unique<MediaClipPlayer>(*m_output);
            made.append(player.get());
            return player;
        });
        sounds.play(SoundEffect::Select);
        QCOMPARE(made.size(), 1);
        QCOMPARE(sounds.playingCount(), 1);
        QSignalSpy finished(made[0], &ClipPlayer::finished);
        QSignalSpy failed(made[0], &ClipPlayer::failed);
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() + failed.size() > 0, kClipBound);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(finished.size(), 1);
        SETTLE_BACKEND();
    }

    // The speaker starts the next clip from the end of the previous one.
    void playsTheNextClipFromTheEndOfTheLast()
    {
        REQUIRE_OUTPUT();
        MediaClipPlayer player(*m_output);
        QSignalSpy finished(&player, &ClipPlayer::finished);
        QSignalSpy failed(&player, &ClipPlayer::failed);
        connect(&player, &ClipPlayer::finished, this, [&] {
            if (finished.size() == 1)
                QVERIFY(player.play(m_mp3));
        });
        QVERIFY(player.play(m_wav));
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() == 2 || !failed.isEmpty(), 2 * kClipBound);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(finished.size(), 2);
    }

    void anUnreadableClipFails_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("noise") << noise(4000);
        QTest::newRow("a wav cut inside its header") << QByteArray(m_wav.left(30));
    }
    void anUnreadableClipFails()
    {
        REQUIRE_OUTPUT();
        QFETCH(QByteArray, bytes);
        MediaClipPlayer player(*m_output);
        QSignalSpy finished(&player, &ClipPlayer::finished);
        QSignalSpy failed(&player, &ClipPlayer::failed);
        QVERIFY(player.play(bytes));
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() + failed.size() > 0, kClipBound);
        QCOMPARE(finished.size(), 0);
        QCOMPARE(failed.size(), 1);
        SETTLE_BACKEND();
        QCOMPARE(failed.size(), 1);
        QCOMPARE(finished.size(), 0);
        // The player is still good for the next clip.
        QVERIFY(player.play(m_wav));
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() + failed.size() > 1, kClipBound);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(finished.size(), 1);
    }

    void aStoppedClipEndsSilently()
    {
        REQUIRE_OUTPUT();
        MediaClipPlayer player(*m_output);
        QSignalSpy finished(&player, &ClipPlayer::finished);
        QSignalSpy failed(&player, &ClipPlayer::failed);
        QSignalSpy advanced(&player, &MediaClipPlayer::advanced);
        // Long enough to be still playing when it is stopped: on a busy machine the short clip's first advance and
        // its end arrive together.
        QVERIFY(player.play(silence(std::chrono::seconds(5))));
        // Stopped while it is being heard.
        QTRY_VERIFY_WITH_TIMEOUT(!advanced.isEmpty(), kClipBound);
        QVERIFY(finished.isEmpty());
        player.stop();
        // A clip started after the stop plays to its end: the stopped one would have ended before it.
        SETTLE_BACKEND();
        QCOMPARE(finished.size(), 0);
        QCOMPARE(failed.size(), 0);
    }

    void aClipThatMakesNoProgressIsGivenUp()
    {
        REQUIRE_OUTPUT();
        FakeClock clock;
        MediaClipPlayer player(*m_output, clock);
        QSignalSpy finished(&player, &ClipPlayer::finished);
        QSignalSpy failed(&player, &ClipPlayer::failed);
        QVERIFY(player.play(m_wav));
        // The backend gets no chance to report anything before the limit passes.
        clock.advance(MediaClipPlayer::stallLimit);
        QTRY_COMPARE(failed.size(), 1);
        // What the backend reports afterwards no longer counts.
        SETTLE_BACKEND();
        QCOMPARE(finished.size(), 0);
        QCOMPARE(failed.size(), 1);
    }

    // A backend that keeps creeping on is never silent for the stall limit: the clip's own length plus the limit
    // is all it gets.
    void aClipThatOverrunsItsLengthIsGivenUp()
    {
        REQUIRE_OUTPUT();
        using namespace std::chrono_literals;
        FakeClock clock;
        MediaClipPlayer player(*m_output, clock);
        QSignalSpy finished(&player, &ClipPlayer::finished);
        QSignalSpy failed(&player, &ClipPlayer::failed);
        QSignalSpy advanced(&player, &MediaClipPlayer::advanced);
        QVERIFY(player.play(silence(5s)));
        QTRY_VERIFY_WITH_TIMEOUT(!advanced.isEmpty(), kClipBound);
        // The clip is heard, its length known: 5 s plus the limit from the start.
        clock.advance(MediaClipPlayer::stallLimit - 1s);
        const auto seen = advanced.size();
        QTRY_VERIFY_WITH_TIMEOUT(advanced.size() > seen, kClipBound);
        // Progress just came, yet the clip is overdue once its length plus the limit has passed.
        clock.advance(6s);
        QTRY_COMPARE(failed.size(), 1);
        SETTLE_BACKEND();
        QCOMPARE(finished.size(), 0);
        QCOMPARE(failed.size(), 1);
    }

    // Clips of several players play at once through one output, each to its end, and the output then stops
    // writing and pauses its sink.
    void clipsOfSeveralPlayersShareOneOutput()
    {
        REQUIRE_OUTPUT();
        SoundOutput output;
        MediaClipPlayer speech(output);
        MediaClipPlayer sound(output);
        QSignalSpy speechEnds(&speech, &ClipPlayer::finished);
        QSignalSpy soundEnds(&sound, &ClipPlayer::finished);
        QSignalSpy failed(&speech, &ClipPlayer::failed);
        QSignalSpy soundFailed(&sound, &ClipPlayer::failed);
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(speech.play(m_mp3));
        QVERIFY(sound.play(m_wav));
        QVERIFY(!output.idle());
        QTRY_VERIFY_WITH_TIMEOUT(speechEnds.size() + failed.size() > 0 && soundEnds.size() + soundFailed.size() > 0,
                                 kClipBound);
        QCOMPARE(failed.size() + soundFailed.size(), 0);
        QCOMPARE(speechEnds.size(), 1);
        QCOMPARE(soundEnds.size(), 1);
        QVERIFY2(elapsed.elapsed() >= 450, "the end came before the 0.5 s clip could have played");
        QTRY_VERIFY_WITH_TIMEOUT(output.idle(), kClipBound);
    }

    // Players made and destroyed while their clips are being heard, and clips stopped as soon as they are asked
    // for, leave the one output they share working: the next clip on it plays to its end.
    void playersComeAndGoOnOneOutput()
    {
        REQUIRE_OUTPUT();
        using namespace std::chrono_literals;
        SoundOutput output;
        for (int round = 0; round < 6; ++round) {
            auto player = std::make_unique<MediaClipPlayer>(output);
            QSignalSpy advanced(player.get(), &MediaClipPlayer::advanced);
            QVERIFY(player->play(silence(1s)));
            QTRY_VERIFY_WITH_TIMEOUT(!advanced.isEmpty(), kClipBound);
            MediaClipPlayer passing(output);
            QVERIFY(passing.play(round % 2 ? m_mp3 : m_wav));
            passing.stop();
            QVERIFY(passing.play(m_wav));
            player.reset(); // mid-clip, with the other still in the mix
        }
        MediaClipPlayer last(output);
        QSignalSpy finished(&last, &ClipPlayer::finished);
        QSignalSpy failed(&last, &ClipPlayer::failed);
        QVERIFY(last.play(m_wav));
        QTRY_VERIFY_WITH_TIMEOUT(finished.size() + failed.size() > 0, kClipBound);
        QCOMPARE(failed.size(), 0);
        QCOMPARE(finished.size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(output.idle(), kClipBound);
    }

    void withoutAnOutputDeviceAClipIsRefused()
    {
        if (m_hasOutput)
            QSKIP("an audio output exists in this run");
        MediaClipPlayer player(*m_output);
        QSignalSpy finished(&player, &ClipPlayer::finished);
        QSignalSpy failed(&player, &ClipPlayer::failed);
        QVERIFY(!player.play(m_wav));
        QVERIFY(!player.play(noise(4000)));
        SETTLE_BACKEND();
        QCOMPARE(finished.size(), 0);
        QCOMPARE(failed.size(), 0);
    }

    // The whole chain on the real player: whatever the server's clip and the machine's sound, the
    // utterance ends and its completion runs once (the look's dismissal after speech depends on it).
    void theSpeakerAlwaysFinishes_data()
    {
        QTest::addColumn<QByteArray>("clip");
        QTest::newRow("a playable clip") << m_wav;
        QTest::newRow("an unreadable clip") << noise(4000);
    }
    void theSpeakerAlwaysFinishes()
    {
        QFETCH(QByteArray, clip);
        FakeHttpServer server;
        QVERIFY(server.start());
        server.on("POST", kPath, FakeHttpServer::Reply::text(200, clip, "audio/mpeg"));
        QNetworkAccessManager network;
        Speaker::Outputs outputs;
        outputs.player = std::make_unique<MediaClipPlayer>(*m_output);
        outputs.voice = std::make_unique<FakeSystemVoice>();
        outputs.reachability = std::make_unique<FakeNetworkReachability>();
        SystemClock clock;
        RequestAuthoriser authoriser;
        const QUrl base = server.url();
        Speaker speaker([base] { return base; },
                        []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; }, authoriser, network,
                        clock, std::move(outputs));
        int completions = 0;
        speaker.say(kLong, [&completions] { ++completions; });
        QTRY_COMPARE_WITH_TIMEOUT(completions, 1, 2 * kClipBound);
        QVERIFY(!speaker.speaking());
        QCOMPARE(server.count(kPath), 2);
        SETTLE_BACKEND();
        QCOMPARE(completions, 1);
        QCOMPARE(server.count(kPath), 2);
    }

    // The system voice, which speaks the look's answer while the computer is offline: it always reports the end,
    // having spoken for real where there is an output, and promptly where there is none.
    void theSystemVoiceAlwaysFinishes()
    {
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            QSKIP("the flite speech engine is not installed");
        TextToSpeechVoice voice;
        QSignalSpy finished(&voice, &SystemVoice::finished);
        QElapsedTimer elapsed;
        elapsed.start();
        voice.speak(QStringLiteral("That is your editor, with the report open."), QStringLiteral("en-US"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QVERIFY(!voice.isSpeaking());
        if (m_hasOutput)
            QVERIFY2(elapsed.elapsed() >= 1000, "the end came before the sentence could have been spoken");
        // Another voice speaks a sentence to its end through the same engine meanwhile.
        settleVoice();
        QCOMPARE(finished.size(), 1);
    }

    void aStoppedSystemVoiceNeverFinishes()
    {
        REQUIRE_OUTPUT();
        if (!QTextToSpeech::availableEngines().contains(QStringLiteral("flite")))
            QSKIP("the flite speech engine is not installed");
        TextToSpeechVoice voice;
        QSignalSpy finished(&voice, &SystemVoice::finished);
        QSignalSpy started(&voice, &TextToSpeechVoice::started);
        voice.speak(QStringLiteral("That is your editor, with the report open."), QStringLiteral("en-US"));
        QTRY_VERIFY_WITH_TIMEOUT(!started.isEmpty(), 10000);
        voice.stop();
        QVERIFY(!voice.isSpeaking());
        // Asked again at once, while the stopped sentence may still be synthesising: the new one is spoken for real,
        // and its end is the only one reported.
        QElapsedTimer elapsed;
        elapsed.start();
        voice.speak(QStringLiteral("And this is the next answer."), QStringLiteral("en-US"));
        QVERIFY(voice.isSpeaking());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(started.size(), 2);
        QVERIFY2(elapsed.elapsed() >= 1000, "the end came before the sentence could have been spoken");
        // Another voice speaks a sentence to its end meanwhile: a late end would have come by then.
        settleVoice();
        QCOMPARE(finished.size(), 1);
    }

private:
    // A player of the test's own plays a clip to its end twice through the same backend, so its last end comes
    // after any late report about clips started before it. Without an output there is no backend, only the event
    // queue: a queued call, which comes after anything the players queued.
    void settleBackend()
    {
        if (!m_hasOutput) {
            bool reached = false;
            QMetaObject::invokeMethod(
                this, [&reached] { reached = true; }, Qt::QueuedConnection);
            QTRY_VERIFY(reached);
            return;
        }
        // A sentinel clip the backend is too slow to start is given up by the player's own watchdog: that end, too,
        // comes after anything the backend had queued before it, so either end counts.
        MediaClipPlayer sentinel(*m_output);
        int ends = 0;
        const auto next = [&] {
            if (++ends == 1)
                QVERIFY(sentinel.play(m_wav));
        };
        connect(&sentinel, &ClipPlayer::finished, &sentinel, next);
        connect(&sentinel, &ClipPlayer::failed, &sentinel, next);
        QVERIFY(sentinel.play(m_wav));
        QTRY_COMPARE_WITH_TIMEOUT(ends, 2, 2 * kClipBound);
    }

    // A voice of the test's own speaks the sentence to its end through the same engine.
    static void settleVoice()
    {
        TextToSpeechVoice sentinel;
        QSignalSpy finished(&sentinel, &SystemVoice::finished);
        sentinel.speak(QStringLiteral("That is your editor, with the report open."), QStringLiteral("en-US"));
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
    }

    std::unique_ptr<TempHome> m_home;
    std::unique_ptr<SoundOutput> m_output;
    QByteArray m_wav;
    QByteArray m_mp3;
    bool m_hasOutput = false;
    QString m_absence;
};

static int mediaClipPlayerMain(int argc, char *argv[])
{
    MediaClipPlayer::chooseBackend();
    PrivateSoundServer sound;
    QGuiApplication app(argc, argv);
    TestMediaClipPlayer test(sound.absence());
    return QTest::qExec(&test, argc, argv);
}
VQ_TEST_ENTRY(mediaClipPlayerMain)

#include "tst_mediaclipplayer.moc"
