#pragma once

#include "BrowserScripting.h"

#include <QHash>

class QLocalServer;
class QLocalSocket;
class WindowSystem;

// The browsers' tabs as our browser extension reports them. Each browser with the extension starts our host
// process, which connects here over a socket in the user's socket folder (private to the user, like the
// single-instance socket; a host of another user is refused) and relays the extension's reports of the tab in front;
// requests go back the same way. A browser in front without a connected extension answers every request with
// notAllowed.
class ExtensionBridge : public BrowserScripting
{
    Q_OBJECT

public:
    // windows tells which app is in front, for a browser whose extension is not there to say so.
    ExtensionBridge(const QString &socketDir, WindowSystem &windows, QObject *parent = nullptr);
    ~ExtensionBridge() override;

    static QString socketPath(const QString &socketDir);

    // Starts listening; false (logged) when the socket cannot be made.
    bool listen();

    // The browser whose extension last reported a focused window; else the app in front when it is a
    // browser, by its desktop entry id.
    std::optional<QString> frontBrowser() const override;
    void execute(const BrowserScript &script, Done done) override;
    // The extension reports every change, so its last report is read without waiting. A page the browser sent
    // away by our rules is read once before anything reported after it, so the app learns of the visit even when
    // the page it was sent to is reported first.
    ScriptOutcome readNow(const QString &browser) override;
    // Sent to every connected extension when they change, and to each extension as it connects.
    void setSiteRules(const SiteRules &rules) override;

    // The browsers whose extension is connected, by the names their hosts gave.
    QStringList connectedBrowsers() const;

Q_SIGNALS:
    void connectedBrowsersChanged();
    // A browser's report of its tab in front (an empty address: no tab), as it arrives.
    void pageReported(const QString &browser, const QString &url);
    // A browser's measure of a redirect: from the start of the navigation it replaced to the commit of its page.
    void redirectTimed(const QString &browser, double ms);
    // A browser now sends pages away by that many of our rules.
    void rulesInstalled(const QString &browser, int count);

private:
    struct Connection;

    void accept();
    void receive(QLocalSocket *socket);
    void drop(QLocalSocket *socket);
    Connection *find(const QString &browser) const;
    void answerLater(Done done, const ScriptOutcome &outcome);

    QString m_path;
    WindowSystem &m_windows;
    QLocalServer *m_server = nullptr;
    QHash<QLocalSocket *, Connection *> m_connections;
    std::optional<SiteRules> m_rules;
    quint64 m_reports = 0;
};
