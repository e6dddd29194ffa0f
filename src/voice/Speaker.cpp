/*
 * Speaks a text with clips fetched from the server, or with the system voice when there is no
 * network. say() splits a long text in two, speakWithServer() fetches both parts at once and plays
 * the first, and playedPart() goes on with the second once the player has finished. The fetches
 * are coroutines that can outlast the utterance or the Speaker, so after waiting they check a
 * QPointer and the generation number, which stop() raises. Each utterance ends through
 * finishUtterance(), which runs the caller's continuation, or through stop(), which drops it.
 */
#include "Speaker.h"

#include "ClipPlayer.h"
#include "Clock.h"
#include "HttpExchange.h"
#include "Log.h"
#include "MediaClipPlayer.h"
#include "NetworkReachability.h"
#include "RequestAuthoriser.h"
#include "Servers.h"
#include "SystemNetworkReachability.h"
#include "SystemVoice.h"
#include "Text.h"
#include "TextToSpeechVoice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPointer>

#include <stop_token>

const QString Speaker::cantReachText = QStringLiteral("Can't reach the Torvanel server for the Vellmora's voice");
const QString Speaker::signInText = QStringLiteral("Sign in with your Torvanel account for the Vellmora's voice");

// One clip request: its cancellation, and for the second part of a text the result waiting for the
// first clip to end.
struct Speaker::Fetch
{
    bool cancelled = false;
    std::stop_source transfer; // stopping it abandons the request under way
    std::optional<VoiceResult> result;
    std::function<void(VoiceResult)> waiter;

    // Clearing the waiter and setting the flag makes a result that still arrives go nowhere:
    // deliver() returns at once.
    void cancel()
    {
        cancelled = true;
        waiter = nullptr;
        transfer.request_stop();
    }
    // The result and the waiter may come in either order. Whichever is first is stored, and the
    // second one sets off the call. The waiter is taken out before it runs, so it is called once
    // at most.
    void deliver(VoiceResult value)
    {
        if (cancelled)
            return;
        if (auto w = std::move(waiter)) {
            waiter = nullptr;
            w(std::move(value));
        } else {
            result = std::move(value);
        }
    }
    void then(std::function<void(VoiceResult)> w)
    {
        if (result) {
            VoiceResult value = std::move(*result);
            result.reset();
            w(std::move(value));
        } else {
            waiter = std::move(w);
        }
    }
};

namespace {

bool isBlank(QChar c)
{
    return c.category() == QChar::Separator_Space || c == u'\t';
}

// Trims spaces and tabs but keeps line breaks, which QString::trimmed() would remove too.
QString trimBlanks(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isBlank(text.at(start)))
        ++start;
    while (end > start && isBlank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

} // namespace

Speaker::Speaker(ServerSource server, TokenSource accessToken, RequestAuthoriser &authoriser,
                 QNetworkAccessManager &network, Clock &clock, QObject *parent)
    : Speaker(std::move(server), std::move(accessToken), authoriser, network, clock, Outputs{}, parent)
{}

Speaker::Speaker(ServerSource server, TokenSource accessToken, RequestAuthoriser &authoriser,
                 QNetworkAccessManager &network, Clock &clock, Outputs outputs, QObject *parent)
    : QObject(parent)
    , m_server(std::move(server))
    , m_accessToken(std::move(accessToken))
    , m_authoriser(authoriser)
    , m_network(network)
    , m_clock(clock)
    , m_outputs(std::move(outputs))
{
    if (!m_outputs.player)
        m_outputs.player = std::make_unique<MediaClipPlayer>();
    if (!m_outputs.voice)
        m_outputs.voice = std::make_unique<TextToSpeechVoice>();
    if (!m_outputs.reachability)
        m_outputs.reachability = std::make_unique<SystemNetworkReachability>();
    // Fixed once at construction, while m_server is asked again for each request made without a
    // token.
    m_liveServer = m_outputs.liveServer.value_or(m_server ? m_server() : QUrl());
    connect(m_outputs.player.get(), &ClipPlayer::finished, this, &Speaker::playedPart);
    connect(m_outputs.player.get(), &ClipPlayer::failed, this, &Speaker::clipFailed);
    connect(m_outputs.voice.get(), &SystemVoice::finished, this, &Speaker::finishUtterance);
}

// Stops the transfer of a waiting second part; coroutines still suspended find their QPointer
// null.
Speaker::~Speaker()
{
    if (m_pendingRest)
        m_pendingRest->cancel();
}

std::pair<QString, std::optional<QString>> Speaker::splitFirstSentence(const QString &text)
{
    const QStringList chars = Text::characters(text);
    const qsizetype count = chars.size();
    if (count <= 140)
        return {text, std::nullopt};
    static const QStringList ends = {QStringLiteral("."),      QStringLiteral("!"),      QStringLiteral("?"),
                                     QStringLiteral("\u3002"), QStringLiteral("\uFF01"), QStringLiteral("\uFF1F"),
                                     QStringLiteral("\u0964")};
    static const QStringList wide = {QStringLiteral("\u3002"), QStringLiteral("\uFF01"), QStringLiteral("\uFF1F")};
    // Starting at index 24 gives the first part at least 25 characters before trimming, and
    // stopping at count - 2 leaves a next character to look at.
    for (qsizetype i = 24; i <= count - 2; ++i) {
        if (!ends.contains(chars.at(i)))
            continue;
        const QString &next = chars.at(i + 1);
        // Most marks need white space after them, so the point in "3.5" does not split. The
        // full-width marks in wide are accepted without it.
        if (!(next.at(0).isSpace() || wide.contains(chars.at(i))))
            continue;
        const QString first = trimBlanks(chars.mid(0, i + 1).join(QString()));
        const QString rest = chars.mid(i + 1).join(QString()).trimmed();
        // The first sentence end found decides. In a text of 150 characters with its end at index
        // 120, at most 29 remain, so the text stays whole; a later end would leave even less.
        if (Text::characters(rest).size() >= 40)
            return {first, rest};
        return {text, std::nullopt};
    }
    return {text, std::nullopt};
}

void Speaker::say(const QString &text, std::function<void()> then)
{
    // Must come first: it drops the previous continuation and raises m_generation, whose new value
    // is handed to speakWithServer() below.
    stop();
    setSpeaking(true);
    m_onFinish = [this, then = std::move(then)] {
        setSpeaking(false);
        if (then)
            then();
    };
    if (!m_outputs.reachability->online()) {
        report(Mode::offline());
        speakWithSystemVoice(text);
        return;
    }
    auto [first, rest] = splitFirstSentence(text);
    speakWithServer(text, first, rest, m_generation);
}

// The texts are taken by value because the coroutine goes on after say() has returned and its
// strings are gone.
QCoro::Task<> Speaker::speakWithServer(QString text, QString first, std::optional<QString> rest, qint64 generation)
{
    QPointer<Speaker> self(this);
    std::shared_ptr<Fetch> restFetch;
    if (rest) {
        restFetch = std::make_shared<Fetch>();
        // Not awaited, so the second part downloads while the first is still being fetched, which
        // shortens the gap between the clips.
        fetchRest(*rest, restFetch);
    }
    auto firstFetch = std::make_shared<Fetch>();
    const VoiceResult result = co_await fetchWithRetry(first, firstFetch);
    if (!self)
        co_return;
    // The second fetch is not in m_pendingRest yet, so stop() could not reach it and it has to be
    // cancelled here.
    if (m_generation != generation) {
        if (restFetch)
            restFetch->cancel();
        co_return;
    }
    if (result.audio) {
        report(Mode::vellmora());
        // Set before playing starts, because playedPart() looks here to learn whether more
        // follows.
        m_pendingRest = restFetch;
        play(*result.audio);
        co_return;
    }
    if (restFetch)
        restFetch->cancel();
    Log::write(QStringLiteral("voice=unavailable reason=") + result.reason);
    // Asked again because the network may have dropped since say(). The system voice then gets the
    // whole text, not just the first part.
    if (m_outputs.reachability->online()) {
        report(Mode::system(result.reason));
        finishUtterance();
    } else {
        report(Mode::offline());
        speakWithSystemVoice(text);
    }
}

QCoro::Task<> Speaker::fetchRest(QString text, std::shared_ptr<Fetch> fetch)
{
    VoiceResult result = co_await fetchWithRetry(text, fetch);
    fetch->deliver(std::move(result));
}

// Tries at most twice, and skips the second attempt when the fetch was cancelled or the Speaker is
// gone.
QCoro::Task<Speaker::VoiceResult> Speaker::fetchWithRetry(QString text, std::shared_ptr<Fetch> fetch)
{
    QPointer<Speaker> self(this);
    VoiceResult result = co_await fetchVellmoraVoice(text, fetch);
    if (self && !fetch->cancelled && worthRetry(result))
        result = co_await fetchVellmoraVoice(text, fetch);
    co_return result;
}

QCoro::Task<Speaker::VoiceResult> Speaker::fetchVellmoraVoice(QString text, std::shared_ptr<Fetch> fetch)
{
    QPointer<Speaker> self(this);
    // A local copy keeps the callable alive during the wait, even if the Speaker is destroyed
    // meanwhile.
    const TokenSource tokenSource = m_accessToken;
    std::optional<QString> token;
    if (tokenSource)
        token = co_await tokenSource();
    // Members are read below, so this check has to follow the wait for the token directly.
    if (!self || fetch->cancelled)
        co_return VoiceResult::failed(VoiceResult::Failure::Unreachable, cantReachText);

    const QUrl base = token ? m_liveServer : (m_server ? m_server() : QUrl());
    QNetworkRequest request(Servers::url(base, QStringLiteral("api/mirror/speak")));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // The token goes only to the maker's own server.
    m_authoriser.setBearer(request, token);

    QJsonObject body{{QStringLiteral("text"), text},
                     {QStringLiteral("voice"), m_outputs.voiceId ? m_outputs.voiceId() : QString()}};
    if (const auto persona = m_outputs.persona ? m_outputs.persona() : std::nullopt)
        body.insert(QStringLiteral("style"), *persona);

    const HttpExchange::Result result = co_await HttpExchange::send(
        m_network, m_clock, request, QByteArrayLiteral("POST"), QJsonDocument(body).toJson(QJsonDocument::Compact),
        clipTimeout, fetch->transfer.get_token(), clipBodyLimit);
    if (!result.connected())
        co_return VoiceResult::failed(VoiceResult::Failure::Unreachable, cantReachText);
    const int status = *result.status;
    if (status == 401 || status == 503)
        co_return VoiceResult::failed(VoiceResult::Failure::SignIn, signInText);
    // An empty body does not count as a clip: status 200 without data falls through and is
    // reported as "(HTTP 200)".
    if (status == 200 && !result.body.isEmpty())
        co_return VoiceResult::clip(result.body);
    co_return VoiceResult::failed(VoiceResult::Failure::Unavailable,
                                  QStringLiteral("Vellmora voice unavailable (HTTP %1)").arg(status));
}

void Speaker::playedPart()
{
    if (!m_pendingRest) {
        finishUtterance();
        return;
    }
    // Emptied before waiting, so the end of the second clip finds nothing pending and finishes the
    // utterance.
    const std::shared_ptr<Fetch> rest = std::exchange(m_pendingRest, nullptr);
    const qint64 generation = m_generation;
    QPointer<Speaker> self(this);
    rest->then([self, generation](VoiceResult result) {
        // stop() can no longer cancel this fetch through m_pendingRest, so the generation check
        // keeps a late clip from playing over a newer utterance.
        if (!self || self->m_generation != generation)
            return;
        if (!result.audio) {
            self->finishUtterance();
            return;
        }
        self->play(*result.audio);
    });
}

// A clip the player could not read ends the utterance at once; the rest is not spoken.
void Speaker::clipFailed()
{
    if (auto rest = std::exchange(m_pendingRest, nullptr))
        rest->cancel();
    finishUtterance();
}

void Speaker::play(const QByteArray &audio)
{
    if (!m_outputs.player->play(audio))
        finishUtterance();
}

void Speaker::speakWithSystemVoice(const QString &text)
{
    m_outputs.voice->speak(text, m_outputs.speechLocale ? m_outputs.speechLocale() : QStringLiteral("en-US"));
}

// The continuation is taken out before it runs, so it may call say() and install its own, and a
// second call here does nothing.
void Speaker::finishUtterance()
{
    if (auto finish = std::exchange(m_onFinish, nullptr))
        finish();
}

void Speaker::stop()
{
    ++m_generation;
    if (auto rest = std::exchange(m_pendingRest, nullptr))
        rest->cancel();
    // Cleared before the player and voice are stopped, so a finished signal sent while they stop
    // cannot run the old continuation.
    m_onFinish = nullptr;
    setSpeaking(false);
    m_outputs.player->stop();
    if (m_outputs.voice->isSpeaking())
        m_outputs.voice->stop();
    Q_EMIT stopped();
}

void Speaker::report(const Mode &mode)
{
    Q_EMIT modeChanged(mode);
}

// Signals only real changes; a say() that interrupts another therefore emits twice, once for false
// and once for true.
void Speaker::setSpeaking(bool speaking)
{
    if (speaking == m_speaking)
        return;
    m_speaking = speaking;
    Q_EMIT speakingChanged();
}
