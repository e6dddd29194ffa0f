#pragma once

#include "SpeakerMode.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

class ClipPlayer;
class Clock;
class NetworkReachability;
class QNetworkAccessManager;
class RequestAuthoriser;
class SystemVoice;

// Speaks the companion's replies: a recording in the companion's own voice from the maker's server,
// played here; the system voice only while the computer is offline. A long reply is cut after its first
// sentence and both parts are fetched at once, so the first plays as soon as it arrives. Late results of
// an utterance that was stopped are recognised by a generation counter and dropped. GUI thread.
class Speaker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool speaking READ speaking NOTIFY speakingChanged)

public:
    // The speaker's current output: the system voice (with a text saying why), the server voice, or offline.
    using Mode = SpeakerMode;

    using ServerSource = std::function<QUrl()>;
    using TokenSource = std::function<QCoro::Task<std::optional<QString>>()>;

    // The platform's side of speaking; each left empty is made with the real realisation.
    struct Outputs
    {
        std::unique_ptr<ClipPlayer> player;
        std::unique_ptr<SystemVoice> voice;
        std::unique_ptr<NetworkReachability> reachability;
        std::optional<QUrl> liveServer;                  // the production server; server() at creation when unset
        std::function<QString()> voiceId;                // the companion's voice id, sent as "voice"
        std::function<std::optional<QString>()> persona; // the chosen persona's id, sent as "style"
        std::function<QString()> speechLocale;           // for the system voice; "en-US" when unset
    };

    static const QString cantReachText;
    static const QString signInText;

    static constexpr std::chrono::seconds clipTimeout{30};
    // About four minutes of speech as 128 kbit/s MP3: more than the longest reply part needs.
    static constexpr qint64 clipBodyLimit = 4 * 1024 * 1024;

    // The clip requests go out on network, timed on clock, with the token where authoriser lets it go; all three
    // outlive the speaker.
    Speaker(ServerSource server, TokenSource accessToken, RequestAuthoriser &authoriser, QNetworkAccessManager &network,
            Clock &clock, QObject *parent = nullptr);
    Speaker(ServerSource server, TokenSource accessToken, RequestAuthoriser &authoriser, QNetworkAccessManager &network,
            Clock &clock, Outputs outputs, QObject *parent = nullptr);
    ~Speaker() override;

    // Stops what is being spoken, speaks the text and calls then once when speaking ends (never after
    // a stop).
    void say(const QString &text, std::function<void()> then = {});
    // Silences everything at once; the stopped utterance's completion is never called.
    void stop();

    // True from say() until the utterance finishes or is stopped; the companion's presence follows it.
    bool speaking() const { return m_speaking; }

    // The first sentence of a long text and the rest, or the whole text and none.
    static std::pair<QString, std::optional<QString>> splitFirstSentence(const QString &text);

    // One request for a clip in the companion's voice: the clip, or why there is none.
    struct VoiceResult
    {
        enum class Failure {
            Unreachable, // no answer from the server (or the request was abandoned)
            SignIn,      // the server wants the user's account
            Unavailable, // the server answered without a clip
        };

        std::optional<QByteArray> audio;
        Failure failure = Failure::Unreachable; // only without audio
        QString reason;                         // the text the system voice's mode shows, only without audio

        static VoiceResult clip(const QByteArray &audio) { return {audio, Failure::Unreachable, {}}; }
        static VoiceResult failed(Failure failure, const QString &reason) { return {std::nullopt, failure, reason}; }
    };

    // Whether a request is worth one more try: only when the server could not be reached.
    static bool worthRetry(const VoiceResult &result)
    {
        return !result.audio && result.failure == VoiceResult::Failure::Unreachable;
    }

Q_SIGNALS:
    // The speaker switched voice.
    void modeChanged(const Speaker::Mode &mode);
    void stopped();
    void speakingChanged();

private:
    struct Fetch;

    QCoro::Task<> speakWithServer(QString text, QString first, std::optional<QString> rest, qint64 generation);
    QCoro::Task<VoiceResult> fetchWithRetry(QString text, std::shared_ptr<Fetch> fetch);
    QCoro::Task<VoiceResult> fetchVellmoraVoice(QString text, std::shared_ptr<Fetch> fetch);
    QCoro::Task<> fetchRest(QString text, std::shared_ptr<Fetch> fetch);
    void playedPart();
    void clipFailed();
    void play(const QByteArray &audio);
    void speakWithSystemVoice(const QString &text);
    void finishUtterance();
    void report(const Mode &mode);
    void setSpeaking(bool speaking);

    ServerSource m_server;
    TokenSource m_accessToken;
    RequestAuthoriser &m_authoriser;
    QNetworkAccessManager &m_network;
    Clock &m_clock;
    Outputs m_outputs;
    QUrl m_liveServer;
    std::function<void()> m_onFinish;
    qint64 m_generation = 0;
    std::shared_ptr<Fetch> m_pendingRest;
    bool m_speaking = false;
};
