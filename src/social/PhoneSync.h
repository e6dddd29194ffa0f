#pragma once

#include <QDateTime>
#include <QObject>

#include <QCoro/QCoroTask>

#include <memory>

class Account;
class Clock;
class Timer;

// The sync with the maker's phone app: one pass at start, then every 900 s. Until the shared tables
// land a pass only records when it ran.
class PhoneSync : public QObject
{
    Q_OBJECT

public:
    explicit PhoneSync(Clock &clock, QObject *parent = nullptr);
    ~PhoneSync() override;

    // Keeps the account (may be null while the account client is not built) and starts the passes.
    void start(Account *account);
    QCoro::Task<> run();

    int passes() const { return m_passes; }

private:
    Clock &m_clock;
    Account *m_account = nullptr;
    std::unique_ptr<Timer> m_timer;
    int m_passes = 0;
};
