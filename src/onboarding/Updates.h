#pragma once

#include "UpdateRelease.h"
#include "UpdateStaging.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class Defaults;
class Notifier;
class QNetworkAccessManager;
class RequestAuthoriser;
class Timer;

// The self-updater: a first check 20 s after start, then every 21600 s, of the release manifest on the maker's
// server. A newer build that this install can replace is downloaded, its digest and Ed25519 signature checked
// against the built-in public key, and extracted whole into the staging folder; a staged copy is swapped in
// after the app quits. Nothing unverified is ever installed or run: without a key, a signature or a
// replaceable per-user install, the update is only announced and the user downloads it from the release page.
class Updates : public QObject
{
    Q_OBJECT

public:
    using Release = UpdateRelease;

    struct State
    {
        enum class Kind { Idle, Checking, UpToDate, Failed, Available, Downloading, Ready };
        Kind kind = Kind::Idle;
        std::optional<Release> release; // with Available, Downloading and Ready
        // With Available: a staged copy failed its check just before the swap and was removed.
        bool copyRefused = false;
        bool operator==(const State &other) const = default;
    };

    // The deployment's and this install's values, from the composition root (tests give their own).
    struct Settings
    {
        QUrl manifestUrl;      // the server's base address with the manifest's path
        QStringList pageHosts; // where a release page may be
        QString archiveHost;   // where an archive may be downloaded from
        QString publicKey;     // Base64 of the raw Ed25519 key; empty: nothing installs itself
        QString appId;         // what build-info.json must name
        QString installFolder; // the running app's folder (holding bin/ and build-info.json)
        QString stagingFolder; // Paths::appData() + "/Updates"
        qint64 currentBuild = 0;
        qint64 archiveCap = qint64(1) << 30; // bytes of one download
        UpdateStaging::Limits limits;
    };

    // Starts the swap script (/bin/sh and its arguments) as a process that outlives the app; whether it started.
    using StartDetached = std::function<bool(const QString &program, const QStringList &arguments)>;

    struct Services
    {
        QNetworkAccessManager &network;
        Clock &clock;
        Defaults &defaults;
        Notifier &notifier;
        RequestAuthoriser &authoriser;
        StartDetached startDetached;
    };

    // The tag of the one notification the updater shows; a newer one replaces it.
    static constexpr auto notificationTag = "ostrelle.update";
    // The swap script: waits for the app to end, moves the install aside, moves the staged copy in, puts the old
    // one back when that fails, and starts the app again when asked.
    static QString swapScript();

    Updates(Services services, Settings settings, QObject *parent = nullptr);
    ~Updates() override;

    void start();
    virtual QCoro::Task<> check(bool quiet);
    State state() const { return m_state; }
    std::optional<QDateTime> lastChecked() const { return m_lastChecked; }
    bool installing = false;
    // Starts the swap of the staged version after this process ends; whether it started.
    virtual bool swapAfterQuit(bool reopen);

    // Whether this install may replace itself with the release (the self-install test).
    bool canInstall(const Release &release) const;
    const Settings &settings() const { return m_settings; }

    static QString currentVersion();
    static int currentBuild();

Q_SIGNALS:
    void stateChanged();
    void lastCheckedChanged();
    void checkEnded();

protected:
    // For stand-ins in tests of the updater's users.
    explicit Updates(QObject *parent);
    void setState(State state);
    void setLastChecked(const QDateTime &at);

private:
    QCoro::Task<> run(bool quiet);
    QCoro::Task<> fetch(Release release);
    QCoro::Task<std::optional<UpdateStaging::Error>> stage(Release release);
    QCoro::Task<bool> download(QUrl url, QString path);
    void announce(const Release &release, bool ready);

    std::unique_ptr<Services> m_services;
    Settings m_settings;
    std::unique_ptr<Timer> m_timer;
    State m_state;
    std::optional<QDateTime> m_lastChecked;
    bool m_inFlight = false;
};
