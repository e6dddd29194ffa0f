#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class Clock;
class Timer;

// The self-updater: a first check 20 s after start, then every 21600 s. Until the manifest request lands
// a check ends in the failed state, so nothing claims to be up to date, and nothing is ever staged.
class Updates : public QObject
{
    Q_OBJECT

public:
    struct Release
    {
        QString version;
        int build = 0;
        QUrl url;
        QString notes;
        QString dmg;
        std::optional<QString> sha256;
        bool operator==(const Release &other) const = default;
    };

    struct State
    {
        enum class Kind { Idle, Checking, UpToDate, Failed, Available, Downloading, Ready };
        Kind kind = Kind::Idle;
        std::optional<Release> release; // with Available, Downloading and Ready
        bool operator==(const State &other) const = default;
    };

    explicit Updates(Clock &clock, QObject *parent = nullptr);
    ~Updates() override;

    void start();
    virtual QCoro::Task<> check(bool quiet);
    State state() const { return m_state; }
    bool installing = false;
    // Starts the swap of the staged version after this process ends; whether it started.
    virtual bool swapAfterQuit(bool reopen);

    static QString currentVersion();
    static int currentBuild();

Q_SIGNALS:
    void stateChanged();

protected:
    void setState(State state);

private:
    Clock &m_clock;
    std::unique_ptr<Timer> m_timer;
    State m_state;
};
