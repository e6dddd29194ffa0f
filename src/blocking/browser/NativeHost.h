#pragma once

#include "NativeMessaging.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class Clock;
class QLocalSocket;
class Timer;

// The host process a browser starts for our extension: checks each message from the extension and relays it
// to the running app over the bridge socket, and relays the app's requests and rule lists back, checked too (a page
// is only ever sent to NativeMessaging::sendAwayTarget). It talks only to an app of its own user. While the app does
// not run, it keeps the extension's latest page and tries the socket again, for as long as the browser keeps it: soon
// at first, then less often, never more than longestRetry apart.
class NativeHost : public QObject
{
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds firstRetry{500};
    static constexpr std::chrono::milliseconds longestRetry{4000};

    // browser: the name the app gets for this browser.
    NativeHost(QString browser, QString socketPath, Clock &clock, QObject *parent = nullptr);
    ~NativeHost() override;

    // True when the browser started us for an extension we were installed for.
    static bool accepts(const QStringList &arguments, const QStringList &extensionIDs);

    void start();
    // Bytes from the browser (the host's standard input).
    void fromBrowser(const QByteArray &bytes);
    // The browser closed our input: relays what is left and finishes.
    void browserClosed();

Q_SIGNALS:
    // Bytes for the browser (the host's standard output), framed.
    void toBrowser(const QByteArray &bytes);
    // The host is done: 0 when the browser closed a clean stream, 1 when it broke the framing.
    void finished(int code);

private:
    void connectToApp();
    void connected();
    void appGone();
    void retryLater();
    void sendToApp(const QJsonObject &message);
    void sendNowToApp(const QJsonObject &message);
    void fromApp();
    void finish(int code);

    QString m_browser;
    QString m_socketPath;
    Clock &m_clock;
    std::unique_ptr<Timer> m_retry;
    std::chrono::milliseconds m_retryDelay = firstRetry;
    bool m_foreignLogged = false;
    QLocalSocket *m_socket = nullptr;
    FrameReader m_fromBrowser;
    FrameReader m_fromApp;
    std::optional<QJsonObject> m_latestPage; // kept while the app is not there
    std::optional<QString> m_rulesTarget;    // the target of the rules the browser was given, until withdrawn
    bool m_finished = false;
};
