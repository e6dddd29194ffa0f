/*
 * Drives one voice call at a time: start() moves to Connecting and loads a fresh page, handle()
 * takes the page's messages, exchange() sends its offer to the server and hands the answer back to
 * the page. The page's "live" message starts the clock, and finish() is the common way out for
 * hanging up, failure, the time limit and quitting. Requests are coroutines that can resume after
 * the call has changed or this object is gone, so they check a QPointer, and exchange() also the
 * call token and phase. Unconfirmed ends are stored and sent again when a later call starts.
 */
#include "VellmoraCall.h"

#include "CallChat.h"
#include "CallPage.h"
#include "CallPages.h"
#include "CallPanel.h"
#include "Clock.h"
#include "Defaults.h"
#include "HttpExchange.h"
#include "Language.h"
#include "Log.h"
#include "RequestAuthoriser.h"
#include "Servers.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QPointer>

using namespace std::chrono_literals;

// Names a stored setting: under another key, the ends already kept by earlier runs would no longer
// be found.
const QString VellmoraCall::pendingEndsKey = QStringLiteral("pendingCallEnds");
const QString VellmoraCall::calledBeforeKey = QStringLiteral("vellmoraCalledBefore");
const QString VellmoraCall::openingLine =
    QStringLiteral("How this call opens: say hi in one short sentence of under ten words, with my name if you know "
                   "it. Nothing about what you can do. Then stop and let me talk.");

namespace {

QString couldNotStartText()
{
    return ::tr("The call couldn't start.");
}

// Serves both a page that could not be made and one lost during a call.
QString noEngineText()
{
    return ::tr("Calls can't run on this computer: their web engine (Qt WebEngine) is missing or can't start.");
}

// A missing member, one of another type and an empty string all come back empty, so callers need
// only isEmpty().
QString nonEmptyString(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isString() ? value.toString() : QString();
}

} // namespace

// The referenced services must outlive this object. The functions may be empty: no consent
// function counts as sharing off, and no voice or server function gives an empty string or URL.
VellmoraCall::VellmoraCall(Services services, QObject *parent)
    : QObject(parent)
    , m_defaults(services.defaults)
    , m_clock(services.clock)
    , m_network(services.network)
    , m_authoriser(services.authoriser)
    , m_pages(services.pages)
    , m_panel(services.panel)
    , m_chat(services.chat)
    , m_consent(std::move(services.consent))
    , m_server(std::move(services.server))
    , m_voice(std::move(services.voice))
    , m_refreshCredits(std::move(services.refreshCredits))
{}

// Defined here because the unique_ptr members need CallPage and Timer to be complete types when
// they are destroyed.
VellmoraCall::~VellmoraCall() = default;

QVariantList VellmoraCall::captionItems() const
{
    QVariantList items;
    items.reserve(m_captions.size());
    for (const CallCaption &caption : m_captions)
        items.append(QVariant::fromValue(caption));
    return items;
}

void VellmoraCall::start()
{
    if (active()) {
        if (m_panel.exists())
            m_panel.show();
        return;
    }
    // Asked anew for every call, before any state of the last one is cleared or a page is made.
    if (!(m_consent && m_consent())) {
        setPhase(Phase::Failed, ::tr("SI sharing is off. Turn it on in Ostrelle OS → Settings → Privacy."));
        m_panel.show();
        return;
    }
    // The phase must be Connecting before the page loads: exchange() drops an answer that arrives
    // in any other phase, and a lost page is reported only while the call is active.
    setPhase(Phase::Connecting);
    setProblem(Problem::None);
    setSeconds(0);
    if (!m_captions.isEmpty()) {
        m_captions.clear();
        Q_EMIT captionsChanged();
    }
    m_captionItems.clear();
    setMuted(false);
    setMicOpen(false);
    m_callId.reset();
    m_exchanged = false;
    // An exchange() still waiting from an earlier call holds the old number. If that was 4 and
    // this call is 5, its answer cannot be taken for this call's, even though the phase is
    // Connecting again.
    ++m_callToken;
    Log::write(QStringLiteral("call starting"));

    // The opening instruction goes first, as a user turn, and the conversation's own leads follow
    // it. exchange() sends the whole array with the offer.
    m_leads = QJsonArray{
        QJsonObject{{QStringLiteral("role"), QStringLiteral("user")}, {QStringLiteral("content"), openingLine}}};
    for (const QJsonValue &lead : m_chat.callLeads())
        m_leads.append(lead);

    retryPendingEnds();
    m_panel.show();
    loadMedia();
}

void VellmoraCall::prepare()
{
    if (!active())
        m_pages.prepare();
}

void VellmoraCall::loadMedia()
{
    // Any earlier page is disconnected first, so its late messages cannot reach the new call.
    dropPage();
    std::unique_ptr<CallPage> page = m_pages.make();
    if (!page) {
        failCall(noEngineText());
        return;
    }
    m_page = std::move(page);
    // Connected before load(), so that nothing the page emits while loading is missed.
    connect(m_page.get(), &CallPage::posted, this, &VellmoraCall::handle);
    connect(m_page.get(), &CallPage::lost, this, [this] {
        if (active())
            failCall(noEngineText());
    });
    m_page->load();
}

void VellmoraCall::dropPage()
{
    // After this, page() gives null at once, while the object itself lives on until the event loop
    // deletes it.
    if (!m_page)
        return;
    m_page->disconnect(this);
    // The page may be in the middle of posting the message that ended the call.
    m_page.release()->deleteLater();
}

void VellmoraCall::setTucked(bool tucked)
{
    if (!m_panel.exists() || tucked == m_tucked)
        return;
    m_tucked = tucked;
    Q_EMIT tuckedChanged();
    m_panel.glide(tucked);
}

// The page is told even when the value is unchanged, but mutedChanged is emitted only for a real
// change. start() calls this before the new page exists, so there it only resets the state.
void VellmoraCall::setMuted(bool muted)
{
    if (muted != m_muted) {
        m_muted = muted;
        Q_EMIT mutedChanged();
    }
    if (m_page)
        m_page->mute(muted);
}

void VellmoraCall::close(bool signIn)
{
    if (signIn)
        m_defaults.setText(QStringLiteral("homePage"), QStringLiteral("account"));
    // Must come before the phase turns Idle: finish() returns at once when idle, which would leave
    // the page, the timer and the server's side of the call as they were.
    if (active())
        end();
    if (m_tucked) {
        // Unfolded at once, so the next call opens in the full form.
        m_tucked = false;
        Q_EMIT tuckedChanged();
        if (m_panel.exists())
            m_panel.glide(false);
    }
    m_panel.hide();
    // Also clears the failure text, since setPhase() takes an empty one by default.
    setPhase(Phase::Idle);
}

void VellmoraCall::handle(const QJsonObject &message)
{
    const QJsonValue type = message.value(QStringLiteral("t"));
    if (!type.isString())
        return;
    const QString t = type.toString();
    if (t == QLatin1String("offer")) {
        // One offer per call: start() clears the flag, and the first offer sets it before the
        // request is sent, so a second cannot open another call at the server while the first
        // waits.
        if (m_exchanged) {
            Log::write(QStringLiteral("call: second offer ignored"));
            return;
        }
        m_exchanged = true;
        const QJsonValue sdp = message.value(QStringLiteral("sdp"));
        if (sdp.isString())
            exchange(sdp.toString());
    } else if (t == QLatin1String("live")) {
        goLive();
    } else if (t == QLatin1String("level")) {
        const QJsonValue v = message.value(QStringLiteral("v"));
        setLevel(v.isDouble() ? v.toDouble() : 0.0);
    } else if (t == QLatin1String("mic")) {
        setMicOpen(true);
    } else if (t == QLatin1String("speaking")) {
        setSpeaking(message.value(QStringLiteral("on")).toBool(false));
    } else if (t == QLatin1String("heard")) {
        addCaption(QStringLiteral("user"), message.value(QStringLiteral("text")),
                   message.value(QStringLiteral("item")));
    } else if (t == QLatin1String("said")) {
        addCaption(QStringLiteral("assistant"), message.value(QStringLiteral("text")),
                   message.value(QStringLiteral("item")));
    } else if (t == QLatin1String("response")) {
        const QJsonValue n = message.value(QStringLiteral("n"));
        Log::write(QStringLiteral("call response %1 created").arg(n.isDouble() ? qint64(n.toDouble()) : 0));
    } else if (t == QLatin1String("state")) {
        const QJsonValue s = message.value(QStringLiteral("s"));
        if (!s.isString())
            return;
        const QString state = s.toString();
        Log::write(QStringLiteral("call connection ") + state);
        const bool gone = state == QLatin1String("failed") || state == QLatin1String("disconnected") ||
                          state == QLatin1String("closed");
        if (!gone)
            return;
        // The same lost connection is a failure while connecting, with a message to the user, but
        // an ordinary end once live, so that the call is still recorded.
        if (m_phase == Phase::Connecting)
            failCall(::tr("The call couldn't connect. Try again."));
        else if (m_phase == Phase::Live)
            end();
    } else if (t == QLatin1String("error")) {
        if (message.value(QStringLiteral("code")).toString() == QLatin1String("permission"))
            failCall(::tr("Allow the microphone for Ostrelle OS in your desktop's privacy settings."));
        else
            failCall(couldNotStartText());
    }
}

// Time counts from here and not from start(), so connecting does not use up the call's limit.
void VellmoraCall::goLive()
{
    Log::write(QStringLiteral("call live"));
    setPhase(Phase::Live);
    m_startedAt = m_clock.now();
    m_tick = m_clock.createTimer();
    m_tick->setSingleShot(false);
    connect(m_tick.get(), &Timer::timeout, this, &VellmoraCall::tick);
    m_tick->start(1s);
}

void VellmoraCall::tick()
{
    if (!m_startedAt)
        return;
    // Worked out from the start time instead of counting ticks, so late ticks add no drift: 61,500
    // ms gives 61 seconds. With the default limit the call ends on the first tick that reads 600
    // or more.
    setSeconds(int(m_startedAt->msecsTo(m_clock.now()) / 1000));
    if (m_seconds >= m_maxSeconds)
        end();
}

void VellmoraCall::addCaption(const QString &role, const QJsonValue &text, const QJsonValue &item)
{
    if (!text.isString())
        return;
    const QString trimmed = text.toString().trimmed();
    if (trimmed.isEmpty())
        return;
    const QString itemId = item.isString() ? item.toString() : QString();
    // Both speakers share one set of item ids. An id is remembered only once its text has proved
    // non-empty, so a blank caption does not block a later one with the same id; captions without
    // an id are never treated as repeats.
    if (!itemId.isEmpty()) {
        if (m_captionItems.contains(itemId)) {
            Log::write(QStringLiteral("call: repeated caption event"));
            return;
        }
        m_captionItems.insert(itemId);
    }
    m_captions.append({role, trimmed});
    Q_EMIT captionsChanged();
}

void VellmoraCall::failCall(const QString &message)
{
    Log::write(QStringLiteral("call failed: ") + message);
    // Set before end(), because finish() leaves a Failed phase alone; otherwise the message would
    // be replaced by a plain Ended.
    setPhase(Phase::Failed, message);
    end();
}

void VellmoraCall::end()
{
    finish(false);
}

void VellmoraCall::endAtQuit()
{
    finish(true);
}

// Works from every phase but Idle. Running it again after a call has ended does little, as the
// timer, the page and the call id are already gone.
void VellmoraCall::finish(bool quitting)
{
    if (m_phase == Phase::Idle)
        return;
    if (m_tick) {
        // end() may run from the clock's own tick.
        m_tick->stop();
        m_tick.release()->deleteLater();
    }
    // The hangup has to go out while the page is still held; dropPage() comes last.
    if (m_page)
        m_page->hangup();
    const bool wasLive = m_phase == Phase::Live;
    if (m_callId) {
        // Taking the id out of the member ensures that one call's end is settled or stored only
        // once, even if finish() runs again.
        const QString id = *std::exchange(m_callId, std::nullopt);
        if (quitting)
            keepPendingEnd(id);
        else
            settle(id);
    }
    // Only a call that is live at this point is recorded. The length is the one shown by the last
    // tick, in whole seconds.
    if (wasLive) {
        m_chat.recordCall(m_captions, m_seconds);
        m_defaults.setBoolean(calledBeforeKey, true);
        if (m_refreshCredits && !quitting)
            m_refreshCredits();
    }
    if (m_phase != Phase::Failed)
        setPhase(Phase::Ended);
    dropPage();
}

// The offer is taken by value because the coroutine outlives its caller's argument. The body is
// built before the first wait, so it carries the leads and voice of the call that made the offer.
QCoro::Task<> VellmoraCall::exchange(QString sdp)
{
    QPointer<VellmoraCall> self(this);
    const quint64 token = m_callToken;
    const QJsonObject body{
        {QStringLiteral("sdp"), sdp},
        {QStringLiteral("voice"), QStringLiteral("reflective")},
        {QStringLiteral("spokenVoice"), m_voice ? m_voice() : QString()},
        {QStringLiteral("engines"), QJsonArray{QStringLiteral("realtime")}},
        {QStringLiteral("leads"), m_leads},
        {QStringLiteral("leadsIn"), QStringLiteral("session")},
    };
    QNetworkRequest request(Servers::url(m_server ? m_server() : QUrl(), QStringLiteral("api/mirror/call")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    co_await m_authoriser.apply(request);
    if (!self)
        co_return;
    const HttpExchange::Result result =
        co_await HttpExchange::send(m_network, m_clock, request, QByteArrayLiteral("POST"),
                                    QJsonDocument(body).toJson(QJsonDocument::Compact), exchangeTimeout);
    if (!self)
        co_return;
    // Both parts are needed: the token tells a newer call from this one, and the phase tells
    // whether this one has ended or failed meanwhile.
    const bool current = token == m_callToken && m_phase == Phase::Connecting;
    if (!result.connected()) {
        if (current)
            failCall(::tr("Can't reach the Torvanel server."));
        co_return;
    }
    const QJsonDocument document = QJsonDocument::fromJson(result.body);
    // A body that is not a JSON object becomes an empty one, so an HTML error page with status 502
    // ends in the last branch as "HTTP 502".
    const QJsonObject reply = document.isObject() ? document.object() : QJsonObject();
    const QString replyCallId = nonEmptyString(reply, QStringLiteral("callId"));
    if (!current) {
        // The call was ended, failed or replaced meanwhile: only make sure the server does not keep it open.
        if (!replyCallId.isEmpty())
            settle(replyCallId);
        co_return;
    }
    const int status = *result.status;
    const QString code = nonEmptyString(reply, QStringLiteral("code"));
    const QString engine = nonEmptyString(reply, QStringLiteral("engine"));
    Log::write(QStringLiteral("call answer status=%1 code=%2 engine=%3")
                   .arg(status)
                   .arg(reply.value(QStringLiteral("code")).isString() ? code : QStringLiteral("-"),
                        reply.value(QStringLiteral("engine")).isString() ? engine : QStringLiteral("-")));
    // Stored before the answer is judged: if the reply names a call but refuses it, failCall()
    // then settles that id through finish().
    if (!replyCallId.isEmpty())
        m_callId = replyCallId;

    const QJsonValue answer = reply.value(QStringLiteral("sdp"));
    if (reply.value(QStringLiteral("ok")).toBool(false) && answer.isString()) {
        // A limit that is missing, not a number or below one whole second leaves the current one
        // in force. Fractions are cut off, so 900.7 becomes 900.
        const QJsonValue limit = reply.value(QStringLiteral("maxSeconds"));
        if (limit.isDouble() && qint64(limit.toDouble()) > 0 && int(limit.toDouble()) != m_maxSeconds) {
            m_maxSeconds = int(std::min<double>(limit.toDouble(), std::numeric_limits<int>::max()));
            Q_EMIT maxSecondsChanged();
        }
        // The phase stays Connecting here; it turns Live only when the page reports it.
        if (m_page)
            m_page->answer(answer.toString());
        co_return;
    }
    if (status == 401 || code == QLatin1String("auth_required")) {
        // The problem is set first, so whoever reacts to the phase change already reads the right
        // one.
        setProblem(Problem::SignIn);
        failCall(::tr("Sign in under Account to call your Vellmora."));
    } else if (status == 402 || code == QLatin1String("no_credits")) {
        setProblem(Problem::Gems);
        failCall(::tr("Calls use gems: 1 a minute. Get more from Gems in the sidebar."));
    } else {
        const QJsonValue error = reply.value(QStringLiteral("error"));
        failCall(error.isString() ? error.toString() : ::tr("The call couldn't start (HTTP %1).").arg(status));
    }
}

QCoro::Task<> VellmoraCall::settle(QString callId)
{
    QPointer<VellmoraCall> self(this);
    QNetworkRequest request(Servers::url(m_server ? m_server() : QUrl(), QStringLiteral("api/mirror/call/end")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    co_await m_authoriser.apply(request);
    if (!self)
        co_return;
    const QJsonObject body{{QStringLiteral("callId"), callId}};
    const HttpExchange::Result result =
        co_await HttpExchange::send(m_network, m_clock, request, QByteArrayLiteral("POST"),
                                    QJsonDocument(body).toJson(QJsonDocument::Compact), settleTimeout);
    if (!self)
        co_return;
    // Only status 200 confirms the end. Any other status, or no answer at all, keeps the id for a
    // later try.
    const bool confirmed = result.status == 200;
    if (!confirmed)
        keepPendingEnd(callId);
    Q_EMIT settled(callId, confirmed);
}

void VellmoraCall::keepPendingEnd(const QString &callId)
{
    QStringList pending = m_defaults.textList(pendingEndsKey).value_or(QStringList());
    // An id already kept holds its place in the list, which runs from oldest to newest.
    if (!pending.contains(callId))
        pending.append(callId);
    // With 20 ids kept, a new one pushes out the oldest.
    while (pending.size() > pendingEndsKept)
        pending.removeFirst();
    m_defaults.setTextList(pendingEndsKey, pending);
    Log::write(QStringLiteral("call end not settled, kept to retry"));
}

QCoro::Task<> VellmoraCall::retryPendingEnds()
{
    const QStringList pending = m_defaults.textList(pendingEndsKey).value_or(QStringList());
    if (pending.isEmpty())
        co_return;
    // Cleared before sending, because settle() puts back each id that fails: of three ids where
    // only the second is refused, just the second remains. They go one at a time, each waiting for
    // the one before.
    m_defaults.remove(pendingEndsKey);
    QPointer<VellmoraCall> self(this);
    for (const QString &callId : pending) {
        co_await settle(callId);
        if (!self)
            co_return;
    }
}

void VellmoraCall::setPhase(Phase phase, const QString &failure)
{
    // The text is compared too, so a second failure with another message still notifies.
    // phaseChanged also stands for the failure and active properties.
    if (phase == m_phase && failure == m_failure)
        return;
    m_phase = phase;
    m_failure = failure;
    Q_EMIT phaseChanged();
}

void VellmoraCall::setProblem(Problem problem)
{
    if (problem == m_problem)
        return;
    m_problem = problem;
    Q_EMIT problemChanged();
}

void VellmoraCall::setSeconds(int seconds)
{
    if (seconds == m_seconds)
        return;
    m_seconds = seconds;
    Q_EMIT secondsChanged();
}

void VellmoraCall::setLevel(double level)
{
    // Compared exactly, so only an identical reading is silent.
    if (level == m_level)
        return;
    m_level = level;
    Q_EMIT levelChanged();
}

void VellmoraCall::setSpeaking(bool speaking)
{
    if (speaking == m_speaking)
        return;
    m_speaking = speaking;
    Q_EMIT speakingChanged();
}

void VellmoraCall::setMicOpen(bool open)
{
    if (open == m_micOpen)
        return;
    m_micOpen = open;
    Q_EMIT micOpenChanged();
}
