#pragma once

#include <QDateTime>
#include <QObject>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class Account;
class Clock;
class Defaults;
class Timer;

// The sync with the maker's phone app: one pass at start, then every 900 s, each only while the user's switch
// ("phoneSyncOn", on when never set) is on. Until the shared tables land a pass only records when it ran.
class PhoneSync : public QObject
{
    Q_OBJECT

public:
    static const QString onKey;       // "phoneSyncOn"
    static const QString syncedAtKey; // "phoneSyncedAt"

    PhoneSync(Clock &clock, Defaults &defaults, QObject *parent = nullptr);
    ~PhoneSync() override;

    // Keeps the account (may be null while the account client is not built) and starts the passes.
    void start(Account *account);
    // One pass; ends at once while the switch is off or a pass is under way.
    QCoro::Task<> run();

    bool on() const;
    // Stores the switch; switching it on starts a pass.
    void setOn(bool on);
    bool running() const { return m_running; }
    // When the last pass succeeded.
    std::optional<QDateTime> lastSynced() const;
    // The line about the last pass: what came over, or why it failed; none before the first.
    std::optional<QString> lastResult() const { return m_lastResult; }

    int passes() const { return m_passes; }

Q_SIGNALS:
    void changed();

private:
    Clock &m_clock;
    Defaults &m_defaults;
    Account *m_account = nullptr;
    std::unique_ptr<Timer> m_timer;
    bool m_running = false;
    std::optional<QString> m_lastResult;
    int m_passes = 0;
};
