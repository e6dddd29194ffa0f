/*
 * Keeps one record per connected browser host and answers reads from those records instead of
 * asking the browser and waiting. accept() lets a socket in, receive() cuts its bytes into
 * messages and updates the record, and drop() removes it when the socket closes. find() and
 * frontBrowser() choose between records by reportedAt, a number drawn from the shared counter
 * m_reports, so the newest report wins. Redirects and site rules go out on the same sockets. No
 * host can connect until listen() has succeeded.
 */
#include "ExtensionBridge.h"

#include "Blocker.h"
#include "LocalPeer.h"
#include "Log.h"
#include "NativeMessaging.h"
#include "WindowSystem.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <utility>

using namespace Qt::StringLiterals;

// What is known of one host, keyed by its socket in m_connections. accept() creates it; drop() or
// the destructor frees it.
struct ExtensionBridge::Connection
{
    FrameReader reader;
    QString browser; // empty until the host said hello
    NativeMessaging::PageReport page;
    std::optional<QString> sentAway; // a page the browser sent away by our rules, until a read has seen it
    bool reported = false;
    quint64 reportedAt = 0; // orders the connections' reports
};

ExtensionBridge::ExtensionBridge(const QString &socketDir, WindowSystem &windows, QObject *parent)
    : BrowserScripting(parent)
    , m_path(socketPath(socketDir))
    , m_windows(windows)
{}

ExtensionBridge::~ExtensionBridge()
{
    // Frees only the records. The sockets are children of the server, and the server is a child of
    // this object, so QObject's destructor deletes those.
    qDeleteAll(m_connections);
}

QString ExtensionBridge::socketPath(const QString &socketDir)
{
    return QDir(socketDir).filePath(u"vellmora-quibra-browser.socket"_s);
}

bool ExtensionBridge::listen()
{
    if (m_server)
        return true;
    // Only one app runs per user (the single-instance guard), so a socket file left here is stale.
    QLocalServer::removeServer(m_path);
    m_server = new QLocalServer(this);
    // Must come before listen(), which creates the socket file with these access rights.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_path)) {
        Log::write(u"browser bridge unavailable"_s);
        delete m_server;
        // Null again, so that a later call makes a new attempt instead of returning true at the
        // top.
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &ExtensionBridge::accept);
    return true;
}

void ExtensionBridge::accept()
{
    // Empties the queue, since several hosts may be waiting by the time this slot runs.
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // Only a host of the user's own browser hears the rules and the requests, or reports pages.
        if (!LocalPeer::isOwnUser(socket->socketDescriptor())) {
            Log::write(u"browser host of another user refused"_s);
            socket->abort();
            socket->deleteLater();
            continue;
        }
        m_connections.insert(socket, new Connection);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { receive(socket); });
        connect(socket, &QLocalSocket::disconnected, this, [this, socket] { drop(socket); });
    }
}

// One readyRead may bring part of a message or several at once. The reader keeps what is
// unfinished, and the loop runs until it has no whole message left.
void ExtensionBridge::receive(QLocalSocket *socket)
{
    Connection *connection = m_connections.value(socket);
    if (!connection)
        return;
    connection->reader.append(socket->readAll());
    bool changed = false;
    for (;;) {
        QJsonObject message;
        const FrameReader::Result result = connection->reader.next(message);
        if (result == FrameReader::Result::incomplete)
            break;
        if (result == FrameReader::Result::oversized) {
            Log::write(u"browser host message too long"_s);
            // abort() emits disconnected before it returns, so drop() has by then freed
            // connection. It must not be touched afterwards, hence the immediate return.
            socket->abort();
            return;
        }
        if (result == FrameReader::Result::illFormed)
            continue;
        // The first well-formed message must be the hello that names the browser. Any other one
        // ends the connection, so a page report is never stored under an empty name.
        if (connection->browser.isEmpty()) {
            const std::optional<QString> browser = NativeMessaging::readHello(message);
            if (!browser) {
                socket->abort();
                return;
            }
            connection->browser = *browser;
            Log::write(u"browser extension connected"_s);
            // Catches up a browser that connects after the rules were set; setSiteRules() skips
            // connections that have no name yet.
            if (m_rules)
                socket->write(NativeMessaging::frame(NativeMessaging::rulesMessage(*m_rules)));
            Q_EMIT connectedBrowsersChanged();
            continue;
        }
        if (const std::optional<NativeMessaging::PageReport> page = NativeMessaging::readPage(message)) {
            connection->page = *page;
            if (page->sentAway)
                connection->sentAway = page->url;
            connection->reported = true;
            // Counts across all connections, so reports from different browsers can be compared by
            // age. Numbers start at 1, which leaves 0 for a connection that has not reported.
            connection->reportedAt = ++m_reports;
            changed = true;
            Q_EMIT pageReported(connection->browser, page->url);
        } else if (const std::optional<double> ms = NativeMessaging::readTiming(message)) {
            Q_EMIT redirectTimed(connection->browser, *ms);
        } else if (const std::optional<int> count = NativeMessaging::readRulesInstalled(message)) {
            Q_EMIT rulesInstalled(connection->browser, *count);
        }
    }
    // Sent once per batch, after the loop: three page reports in one read give three pageReported
    // signals but a single pageChanged, when the record already holds the last page.
    if (changed)
        Q_EMIT pageChanged();
}

void ExtensionBridge::drop(QLocalSocket *socket)
{
    // Taken out of the hash first, so a listener that calls connectedBrowsers() on the signal
    // below no longer finds this connection.
    Connection *connection = m_connections.take(socket);
    // Deferred, because this runs inside the socket's own disconnected signal.
    socket->deleteLater();
    if (!connection)
        return;
    const bool named = !connection->browser.isEmpty();
    delete connection;
    if (named) {
        Log::write(u"browser extension disconnected"_s);
        Q_EMIT connectedBrowsersChanged();
    }
}

// Several connections may carry the same browser name; the one with the newest report is taken.
// Null when none has that name.
ExtensionBridge::Connection *ExtensionBridge::find(const QString &browser) const
{
    Connection *found = nullptr;
    for (Connection *connection : m_connections) {
        if (connection->browser == browser && (!found || connection->reportedAt > found->reportedAt))
            found = connection;
    }
    return found;
}

// A focused report beats the window system. If browser A reported focus as number 4 and browser B
// as number 7, B is in front.
std::optional<QString> ExtensionBridge::frontBrowser() const
{
    const Connection *focused = nullptr;
    for (const Connection *connection : m_connections) {
        if (connection->reported && connection->page.focused &&
            (!focused || connection->reportedAt > focused->reportedAt))
            focused = connection;
    }
    if (focused)
        return focused->browser;
    if (!m_windows.isAvailable())
        return std::nullopt;
    const std::optional<RunningApp> front = m_windows.frontmost();
    if (front && Blocker::isBrowser(front->appID))
        return front->appID;
    return std::nullopt;
}

void ExtensionBridge::execute(const BrowserScript &script, Done done)
{
    Connection *connection = find(script.browser);
    if (!connection) {
        answerLater(std::move(done), {std::nullopt, notAllowed});
        return;
    }
    if (script.kind == BrowserScript::Kind::readPage) {
        // The page is read now and only the answer waits, so a report that arrives in between does
        // not change it. Reading here also uses up a pending sentAway page.
        answerLater(std::move(done), readNow(script.browser));
        return;
    }
    QLocalSocket *socket = m_connections.key(connection);
    socket->write(NativeMessaging::frame(NativeMessaging::redirectMessage(script.target)));
    // The tab is on its way there: until the browser reports again, a read finds the page it was sent to, not the
    // page it is leaving, so a look in the meantime does not find the blocked page a second time.
    connection->page.url = script.target;
    // Neither text nor error: the request was written to the socket. It does not wait for the
    // browser to confirm the move.
    answerLater(std::move(done), {});
}

ScriptOutcome ExtensionBridge::readNow(const QString &browser)
{
    Connection *connection = find(browser);
    if (!connection)
        return {std::nullopt, notAllowed};
    // If blocked page A was sent away and page B reported after it, the first read gives A and
    // clears it, and the next gives B.
    if (connection->sentAway)
        return {std::exchange(connection->sentAway, std::nullopt), std::nullopt};
    // The extension reports every change of the tab in front, so its last report is the page.
    const QString url = connection->page.url;
    return {url.isEmpty() ? std::nullopt : std::optional(url), std::nullopt};
}

void ExtensionBridge::setSiteRules(const SiteRules &rules)
{
    // Unchanged rules are not sent again. Before the first call m_rules is empty and equals no
    // list, so even an empty list goes out then.
    if (m_rules == rules)
        return;
    m_rules = rules;
    const QByteArray message = NativeMessaging::frame(NativeMessaging::rulesMessage(rules));
    for (auto it = m_connections.cbegin(); it != m_connections.cend(); ++it) {
        if (!it.value()->browser.isEmpty())
            it.key()->write(message);
    }
}

// Queued on this object's event loop, so done never runs inside the caller's execute(). A call
// still queued when the bridge is destroyed is dropped with it.
void ExtensionBridge::answerLater(Done done, const ScriptOutcome &outcome)
{
    QMetaObject::invokeMethod(
        this, [done = std::move(done), outcome] { done(outcome); }, Qt::QueuedConnection);
}

QStringList ExtensionBridge::connectedBrowsers() const
{
    QStringList browsers;
    for (const Connection *connection : m_connections) {
        if (!connection->browser.isEmpty() && !browsers.contains(connection->browser))
            browsers.append(connection->browser);
    }
    // The hash has no fixed order; sorting gives the same list for the same browsers.
    browsers.sort();
    return browsers;
}
