#include "NativeHost.h"

#include "Clock.h"

#include <QLocalSocket>

#include <utility>

using namespace Qt::StringLiterals;

namespace {
constexpr std::chrono::milliseconds kRetry{2000};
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

NativeHost::~NativeHost() = default;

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
    delete m_socket;
    m_socket = new QLocalSocket(this);
    connect(m_socket, &QLocalSocket::connected, this, [this] {
        m_socket->write(NativeMessaging::frame(NativeMessaging::helloMessage(m_browser)));
        if (m_latestPage)
            m_socket->write(NativeMessaging::frame(*std::exchange(m_latestPage, std::nullopt)));
    });
    connect(m_socket, &QLocalSocket::readyRead, this, &NativeHost::fromApp);
    connect(m_socket, &QLocalSocket::disconnected, this, [this] {
        m_fromApp = FrameReader();
        // The browser sends pages away by the app's rules only while the app is there to hear of it.
        if (m_rulesTarget)
            Q_EMIT toBrowser(NativeMessaging::frame(
                NativeMessaging::rulesMessage({*std::exchange(m_rulesTarget, std::nullopt), {}, {}})));
        m_retry->start(kRetry);
    });
    connect(m_socket, &QLocalSocket::errorOccurred, this, [this] {
        if (m_socket->state() == QLocalSocket::UnconnectedState && !m_retry->isActive())
            m_retry->start(kRetry);
    });
    m_socket->connectToServer(m_socketPath);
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
            m_socket->abort();
            return;
        }
        if (result != FrameReader::Result::message)
            continue;
        if (const std::optional<QString> url = NativeMessaging::readRedirect(message))
            Q_EMIT toBrowser(NativeMessaging::frame(NativeMessaging::redirectMessage(*url)));
        else if (const std::optional<SiteRules> rules = NativeMessaging::readRules(message)) {
            m_rulesTarget = rules->target;
            Q_EMIT toBrowser(NativeMessaging::frame(NativeMessaging::rulesMessage(*rules)));
        }
    }
}

void NativeHost::browserClosed()
{
    finish(m_fromBrowser.hasPartial() ? 1 : 0);
}

void NativeHost::finish(int code)
{
    if (m_finished)
        return;
    m_finished = true;
    m_retry->stop();
    // This is its own small process: waiting here for the last bytes to leave holds up no one.
    if (m_socket && m_socket->state() == QLocalSocket::ConnectedState) {
        m_socket->flush();
        m_socket->disconnectFromServer();
        if (m_socket->state() != QLocalSocket::UnconnectedState)
            m_socket->waitForDisconnected(kFlushMs);
    }
    Q_EMIT finished(code);
}
