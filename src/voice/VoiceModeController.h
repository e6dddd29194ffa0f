#pragma once

#include "VoiceSession.h"

#include <QObject>
#include <QVariantMap>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Clock;
class Listener;
class SpeechOutput;
class VoiceButtonController;
class VoiceChat;

// Owner of voice mode: at most one panel and the conversation behind it. Opening starts a fresh thread and a
// new conversation; opening again brings the same one back. The panel can be tucked away while the
// conversation keeps running (the floating voice button then stays on screen to bring it back), and every way
// of closing it ends the conversation once. The panel window follows panelShown; its texts come from here.
class VoiceModeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(bool panelShown READ panelShown NOTIFY panelShownChanged)
    Q_PROPERTY(VoiceSession *session READ session NOTIFY openChanged)
    Q_PROPERTY(QString status READ status NOTIFY stateChanged)
    Q_PROPERTY(QString stateSymbol READ stateSymbol NOTIFY stateChanged)
    Q_PROPERTY(TranscriptKind transcriptKind READ transcriptKind NOTIFY stateChanged)
    Q_PROPERTY(QString transcript READ transcript NOTIFY stateChanged)
    Q_PROPERTY(bool ringsActive READ ringsActive NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap orbTiming READ orbTiming NOTIFY stateChanged)
    Q_PROPERTY(double orbScale READ orbScale NOTIFY orbScaleChanged)
    Q_PROPERTY(double orbSaturation READ orbSaturation NOTIFY stateChanged)

public:
    // Which text the transcript area shows, if any.
    enum class TranscriptKind { None, Error, Thinking, Reply, Heard };
    Q_ENUM(TranscriptKind)

    using ListenerSource = std::function<std::unique_ptr<Listener>()>;

    struct Parts
    {
        Clock &clock;
        VoiceChat &chat;
        VoiceButtonController &button;
        ListenerSource listeners; // a new dictation component for each conversation
    };

    explicit VoiceModeController(Parts parts, QObject *parent = nullptr);
    ~VoiceModeController() override;

    // Opens voice mode, or brings the open (or tucked) panel back without touching its conversation; the replies
    // are spoken through speech.
    void show(SpeechOutput &speech);
    bool isOpen() const { return m_session != nullptr; }
    bool panelShown() const { return m_session && !m_tucked; }
    VoiceSession *session() const { return m_session.get(); }

    // Hides the panel; the conversation goes on and the floating button stays to bring it back.
    Q_INVOKABLE void tuck();
    // Closes the panel and ends the conversation.
    Q_INVOKABLE void close();
    // Closes voice mode and continues in the text chat (chatRequested).
    Q_INVOKABLE void continueInChat();

    // The panel's header with the companion's name.
    Q_INVOKABLE static QString header(const QString &name);
    // The one-line status for a conversation state.
    static QString statusText(VoiceSession::State state);
    QString status() const;
    QString stateSymbol() const;
    TranscriptKind transcriptKind() const;
    QString transcript() const;
    // The words for a session's error: the chat's error as the chat page words it, the dictation's reason, or that
    // no answer came.
    static QString failureText(const VoiceSession::Failure &failure);

    // The orb's three rings breathe while the companion listens or speaks.
    bool ringsActive() const;
    // Ring index's breath: out to 1.06 + 0.03 × index and back, in 1.4 s while speaking and 3.2 s otherwise,
    // each ring 0.15 s after the one inside it.
    Q_INVOKABLE QVariantMap ringTiming(int index) const;
    // The orb's steady spin: one turn in 2.5 s while thinking, in 9 s otherwise.
    QVariantMap orbTiming() const;
    // The orb swells with the voice heard while listening and shrinks while paused.
    double orbScale() const;
    double orbSaturation() const;

Q_SIGNALS:
    void orbScaleChanged();
    void openChanged();
    void panelShownChanged();
    void stateChanged();
    // The open panel is to come to the front.
    void raiseRequested();
    // Voice mode closed to continue in the text chat, which is to show.
    void chatRequested();

private:
    void teardown();

    Parts m_parts;
    std::unique_ptr<VoiceSession> m_session;
    bool m_tucked = false;
};
