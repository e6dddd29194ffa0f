#pragma once

#include "Clock.h"
#include "Defaults.h"

#include <QHash>

#include <functional>

struct sqlite3;

// Settings kept in one SQLite database with a write-ahead log: a write that returned is in the log file
// and survives a crash of the application; a power failure can lose at most the last commits and never
// corrupts the file (the log is synced at checkpoints). Values are cached in memory after the first load.
//
// The database holds personal data, so its folder is kept 0700 and the file with its -wal and -shm 0600.
// A database that cannot be written is read and kept read-only; one that does not read as a database (not
// one at all, or corrupt) is set aside as "<file>.unreadable.<UTC time>" with its -wal and -shm, and a new
// one is started. Every failure to open, set aside or write is reported as one short line.
class SqliteDefaults : public Defaults
{
    Q_OBJECT

public:
    // Where changes go after opening.
    enum class Storage {
        ReadWrite,  // into the database
        ReadOnly,   // the database's values were read, but changes stay in memory for this run
        MemoryOnly, // no database could be read or made: values start empty and stay in memory
    };
    Q_ENUM(Storage)

    struct Options
    {
        // Receives each failure to open, set aside or write the database (the composition root hands in the log).
        std::function<void(const QString &line)> report;
        // Stamps the name of an unreadable database set aside; the system clock when none is given.
        const Clock *clock = nullptr;
    };

    explicit SqliteDefaults(const QString &databasePath, QObject *parent = nullptr);
    SqliteDefaults(const QString &databasePath, Options options, QObject *parent = nullptr);
    ~SqliteDefaults() override;

    Storage storage() const { return m_storage; }
    bool savesChanges() const { return m_storage == Storage::ReadWrite; }
    // The last failure reported; empty when there was none.
    QString errorText() const { return m_error; }
    // The databases set aside as unreadable, in this run or earlier ones, with their -wal and -shm: they hold
    // the user's data too, so erasing local data removes them.
    QStringList setAsideCopies() const;

    std::optional<Value> read(const QString &key) const override;
    QStringList keys() const override;

Q_SIGNALS:
    // A change could not be written to the database; it is kept in memory for this run.
    void writeFailed(const QString &key);

protected:
    void store(const QString &key, const Value &value) override;
    void erase(const QString &key) override;

private:
    // An SQLite result code with its message.
    struct Result
    {
        int code = 0;
        QString message;
        bool ok() const { return code == 0; }
        bool unreadable() const;
    };

    Storage open();
    bool createIfMissing();
    Result openWritable();
    Result openReadOnly();
    Result fail(int code, const QString &message = {});
    bool setAside();
    Result exec(const char *sql);
    Result load();
    void close();
    void report(const QString &line);
    void writeFailure(const QString &key, const QString &message);

    QString m_path;
    Options m_options;
    SystemClock m_systemClock;
    sqlite3 *m_db = nullptr;
    Storage m_storage = Storage::MemoryOnly;
    QString m_error;
    QHash<QString, Value> m_cache;
};
