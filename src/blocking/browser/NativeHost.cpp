/*
 * Relays messages between the browser's byte stream and the app's local socket, with a separate
 * FrameReader for each direction. start() makes the first connection attempt; after a failure or a
 * loss, retryLater() arms one timer that leads back to connectToApp(). Page reports made while the
 * app is away shrink to the newest one, which connected() delivers. finish() ends everything, and
 * m_finished keeps later events from starting another attempt.
 */
#include "NativeHost.h"

#include "Clock.h"
#include "LocalPeer.h"
#include "Log.h"

#include <QLocalSocket>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {
// The longest finish() waits for the socket to close, in milliseconds.
constexpr int kFlushMs = 2000;
} // namespace

NativeHost::NativeHost(QString browser, QString socketPath, Clock &clock, QObject *parent)
    : QObject(parent)
    , m_browser(std::move(browser))
    , m_socketPath(std::move(socketPath))
    , m_clock(clock)
    , m_retry(clock.createTimer())
{
    m_retry->setSingleShot(true);
    connect(m_retry.get(), &Timer::timeout, this, &NativeHost::connectToApp);
}

// Defined here because unique_ptr needs the complete Timer type, which the header only declares.
NativeHost::~NativeHost() = default;

// False as well when the arguments name no caller at all.
bool NativeHost::accepts(const QStringList &arguments, const QStringList &extensionIDs)
{
    const std::optional<QString> caller = NativeMessaging::callerID(arguments);
    return caller && extensionIDs.contains(*caller);
}

void NativeHost::start()
{
    connectToApp();
}

void NativeHost::connectToApp()
{
    if (m_finished)
        return;
    // Attempts after the first come from the timer, not from a slot of the old socket, so the
    // socket is not deleted in the middle of its own signal.
    delete m_socket;
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::connected, this, &NativeHost::connected);
    connect(m_socket, &QLocalSocket::readyRead, this, &NativeHost::fromApp);
    connect(m_socket, &QLocalSocket::disconnected, this, &NativeHost::appGone);
    // A try that finds no app ends here, without a disconnection: it is tried again all the same.
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this] {
        if (m_socket->state() != QLocalSocket::ConnectedState)
            retryLater();
    });
    m_socket->connectToServer(m_socketPath);
}

void NativeHost::connected()
{
    // Nothing of the browser's goes to, and nothing comes from, a socket another user bound in the app's place.
    if (!LocalPeer::isOwnUser(m_socket->socketDescriptor())) {
        // Logged once per process, however many tries meet the foreign socket.
        if (!std::exchange(m_foreignLogged, true))
            Log::write(u"browser bridge of another user refused"_s);
        m_socket->abort();
        // The delay has not been reset at this point, so tries against a foreign socket keep
        // growing further apart.
        retryLater();
        return;
    }
    m_retryDelay = firstRetry;
    // The hello must go first: the bridge drops a connection whose first message is anything else.
    m_socket->write(NativeMessaging::frame(NativeMessaging::helloMessage(m_browser)));
    if (m_latestPage)
        m_socket->write(NativeMessaging::frame(*std::exchange(m_latestPage, std::nullopt)));
}

void NativeHost::appGone()
{
    // Half a message from the lost connection would otherwise be joined to the first bytes of the
    // next one.
    m_fromApp = FrameReader();
    // The browser sends pages away by the app's rules only while the app is there to hear of it.
    if (m_rulesTarget)
        Q_EMIT toBrowser(NativeMessaging::frame(
            NativeMessaging::rulesMessage({*std::exchange(m_rulesTarget, std::nullopt), {}, {}})));
    retryLater();
}

void NativeHost::retryLater()
{
    // One loss can arrive both as an error and as a disconnection. The active timer makes the
    // second call do nothing, so the delay doubles only once.
    if (m_finished || m_retry->isActive())
        return;
    m_retry->start(m_retryDelay);
    // Gives waits of 500, 1000, 2000 and then 4000 ms for as long as tries fail; connected() sets
    // it back to 500.
    m_retryDelay = std::min(m_retryDelay * 2, longestRetry);
}

void NativeHost::fromBrowser(const QByteArray &bytes)
{
    m_fromBrowser.append(bytes);
    for (;;) {
        QJsonObject message;
        switch (m_fromBrowser.next(message)) {
        case FrameReader::Result::incomplete:
            return;
        case FrameReader::Result::oversized:
            // The end of an oversized message is unknown, so no later message could be found in
            // the stream.
            finish(1); // nothing after it can be read safely
            return;
        case FrameReader::Result::illFormed:
            continue;
        case FrameReader::Result::message:
            // Only what the app understands goes on, rebuilt from its checked fields.
            if (const std::optional<NativeMessaging::PageReport> page = NativeMessaging::readPage(message))
                sendToApp(NativeMessaging::pageMessage(*page));
            else if (const std::optional<double> ms = NativeMessaging::readTiming(message))
                sendNowToApp(NativeMessaging::timingMessage(*ms));
            else if (const std::optional<int> count = NativeMessaging::readRulesInstalled(message))
                sendNowToApp(NativeMessaging::rulesInstalledMessage(*count));
            continue;
        }
    }
}

void NativeHost::sendToApp(const QJsonObject &message)
{
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState) {
        m_socket->write(NativeMessaging::frame(message));
        return;
    }
    // Each page replaces the one before: if A and then B arrive while the app is away, only B is
    // sent.
    m_latestPage = message;
}

void NativeHost::sendNowToApp(const QJsonObject &message)
{
    // Not kept for later: it is news only now.
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState)
        m_socket->write(NativeMessaging::frame(message));
}

void NativeHost::fromApp()
{
    m_fromApp.append(m_socket->readAll());
    for (;;) {
        QJsonObject message;
        const FrameReader::Result result = m_fromApp.next(message);
        if (result == FrameReader::Result::incomplete)
            return;
        if (result == FrameReader::Result::oversized) {
            // Bad framing from the app costs only this connection, whereas from the browser it
            // ends the host. The abort leads to appGone(), which resets the reader and schedules a
            // new try.
            m_socket->abort();
            return;
        }
        if (result != FrameReader::Result::message)
            continue;
        if (const std::optional<QString> url = NativeMessaging::readRedirect(message))
            Q_EMIT toBrowser(NativeMessaging::frame(NativeMessaging::redirectMessage(*url)));
        else if (const std::optional<SiteRules> rules = NativeMessaging::readRules(message)) {
            // Remembered so that appGone() can withdraw these rules.
            m_rulesTarget = rules->target;
            Q_EMIT toBrowser(NativeMessaging::frame(NativeMessaging::rulesMessage(*rules)));
        } else if (NativeMessaging::sendsElsewhere(message))
            Log::write(u"redirect target refused"_s);
    }
}

void NativeHost::browserClosed()
{
    // Bytes left in the reader mean the browser stopped in the middle of a message, which counts
    // as broken framing.
    finish(m_fromBrowser.hasPartial() ? 1 : 0);
}

void NativeHost::finish(int code)
{
    if (m_finished)
        return;
    // Set before the socket is closed: disconnecting calls appGone(), whose retryLater() would
    // otherwise start the timer again. appGone() can still withdraw the rules, ahead of the
    // finished signal.
    m_finished = true;
    m_retry->stop();
    // This is its own small process: waiting here for the last bytes to leave holds up no one.
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState) {
        m_socket->flush();
        m_socket->disconnectFromServer();
        // With nothing left to send, the socket may already be closed here, and then there is
        // nothing to wait for.
        if (m_socket->state() != QLocalSocket::UnconnectedState)
            m_socket->waitForDisconnected(kFlushMs);
    }
    Q_EMIT finished(code);
}
