#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class Account;
class Clock;
class Defaults;
class Timer;
class TodayStore;

// The sync with the maker's phone app through the account's hosted tables: a pass pulls the phone's check-ins into
// the day store for days without one here, pushes the days the table lacks and always today, and, while the user's
// own name is empty, takes the name given in the phone app. A pass runs at start, every 900 s, on every account
// change, when switched on and on "Sync now", each only while the switch ("phoneSyncOn", on when never set) is on
// and the account is signed in. GUI thread only.
class PhoneSync : public QObject
{
    Q_OBJECT

public:
    static const QString onKey;       // "phoneSyncOn"
    static const QString syncedAtKey; // "phoneSyncedAt"
    static const QString nameKey;     // "partnerName"
    // Rows fetched at most, newest first.
    static constexpr int mostRows = 400;
    // A name taken from the phone keeps this many characters at most.
    static constexpr int longestName = 40;

    // One "daily_checkins" row as it is read and sent.
    struct Row
    {
        QString day; // the phone's form, "2024-5-3"
        int stability = 0;
        int execution = 0;
        int regulation = 0;
        int closure = 0;
        std::optional<int> authenticity;
        bool operator==(const Row &other) const = default;
    };
    // How the last pass went: the days it took from the phone, or a failure.
    struct Result
    {
        bool failed = false;
        int pulled = 0;
        bool operator==(const Result &other) const = default;
    };

    PhoneSync(Clock &clock, Defaults &defaults, TodayStore &today, QObject *parent = nullptr);
    ~PhoneSync() override;

    // Keeps the account (null while there is none) and starts the passes: one now, then every 900 s.
    void start(Account *account);
    // One pass; ends at once while switched off, signed out, without a user id or while a pass is under way.
    QCoro::Task<> run();

    bool on() const;
    // Stores the switch; switching it on starts a pass.
    void setOn(bool on);
    bool running() const { return m_running; }
    // When the last pass succeeded.
    std::optional<QDateTime> lastSynced() const;
    // The last pass that got under way: none when it took nothing from the phone.
    std::optional<Result> lastResult() const { return m_lastResult; }
    // Passes asked for while the switch was on.
    int passes() const { return m_passes; }

    // The desktop's day key of a phone day ("2024-5-3" to "2024-05-03") and back; none for any other form.
    static std::optional<QString> macKey(QStringView phoneDay);
    static std::optional<QString> phoneKey(QStringView macKey);
    // The fetched rows (pure; outside data): none unless every element is an object with a text "day" and four
    // whole-number axes, and an authenticity that is absent, null or a whole number.
    static std::optional<QList<Row>> readRows(const QByteArray &reply);
    // The phone's name for the user from the profile reply, trimmed of spaces and tabs and cut to 40 characters;
    // none for anything else or a blank name.
    static std::optional<QString> readName(const QByteArray &reply);

Q_SIGNALS:
    void changed();
    // A pass that got under way has ended, either way.
    void passFinished();

private:
    struct Counts
    {
        int pushed = 0;
        int pulled = 0;
    };
    // Adopts the rows for days without a check-in here; gives the days whose record changed.
    int pull(const QList<Row> &rows);
    // The rows to send: the days the table lacks and today, each with all four axes.
    QByteArray pushBody(const QString &user, const QSet<QString> &remote, int *count) const;
    QCoro::Task<std::optional<Counts>> syncCheckins(QString user);
    QCoro::Task<bool> pullName(QString user);
    void finish(std::optional<Counts> counts);

    Clock &m_clock;
    Defaults &m_defaults;
    TodayStore &m_today;
    QPointer<Account> m_account;
    std::unique_ptr<Timer> m_timer;
    bool m_running = false;
    std::optional<Result> m_lastResult;
    int m_passes = 0;
};
