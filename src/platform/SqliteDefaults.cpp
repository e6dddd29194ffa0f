#include "SqliteDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <sqlite3.h>

namespace {

QByteArray jsonBytes(const Defaults::Value &value)
{
    switch (value.type) {
    case Defaults::Type::TextList:
        return QJsonDocument(QJsonArray::fromStringList(value.value.toStringList())).toJson(QJsonDocument::Compact);
    case Defaults::Type::Dictionary:
        return QJsonDocument(value.value.toJsonObject()).toJson(QJsonDocument::Compact);
    case Defaults::Type::Array:
        return QJsonDocument(value.value.toJsonArray()).toJson(QJsonDocument::Compact);
    default:
        return {};
    }
}

// A row that does not decode as its recorded type reads as absent.
std::optional<Defaults::Value> decode(int type, sqlite3_stmt *row, int column)
{
    using T = Defaults::Type;
    const auto bytes = [&] {
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(row, column));
        return QByteArray(blob, sqlite3_column_bytes(row, column));
    };
    switch (static_cast<T>(type)) {
    case T::Boolean:
        return Defaults::Value{T::Boolean, sqlite3_column_int64(row, column) != 0};
    case T::Integer:
        return Defaults::Value{T::Integer, qint64(sqlite3_column_int64(row, column))};
    case T::Double:
        return Defaults::Value{T::Double, sqlite3_column_double(row, column)};
    case T::Text:
        return Defaults::Value{T::Text, QString::fromUtf8(bytes())};
    case T::Data:
        return Defaults::Value{T::Data, bytes()};
    case T::Date:
        return Defaults::Value{T::Date, QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(row, column), Qt::UTC)};
    case T::TextList: {
        const auto doc = QJsonDocument::fromJson(bytes());
        if (!doc.isArray())
            return std::nullopt;
        QStringList list;
        for (const auto &item : doc.array()) {
            if (!item.isString())
                return std::nullopt;
            list.append(item.toString());
        }
        return Defaults::Value{T::TextList, list};
    }
    case T::Dictionary: {
        const auto doc = QJsonDocument::fromJson(bytes());
        if (!doc.isObject())
            return std::nullopt;
        return Defaults::Value{T::Dictionary, doc.object()};
    }
    case T::Array: {
        const auto doc = QJsonDocument::fromJson(bytes());
        if (!doc.isArray())
            return std::nullopt;
        return Defaults::Value{T::Array, doc.array()};
    }
    }
    return std::nullopt;
}

} // namespace

SqliteDefaults::SqliteDefaults(const QString &databasePath, QObject *parent)
    : Defaults(parent)
{
    QDir().mkpath(QFileInfo(databasePath).absolutePath());
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(databasePath.toUtf8().constData(), &m_db, flags, nullptr) != SQLITE_OK) {
        m_error = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "out of memory");
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    sqlite3_busy_timeout(m_db, 2000);
    if (!exec("PRAGMA journal_mode=WAL") || !exec("PRAGMA synchronous=NORMAL")
        || !exec("CREATE TABLE IF NOT EXISTS defaults (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                 "value BLOB)")) {
        sqlite3_close(m_db);
        m_db = nullptr;
        return;
    }
    load();
}

SqliteDefaults::~SqliteDefaults()
{
    sqlite3_close(m_db);
}

bool SqliteDefaults::exec(const char *sql)
{
    char *message = nullptr;
    if (sqlite3_exec(m_db, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    m_error = QString::fromUtf8(message ? message : "sqlite error");
    sqlite3_free(message);
    return false;
}

void SqliteDefaults::load()
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM defaults", -1, &statement, nullptr) != SQLITE_OK)
        return;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        const QString key = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        if (auto value = decode(sqlite3_column_int(statement, 1), statement, 2))
            m_cache.insert(key, *value);
    }
    sqlite3_finalize(statement);
}

std::optional<Defaults::Value> SqliteDefaults::read(const QString &key) const
{
    const auto found = m_cache.constFind(key);
    if (found == m_cache.constEnd())
        return std::nullopt;
    return *found;
}

QStringList SqliteDefaults::keys() const
{
    QStringList all = m_cache.keys();
    all.sort();
    return all;
}

void SqliteDefaults::store(const QString &key, const Value &value)
{
    m_cache.insert(key, value);
    if (!m_db)
        return;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO defaults (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           &statement, nullptr)
        != SQLITE_OK)
        return;
    const QByteArray keyBytes = key.toUtf8();
    sqlite3_bind_text(statement, 1, keyBytes.constData(), int(keyBytes.size()), SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, 2, int(value.type));
    QByteArray bytes;
    switch (value.type) {
    case Type::Boolean:
        sqlite3_bind_int64(statement, 3, value.value.toBool() ? 1 : 0);
        break;
    case Type::Integer:
        sqlite3_bind_int64(statement, 3, value.value.toLongLong());
        break;
    case Type::Double:
        sqlite3_bind_double(statement, 3, value.value.toDouble());
        break;
    case Type::Date:
        sqlite3_bind_int64(statement, 3, value.value.toDateTime().toMSecsSinceEpoch());
        break;
    case Type::Text:
        bytes = value.value.toString().toUtf8();
        sqlite3_bind_blob(statement, 3, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    case Type::Data:
        bytes = value.value.toByteArray();
        sqlite3_bind_blob(statement, 3, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    case Type::TextList:
    case Type::Dictionary:
    case Type::Array:
        bytes = jsonBytes(value);
        sqlite3_bind_blob(statement, 3, bytes.constData(), int(bytes.size()), SQLITE_TRANSIENT);
        break;
    }
    if (sqlite3_step(statement) != SQLITE_DONE)
        m_error = QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(statement);
}

void SqliteDefaults::erase(const QString &key)
{
    m_cache.remove(key);
    if (!m_db)
        return;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "DELETE FROM defaults WHERE key = ?1", -1, &statement, nullptr) != SQLITE_OK)
        return;
    const QByteArray keyBytes = key.toUtf8();
    sqlite3_bind_text(statement, 1, keyBytes.constData(), int(keyBytes.size()), SQLITE_TRANSIENT);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
}
