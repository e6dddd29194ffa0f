/*
 * Runs voice mode from opening to closing and turns the running session into what the panel draws.
 * show() builds a VoiceSession, wires its signals to the controller's own and starts listening,
 * while tuck() changes only the panel and the button. close(), the button's end request and
 * continueInChat() all lead to teardown(), which ends and releases the session. The getters store
 * nothing: they derive their values from m_session on each call, with a fallback for when it is
 * null, which means closed.
 */
#include "VoiceModeController.h"

#include "DictationProblem.h"
#include "Language.h"
#include "Listener.h"
#include "SpeechOutput.h"
#include "VoiceButtonController.h"
#include "VoiceChat.h"

VoiceModeController::VoiceModeController(Parts parts, QObject *parent)
    : QObject(parent)
    , m_parts(std::move(parts))
{
    connect(&m_parts.button, &VoiceButtonController::endRequested, this, &VoiceModeController::close);
}

VoiceModeController::~VoiceModeController() = default;

void VoiceModeController::show(SpeechOutput &speech)
{
    using Live = VoiceButtonController::Live;
    // An open conversation keeps the speech output it was started with; the one passed in here is
    // then ignored.
    if (m_session) {
        const bool wasShown = panelShown();
        m_tucked = false;
        if (!wasShown)
            Q_EMIT panelShownChanged();
        m_parts.button.setLive(Live::Open);
        m_parts.button.refresh();
        Q_EMIT raiseRequested();
        return;
    }
    // The session's callbacks keep this bare pointer, so the speech output has to outlive the
    // session, including the stop() made from end().
    SpeechOutput *voice = &speech;
    m_session = std::make_unique<VoiceSession>(
        m_parts.clock, m_parts.listeners(), m_parts.chat,
        [voice](const QString &text, std::function<void()> done) { voice->speak(text, std::move(done)); },
        [voice] { voice->stop(); });
    VoiceSession *session = m_session.get();
    // Connected before listen() below, so the step from Starting to Listening already reaches the
    // panel.
    connect(session, &VoiceSession::stateChanged, this, &VoiceModeController::stateChanged);
    connect(session, &VoiceSession::stateChanged, this, &VoiceModeController::orbScaleChanged);
    connect(&session->listener(), &Listener::levelChanged, this, &VoiceModeController::orbScaleChanged);
    // The transcript and its kind notify through stateChanged, so newly heard words have to raise
    // it even while the state stays the same.
    connect(session, &VoiceSession::heardChanged, this, &VoiceModeController::stateChanged);
    connect(session, &VoiceSession::replyChanged, this, &VoiceModeController::stateChanged);
    m_tucked = false;
    Q_EMIT openChanged();
    Q_EMIT panelShownChanged();
    m_parts.button.setLive(Live::Open);
    m_parts.button.refresh();
    Q_EMIT raiseRequested();
    // The thread comes before listening, so that the first utterance is not added to the previous
    // conversation.
    m_parts.chat.startThread();
    session->listen();
}

void VoiceModeController::tuck()
{
    if (!m_session || m_tucked)
        return;
    m_tucked = true;
    Q_EMIT panelShownChanged();
    m_parts.button.setLive(VoiceButtonController::Live::Tucked);
    m_parts.button.refresh();
}

void VoiceModeController::close()
{
    if (m_session)
        teardown();
}

// An open conversation has been ended and its summary requested before chatRequested goes out; the
// signal is sent even when none was open.
void VoiceModeController::continueInChat()
{
    close();
    Q_EMIT chatRequested();
}

void VoiceModeController::teardown()
{
    // Emptying m_session first makes the getters report closed before the signals go out, and a
    // close() called from one of their handlers finds nothing left to end.
    std::unique_ptr<VoiceSession> session = std::move(m_session);
    session->end();
    m_tucked = false;
    Q_EMIT openChanged();
    Q_EMIT panelShownChanged();
    Q_EMIT stateChanged();
    m_parts.button.setLive(VoiceButtonController::Live::None);
    m_parts.button.refresh();
    // The panel may still be drawing the session: it goes once control returns to the event loop.
    session.release()->deleteLater();
}

QString VoiceModeController::header(const QString &name)
{
    return ::tr("Voice · %1").arg(name);
}

QString VoiceModeController::statusText(VoiceSession::State state)
{
    using S = VoiceSession::State;
    switch (state) {
    case S::Starting:
        return ::tr("Starting…");
    case S::Listening:
        return ::tr("Listening");
    case S::Thinking:
        return ::tr("Thinking");
    case S::Speaking:
        return ::tr("Speaking · tap to cut in");
    case S::Paused:
        return ::tr("Paused · tap to talk");
    case S::Error:
        return ::tr("Tap to try again");
    }
    return {};
}

QString VoiceModeController::status() const
{
    return m_session ? statusText(m_session->state()) : QString();
}

QString VoiceModeController::stateSymbol() const
{
    using S = VoiceSession::State;
    // Without a session the symbol is that of Starting, whereas status() is empty.
    switch (m_session ? m_session->state() : S::Starting) {
    case S::Starting:
        return QStringLiteral("sparkle");
    case S::Listening:
        return QStringLiteral("waveform");
    case S::Thinking:
        return QStringLiteral("ellipsis");
    case S::Speaking:
        return QStringLiteral("speaker.wave.2.fill");
    case S::Paused:
        return QStringLiteral("mic.slash.fill");
    case S::Error:
        return QStringLiteral("arrow.clockwise");
    }
    return {};
}

// The order of the checks decides: an error shows even when words were heard, and otherwise
// nothing shows until there are some. While listening or paused, the user's own words stay
// visible.
VoiceModeController::TranscriptKind VoiceModeController::transcriptKind() const
{
    using S = VoiceSession::State;
    if (!m_session)
        return TranscriptKind::None;
    const S state = m_session->state();
    if (state == S::Error)
        return TranscriptKind::Error;
    if (m_session->heard().isEmpty())
        return TranscriptKind::None;
    if (state == S::Speaking)
        return TranscriptKind::Reply;
    if (state == S::Thinking)
        return TranscriptKind::Thinking;
    return TranscriptKind::Heard;
}

QString VoiceModeController::transcript() const
{
    switch (transcriptKind()) {
    case TranscriptKind::None:
        return {};
    case TranscriptKind::Error:
        return failureText(m_session->failure().value_or(VoiceSession::Failure{}));
    case TranscriptKind::Reply:
        return ::tr(m_session->reply());
    case TranscriptKind::Thinking:
    case TranscriptKind::Heard:
        return ::tr(m_session->heard());
    }
    return {};
}

// The session fills at most one of the two reasons. With neither set, the request brought no
// answer and the store held no error, which leaves the general sentence.
QString VoiceModeController::failureText(const VoiceSession::Failure &failure)
{
    if (failure.chat)
        return chatErrorText(*failure.chat);
    if (failure.dictation)
        return dictationProblemText(*failure.dictation);
    return ::tr("Your Vellmora couldn't answer. Tap to try again.");
}

bool VoiceModeController::ringsActive() const
{
    if (!m_session)
        return false;
    const VoiceSession::State state = m_session->state();
    return state == VoiceSession::State::Listening || state == VoiceSession::State::Speaking;
}

// For index 2 the peak is 1.06 + 0.06 = 1.12 and the delay 0.3 s. The times are fractions of the
// duration, so the peak comes after 0.7 s while speaking. First and last pose match, so a repeat
// has no jump.
QVariantMap VoiceModeController::ringTiming(int index) const
{
    const bool speaking = m_session && m_session->state() == VoiceSession::State::Speaking;
    const auto pose = [](double scale) { return QVariantMap{{QStringLiteral("scale"), scale}}; };
    return {{QStringLiteral("poses"), QVariantList{pose(1), pose(1.06 + 0.03 * index), pose(1)}},
            {QStringLiteral("times"), QVariantList{0, 0.5, 1}},
            {QStringLiteral("duration"), speaking ? 1.4 : 3.2},
            {QStringLiteral("curve"), QStringLiteral("easeInOut")},
            {QStringLiteral("delay"), 0.15 * index}};
}

// Turn 1 looks the same as turn 0 and the curve is linear, so a repeated cycle shows neither a
// jump nor a change of pace.
QVariantMap VoiceModeController::orbTiming() const
{
    const bool thinking = m_session && m_session->state() == VoiceSession::State::Thinking;
    const auto pose = [](double turn) { return QVariantMap{{QStringLiteral("turn"), turn}}; };
    return {{QStringLiteral("poses"), QVariantList{pose(0), pose(1)}},
            {QStringLiteral("times"), QVariantList{0, 1}},
            {QStringLiteral("duration"), thinking ? 2.5 : 9.0},
            {QStringLiteral("curve"), QStringLiteral("linear")}};
}

double VoiceModeController::orbScale() const
{
    if (!m_session)
        return 1;
    switch (m_session->state()) {
    case VoiceSession::State::Listening:
        // A level of 0.5 gives a scale of 1.07, a level of 1 gives 1.14.
        return 1 + double(m_session->listener().level()) * 0.14;
    case VoiceSession::State::Paused:
        return 0.9;
    default:
        break;
    }
    return 1;
}

double VoiceModeController::orbSaturation() const
{
    return m_session && m_session->state() == VoiceSession::State::Paused ? 0.4 : 1;
}
