#pragma once

#include "Defaults.h"

#include <QHash>

struct sqlite3;

// Settings kept in one SQLite database with a write-ahead log: a write that returned is in the log file
// and survives a crash of the application; a power failure can lose at most the last commits and never
// corrupts the file (the log is synced at checkpoints). Values are cached in memory after the first load.
class SqliteDefaults : public Defaults
{
    Q_OBJECT

public:
    explicit SqliteDefaults(const QString &databasePath, QObject *parent = nullptr);
    ~SqliteDefaults() override;

    // False when the database could not be opened; the values then live in memory only.
    bool isPersistent() const { return m_db != nullptr; }
    QString errorText() const { return m_error; }

    std::optional<Value> read(const QString &key) const override;
    QStringList keys() const override;

protected:
    void store(const QString &key, const Value &value) override;
    void erase(const QString &key) override;

private:
    bool exec(const char *sql);
    void load();

    sqlite3 *m_db = nullptr;
    QString m_error;
    QHash<QString, Value> m_cache;
};
