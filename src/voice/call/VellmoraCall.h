#pragma once

#include "CallCaption.h"

#include <QCoroTask>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVariantList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class CallChat;
class CallPage;
class CallPages;
class CallPanel;
class Clock;
class Defaults;
class QNetworkAccessManager;
class RequestAuthoriser;
class Timer;

// The live voice call: a spoken conversation with the companion over a connection the maker's server
// brokers. It owns the call's state, the page that carries the media (one per call), the one-second clock with
// the call's length limit, the captions of both sides, and the end of the call: recorded in the conversation
// and settled with the server, with the ends the server did not confirm kept to send again. One instance,
// made by the composition root; GUI thread only.
class VellmoraCall : public QObject
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(QString failure READ failure NOTIFY phaseChanged)
    Q_PROPERTY(bool active READ active NOTIFY phaseChanged)
    Q_PROPERTY(Problem problem READ problem NOTIFY problemChanged)
    Q_PROPERTY(int seconds READ seconds NOTIFY secondsChanged)
    Q_PROPERTY(int maxSeconds READ maxSeconds NOTIFY maxSecondsChanged)
    Q_PROPERTY(double level READ level NOTIFY levelChanged)
    Q_PROPERTY(bool speaking READ speaking NOTIFY speakingChanged)
    Q_PROPERTY(bool muted READ muted WRITE setMuted NOTIFY mutedChanged)
    Q_PROPERTY(QVariantList captions READ captionItems NOTIFY captionsChanged)
    Q_PROPERTY(bool tucked READ tucked NOTIFY tuckedChanged)
    Q_PROPERTY(bool micOpen READ micOpen NOTIFY micOpenChanged)

public:
    enum class Phase { Failed, Idle, Connecting, Live, Ended };
    Q_ENUM(Phase)
    enum class Problem { SignIn, Gems, None };
    Q_ENUM(Problem)

    struct Services
    {
        Defaults &defaults;
        Clock &clock;
        QNetworkAccessManager &network;
        RequestAuthoriser &authoriser;
        CallPages &pages;
        CallPanel &panel;
        CallChat &chat;
        std::function<bool()> consent;        // asks the sharing consent; false when sharing is off
        std::function<QUrl()> server;         // the server's base address, asked for every request
        std::function<QString()> voice;       // the companion's current voice
        std::function<void()> refreshCredits; // after a call that went live
    };

    static constexpr int defaultMaxSeconds = 600;
    static constexpr std::chrono::seconds exchangeTimeout{20};
    static constexpr std::chrono::seconds settleTimeout{15};
    static constexpr int pendingEndsKept = 20;
    static const QString pendingEndsKey;  // "pendingCallEnds"
    static const QString calledBeforeKey; // "vellmoraCalledBefore"
    static const QString openingLine;

    explicit VellmoraCall(Services services, QObject *parent = nullptr);
    ~VellmoraCall() override;

    Phase phase() const { return m_phase; }
    // The message of a failed call; empty in other phases.
    QString failure() const { return m_failure; }
    bool active() const { return m_phase == Phase::Connecting || m_phase == Phase::Live; }
    Problem problem() const { return m_problem; }
    int seconds() const { return m_seconds; }
    int maxSeconds() const { return m_maxSeconds; }
    double level() const { return m_level; }
    bool speaking() const { return m_speaking; }
    bool muted() const { return m_muted; }
    const QList<CallCaption> &captions() const { return m_captions; }
    QVariantList captionItems() const;
    bool tucked() const { return m_tucked; }
    bool micOpen() const { return m_micOpen; }
    // The server's identifier of the running call, once its answer named one.
    std::optional<QString> callId() const { return m_callId; }
    // The page of the running call; none between calls.
    CallPage *page() const { return m_page.get(); }

    // Begins a call, or brings the running call's window to the front.
    Q_INVOKABLE void start();
    // The user showed the intent to call (the pointer on a call button): the next call's page is readied, so the
    // call starts without waiting for its web engine. Nothing during a call.
    Q_INVOKABLE void prepare();
    // Hangs up; a call that was live is recorded and settled. Nothing while idle.
    Q_INVOKABLE void end();
    // The application is quitting: as end(), but no request can finish any more, so the end of a call the
    // server knows is kept to be sent with the next call's start, and the credits are not asked again.
    void endAtQuit();
    // Switches the window between its full form and its bar form; nothing without a window.
    Q_INVOKABLE void setTucked(bool tucked);
    // Passes every change to the page.
    void setMuted(bool muted);
    // The window's close action: ends an active call, unfolds and hides the window and returns to idle.
    // With signIn, the home window is first turned to its account page.
    Q_INVOKABLE void close(bool signIn = false);

    // Sends the call ends the server has not confirmed again.
    QCoro::Task<> retryPendingEnds();
    // Tells the server a call is over; kept to retry when the server does not confirm it.
    QCoro::Task<> settle(QString callId);

    // One message object posted by the page.
    void handle(const QJsonObject &message);

Q_SIGNALS:
    void phaseChanged();
    void problemChanged();
    void secondsChanged();
    void maxSecondsChanged();
    void levelChanged();
    void speakingChanged();
    void mutedChanged();
    void captionsChanged();
    void tuckedChanged();
    void micOpenChanged();
    // Every settle finished, confirmed or queued (for tests and the benchmark).
    void settled(const QString &callId, bool confirmed);

private:
    void loadMedia();
    void finish(bool quitting);
    void goLive();
    void tick();
    void addCaption(const QString &role, const QJsonValue &text, const QJsonValue &item);
    void failCall(const QString &message);
    QCoro::Task<> exchange(QString sdp);
    void dropPage();
    void setPhase(Phase phase, const QString &failure = {});
    void setProblem(Problem problem);
    void setSeconds(int seconds);
    void setLevel(double level);
    void setSpeaking(bool speaking);
    void setMicOpen(bool open);
    void keepPendingEnd(const QString &callId);

    Defaults &m_defaults;
    Clock &m_clock;
    QNetworkAccessManager &m_network;
    RequestAuthoriser &m_authoriser;
    CallPages &m_pages;
    CallPanel &m_panel;
    CallChat &m_chat;
    std::function<bool()> m_consent;
    std::function<QUrl()> m_server;
    std::function<QString()> m_voice;
    std::function<void()> m_refreshCredits;

    Phase m_phase = Phase::Idle;
    QString m_failure;
    Problem m_problem = Problem::None;
    int m_seconds = 0;
    int m_maxSeconds = defaultMaxSeconds;
    double m_level = 0;
    bool m_speaking = false;
    bool m_muted = false;
    QList<CallCaption> m_captions;
    bool m_tucked = false;
    bool m_micOpen = false;
    std::unique_ptr<CallPage> m_page;
    std::optional<QString> m_callId;
    std::unique_ptr<Timer> m_tick;
    std::optional<QDateTime> m_startedAt;
    QJsonArray m_leads;
    bool m_exchanged = false;
    quint64 m_callToken = 0; // raised by every started call; a late answer of an older call is known by it
    QSet<QString> m_captionItems;
};
