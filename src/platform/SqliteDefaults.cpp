/*
 * Keeps settings in a memory cache that is filled when the database is opened and written through
 * on each change. The constructor runs the whole opening: folder and file are prepared, a writable
 * open is tried, then a read-only one, and an unreadable database is renamed away and replaced.
 * The connection pointer carries the outcome: while it is null, changes stop at the cache. Reads
 * are answered from the cache alone, so a failed write shows in the report and the signal, not in
 * the value read back.
 */
#include "SqliteDefaults.h"

#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // Not reached from store, which calls this for the three JSON types only.
    default:
        return {};
    }
}

// A row that does not decode as its recorded type reads as absent.
std::optional<Defaults::Value> decode(int type, sqlite3_stmt *row, int column)
{
    using T = Defaults::Type;
    // SQLite gives a null pointer for a zero-length blob; with size 0 that becomes an empty byte
    // array.
    const auto bytes = [&] {
        const auto *blob = static_cast<const char *>(sqlite3_column_blob(row, column));
        return QByteArray(blob, sqlite3_column_bytes(row, column));
    };
    // The number comes from the file and may match no enumerator; such a row falls through to the
    // nullopt at the end.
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
        // Only the instant is stored, as milliseconds since the epoch, so a date written in local
        // time comes back in UTC after a restart.
        return Defaults::Value{T::Date, QDateTime::fromMSecsSinceEpoch(sqlite3_column_int64(row, column), Qt::UTC)};
    case T::TextList: {
        const auto doc = QJsonDocument::fromJson(bytes());
        if (!doc.isArray())
            return std::nullopt;
        QStringList list;
        for (const auto &item : doc.array()) {
            // One item of another kind drops the whole list: ["a", 1] reads as absent, not as a
            // list holding "a".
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
    // The row itself stays in the table until its key is stored again or erased; it is only left
    // out of the cache.
    return std::nullopt;
}

// The database file with its write-ahead log and shared-memory index.
QStringList withCompanions(const QString &path)
{
    return {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
}

} // namespace

SqliteDefaults::SqliteDefaults(const QString &databasePath, QObject *parent)
    : SqliteDefaults(databasePath, Options(), parent)
{}

SqliteDefaults::SqliteDefaults(const QString &databasePath, Options options, QObject *parent)
    : Defaults(parent)
    , m_path(databasePath)
    , m_options(std::move(options))
{
    // Nothing can be connected to this object's signals yet, so failures while opening are told
    // through the report callback and errorText().
    m_storage = open();
}

SqliteDefaults::~SqliteDefaults()
{
    close();
}

bool SqliteDefaults::Result::unreadable() const
{
    // Extended codes carry the primary code in their low byte: SQLITE_CORRUPT_INDEX is 779, and
    // 779 & 0xff is 11, SQLITE_CORRUPT.
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Works down from the best outcome to the worst: read-write, read-only, a fresh database in place
// of an unreadable one, memory only. On every way out but ReadWrite, m_db is null.
SqliteDefaults::Storage SqliteDefaults::open()
{
    if (!Paths::makePrivateFolder(QFileInfo(m_path).absolutePath())) {
        report(QStringLiteral("settings folder cannot be made: %1").arg(qt_error_string(errno)));
        return Storage::MemoryOnly;
    }
    // Done before SQLite opens anything, so files left by an earlier run have their modes narrowed
    // first.
    for (const QString &file : withCompanions(m_path))
        Paths::narrowToOwner(file);
    if (!createIfMissing()) {
        report(QStringLiteral("settings database cannot be created: %1").arg(qt_error_string(errno)));
        return Storage::MemoryOnly;
    }

    Result result = openWritable();
    // An unreadable database skips the read-only attempt, which would meet the same content, and
    // goes straight to being set aside.
    if (!result.ok() && !result.unreadable()) {
        // The next attempt overwrites result, but the report must say why writing failed.
        const QString reason = result.message;
        result = openReadOnly();
        if (result.ok()) {
            report(QStringLiteral("settings database read-only, changes stay in memory: %1").arg(reason));
            close(); // every value is in memory now
            return Storage::ReadOnly;
        }
    }
    // Also reached when only the read-only attempt found the content unreadable.
    if (result.unreadable()) {
        if (!setAside())
            return Storage::MemoryOnly;
        // Tried once more only: a failure on the new file ends in memory-only storage.
        result = createIfMissing() ? openWritable() : fail(SQLITE_CANTOPEN, qt_error_string(errno));
    }
    if (result.ok())
        return Storage::ReadWrite;
    report(QStringLiteral("settings database cannot be opened, settings stay in memory: %1").arg(result.message));
    return Storage::MemoryOnly;
}

bool SqliteDefaults::createIfMissing()
{
    // Made here rather than by SQLite so that it is 0600 from the start whatever the umask; SQLite gives its
    // -wal and -shm the database's own mode.
    const QByteArray name = QFile::encodeName(m_path);
    // O_EXCL makes the call fail with EEXIST when the name is taken, even by a symbolic link, so
    // an existing database is neither truncated nor changed here.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return errno == EEXIST;
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    ::close(fd);
    // SQLite takes an empty file for an empty database. openWritable does not ask SQLite to create
    // one, so the file has to exist by now.
    return true;
}

// Succeeds only when the settings are loaded as well as the file opened; each failure passes
// through fail, which closes the connection, so the caller can rename or reopen the file.
SqliteDefaults::Result SqliteDefaults::openWritable()
{
    const QByteArray name = QFile::encodeName(m_path);
    if (const int code =
            sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr);
        code != SQLITE_OK)
        return fail(code);
    // SQLite falls back to reading a file it may not write.
    if (sqlite3_db_readonly(m_db, "main") == 1)
        return fail(SQLITE_READONLY, QStringLiteral("the file is read-only"));
    // Another connection's lock is waited for up to two seconds before a statement fails as busy.
    sqlite3_busy_timeout(m_db, 2000);
    // Until the values are read, closing must not fold the -wal into the file or delete it: a database found
    // unreadable is set aside as it was.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    for (const char *sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL",
          "CREATE TABLE IF NOT EXISTS defaults (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
          "value BLOB)"}) {
        if (const Result result = exec(sql); !result.ok())
            return fail(result.code, result.message);
    }
    // Reading every row here brings corruption to light while the file can still be set aside.
    if (const Result result = load(); !result.ok())
        return fail(result.code, result.message);
    // The values were read, so closing may again fold the log into the database.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return {};
}

SqliteDefaults::Result SqliteDefaults::openReadOnly()
{
    const QByteArray name = QFile::encodeName(m_path);
    int code = sqlite3_open_v2(name.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX, nullptr);
    // load gives extended codes, which is how the test below can tell SQLITE_READONLY_DIRECTORY
    // from other read-only errors.
    Result result = code == SQLITE_OK ? load() : fail(code);
    // A database in write-ahead mode needs its -shm, which a read-only folder cannot take. Read as a file that
    // does not change then: only this process looks at it, and the values are all read now.
    if (result.code == SQLITE_READONLY_DIRECTORY || (result.code & 0xff) == SQLITE_CANTOPEN) {
        close();
        // Encoding the path as a URL keeps a "?" or "#" in a folder name from being taken for the
        // start of the parameters.
        const QByteArray uri = QUrl::fromLocalFile(m_path).toEncoded() + "?immutable=1";
        code = sqlite3_open_v2(uri.constData(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX,
                               nullptr);
        result = code == SQLITE_OK ? load() : fail(code);
    }
    if (!result.ok())
        close();
    return result;
}

SqliteDefaults::Result SqliteDefaults::fail(int code, const QString &message)
{
    // The message must be fetched before close, as it belongs to the connection. SQLite usually
    // hands back a handle even when opening fails, and that has to be closed too; without one, the
    // general text for the code is used.
    Result result{code, message};
    if (result.message.isEmpty())
        result.message = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code));
    close();
    return result;
}

// Must run with the connection closed. False means the database could not be renamed; it then
// stays where it was, and open gives up on storage instead of starting a new file.
bool SqliteDefaults::setAside()
{
    const Clock &clock = m_options.clock ? *m_options.clock : static_cast<const Clock &>(m_systemClock);
    const QString stamp = clock.now().toUTC().toString(QStringLiteral("yyyyMMdd'T'HHmmss'Z'"));
    const QString base = m_path + QStringLiteral(".unreadable.") + stamp;
    QString aside = base;
    // Two copies within one second would share a stamp, so the later ones end in "-2", "-3" and so
    // on. The "-wal" name is tested too, so that a log left from an earlier copy is not
    // overwritten.
    for (int n = 2; QFileInfo::exists(aside) || QFileInfo::exists(aside + QStringLiteral("-wal")); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);

    // The database goes first: if this fails, its companions have not been moved away from it.
    if (::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(aside).constData()) != 0) {
        report(QStringLiteral("settings database unreadable and cannot be set aside: %1").arg(qt_error_string(errno)));
        return false;
    }
    // Its -wal and -shm belong to it: left behind, they would be taken for the new database's.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFileInfo::exists(companion))
            ::rename(QFile::encodeName(companion).constData(),
                     QFile::encodeName(aside + QLatin1String(suffix)).constData());
    }
    report(QStringLiteral("settings database unreadable, set aside as %1, starting a new one")
               .arg(QFileInfo(aside).fileName()));
    return true;
}

QStringList SqliteDefaults::setAsideCopies() const
{
    const QFileInfo database(m_path);
    QStringList copies;
    // The pattern also matches the companions, since their suffix follows the stamp. Hidden files
    // are asked for in case the database's name starts with a dot.
    const QFileInfoList found = QDir(database.absolutePath())
                                    .entryInfoList({database.fileName() + QStringLiteral(".unreadable.*")},
                                                   QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo &copy : found)
        copies.append(copy.absoluteFilePath());
    return copies;
}

SqliteDefaults::Result SqliteDefaults::exec(const char *sql)
{
    char *message = nullptr;
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, &message);
    Result result{code == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(m_db),
                  QString::fromUtf8(message ? message : "")};
    // SQLite allocated the message, so SQLite frees it; null, as after a success, is accepted.
    sqlite3_free(message);
    return result;
}

SqliteDefaults::Result SqliteDefaults::load()
{
    // A second attempt to open must not add to what an earlier one read.
    m_cache.clear();
    sqlite3_stmt *statement = nullptr;
    // A new file that was never written (read-only here) has no table yet, and so no values.
    int code = sqlite3_prepare_v2(m_db, "SELECT key, type, value FROM defaults", -1, &statement, nullptr);
    if (code != SQLITE_OK) {
        const Result failed{sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db))};
        if (failed.code == SQLITE_ERROR &&
            sqlite3_table_column_metadata(m_db, "main", "defaults", nullptr, nullptr, nullptr, nullptr, nullptr,
                                          nullptr) == SQLITE_ERROR)
            return {};
        return failed;
    }
    // The loop ends on the first code that is not a row; only SQLITE_DONE means the table was read
    // to its end.
    while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
        const QString key = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
        if (auto value = decode(sqlite3_column_int(statement, 1), statement, 2))
            m_cache.insert(key, *value);
    }
    const Result result = code == SQLITE_DONE
                              ? Result()
                              : Result{sqlite3_extended_errcode(m_db), QString::fromUtf8(sqlite3_errmsg(m_db))};
    sqlite3_finalize(statement);
    // All or nothing: a read that broke off leaves no partial settings behind.
    if (!result.ok())
        m_cache.clear();
    return result;
}

void SqliteDefaults::close()
{
    // SQLite ignores a null handle, so closing twice does no harm. Statements must be finalized
    // first, or the connection stays open; load, store and erase do so before returning.
    sqlite3_close(m_db);
    m_db = nullptr;
}

void SqliteDefaults::report(const QString &line)
{
    m_error = line;
    if (m_options.report)
        m_options.report(line);
}

void SqliteDefaults::writeFailure(const QString &key, const QString &message)
{
    report(QStringLiteral("settings write failed key=%1: %2").arg(key, message));
    Q_EMIT writeFailed(key);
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
    // The hash has no order of its own; sorting gives callers a stable one.
    all.sort();
    return all;
}

void SqliteDefaults::store(const QString &key, const Value &value)
{
    // The cache comes first, so the new value holds for this run even when the write below fails.
    m_cache.insert(key, value);
    if (!m_db)
        return;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "INSERT OR REPLACE INTO defaults (key, type, value) VALUES (?1, ?2, ?3)", -1,
                           &statement, nullptr) != SQLITE_OK) {
        writeFailure(key, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return;
    }
    // The bound bytes outlive the statement's step, so SQLite reads them in place instead of copying a large
    // value first.
    const QByteArray keyBytes = key.toUtf8();
    sqlite3_bind_text(statement, 1, keyBytes.constData(), int(keyBytes.size()), SQLITE_STATIC);
    sqlite3_bind_int(statement, 2, int(value.type));
    // Declared outside the switch because the statement points into it until it has been stepped.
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
        sqlite3_bind_blob(statement, 3, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        break;
    case Type::Data:
        bytes = value.value.toByteArray();
        sqlite3_bind_blob(statement, 3, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        break;
    case Type::TextList:
    case Type::Dictionary:
    case Type::Array:
        bytes = jsonBytes(value);
        sqlite3_bind_blob(statement, 3, bytes.constData(), int(bytes.size()), SQLITE_STATIC);
        break;
    }
    const bool written = sqlite3_step(statement) == SQLITE_DONE;
    // Taken before finalizing, since a later SQLite call may replace the connection's message.
    const QString message = written ? QString() : QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(statement);
    if (!written)
        writeFailure(key, message);
}

void SqliteDefaults::erase(const QString &key)
{
    m_cache.remove(key);
    if (!m_db)
        return;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, "DELETE FROM defaults WHERE key = ?1", -1, &statement, nullptr) != SQLITE_OK) {
        writeFailure(key, QString::fromUtf8(sqlite3_errmsg(m_db)));
        return;
    }
    const QByteArray keyBytes = key.toUtf8();
    sqlite3_bind_text(statement, 1, keyBytes.constData(), int(keyBytes.size()), SQLITE_TRANSIENT);
    // Deleting a key that has no row also ends in SQLITE_DONE, so it counts as success.
    const bool erased = sqlite3_step(statement) == SQLITE_DONE;
    const QString message = erased ? QString() : QString::fromUtf8(sqlite3_errmsg(m_db));
    sqlite3_finalize(statement);
    if (!erased)
        writeFailure(key, message);
}
