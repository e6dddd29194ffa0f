/*
 * Exercises the typed settings store in its memory and SQLite forms, from plain round trips to
 * damaged files, missing permissions, refused writes and file modes. The failure tests share one
 * pattern: put a database on disk, damage it or restrict its modes, open a SqliteDefaults on it,
 * then compare its storage state, its report lines and what is left on disk. Inner scopes matter
 * throughout, because leaving one closes the store before the files are looked at or opened again.
 * Tests that restrict permissions first hold a ModesBind, since root would otherwise pass through
 * the modes, and give write permission back before the temporary folder is deleted.
 */
#include "FakeClock.h"
#include "FileModes.h"
#include "MemoryDefaults.h"
#include "SqliteDefaults.h"
#include "TestMain.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

#include <csignal>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using Type = Defaults::Type;
using Storage = SqliteDefaults::Storage;

namespace {

// File modes bind while this lives, for root too: the capabilities that let root read and write past them are
// taken out of this thread's effective set (they stay permitted, so they come back at the end). Without such
// capabilities, nothing needs doing.
class ModesBind
{
public:
    ModesBind()
    {
        if (::syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        // Version 3 capability sets are 64 bits wide and come as two 32-bit halves, so the kernel
        // fills two elements. Both capabilities have numbers below 32 (1 and 2), so clearing mask
        // 6 in the first half is enough. The edit is made on a copy, because m_saved is what the
        // destructor puts back.
        __user_cap_data_struct lowered[2] = {m_saved[0], m_saved[1]};
        lowered[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
        m_active = ::syscall(SYS_capset, &m_header, lowered) == 0;
    }
    ~ModesBind()
    {
        if (m_active)
            ::syscall(SYS_capset, &m_header, m_saved);
    }
    // False when modes may still be overridden here; the test cannot show anything then.
    bool holds() const
    {
        // Modes bind either because the capabilities were lowered here or because the effective
        // set had neither of them to begin with. A test has to ask this before relying on a mode,
        // and skip when the answer is false.
        return m_active || (m_saved[0].effective & ((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH))) == 0;
    }

private:
    // Process id 0 in the header means the calling thread, so the change does not reach other
    // threads that already run.
    __user_cap_header_struct m_header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct m_saved[2]{};
    bool m_active = false;
};

// A failed QCOMPARE returns from this helper only: the test is marked as failed, but the caller
// goes on with its next statement.
void setMode(const QString &path, mode_t mode)
{
    QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

// Every line a SqliteDefaults reports.
struct Reports
{
    QStringList lines;
    // The returned callback captures this object by pointer, so a Reports has to outlive the
    // SqliteDefaults that was given its options. The tests ensure it by declaring the Reports
    // first.
    SqliteDefaults::Options options(const Clock *clock = nullptr)
    {
        return {[this](const QString &line) { lines.append(line); }, clock};
    }
    bool contain(const QString &part) const
    {
        return std::any_of(lines.cbegin(), lines.cend(), [&](const QString &line) { return line.contains(part); });
    }
};

// A settings database with one value in it, closed cleanly (no -wal or -shm left).
void writeOneValue(const QString &path)
{
    // The destructor at the end of this function is what closes the database, so the value is in
    // the main file and a test can copy, damage or restrict that file alone.
    SqliteDefaults defaults(path);
    QCOMPARE(defaults.storage(), Storage::ReadWrite);
    defaults.setText(QStringLiteral("homePage"), QStringLiteral("chat"));
}

// Writes "intention" from a child process that is killed right after, holding the database open: the write is
// only in the -wal, and the -wal and -shm stay. The wait status of the child.
int writeAndCrash(const QString &path)
{
    // A separate process is needed because a crash has to end the connection without any
    // destructor running, while the test itself lives on. The path is used unchanged in the child,
    // so both processes mean the same file.
    const pid_t child = ::fork();
    if (child == 0) {
        // Held by a raw pointer so that nothing closes it on the way out. SIGKILL cannot be
        // caught, so SQLite gets no chance to move the log into the main file or delete it.
        auto *defaults = new SqliteDefaults(path); // never closed
        defaults->setText(QStringLiteral("intention"), QStringLiteral("walk"));
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    // Gives -1 when the fork or the wait fails. Otherwise the raw status is returned, and the
    // caller can use WIFSIGNALED to tell a killed child from one that exited by itself.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return status;
}

} // namespace

class DefaultsTest : public QObject
{
    Q_OBJECT

private:
    // One folder serves the whole test object, so the tests that use database() work on the same
    // path one after another. Tests that change modes or leave damaged files behind make their own
    // temporary folder instead.
    QTemporaryDir m_dir;
    QString database() const { return m_dir.filePath(QStringLiteral("settings.sqlite")); }

    std::unique_ptr<Defaults> make(bool sqlite)
    {
        if (sqlite) {
            // The companions go together with the database: a log left from an earlier test does
            // not belong to the new file. Removing a file that is not there merely returns false,
            // so the first call works too. An earlier store on this path has to be closed before
            // this runs.
            QFile::remove(database());
            QFile::remove(database() + QStringLiteral("-wal"));
            QFile::remove(database() + QStringLiteral("-shm"));
            return std::make_unique<SqliteDefaults>(database());
        }
        return std::make_unique<MemoryDefaults>();
    }

private Q_SLOTS:
    void typedRoundTrip_data()
    {
        QTest::addColumn<bool>("sqlite");
        QTest::addColumn<Defaults::Value>("value");
        // The values are chosen to break lossy storage. The integer is -(2^53 + 1), which a double
        // cannot hold exactly; 0.1 + 0.2 needs 17 significant digits to come back the same; the
        // date carries 123 milliseconds. The byte array is given an explicit length of 12, which
        // keeps its leading zero byte and takes in the literal's terminating one.
        const QList<Defaults::Value> values = {
            {Type::Boolean, false},
            {Type::Integer, qint64(-9007199254740993LL)},
            {Type::Double, 0.1 + 0.2},
            {Type::Text, QStringLiteral("Grüße ✓")},
            {Type::Text, QString()},
            {Type::Data, QByteArray("\x00\x01{not json", 12)},
            {Type::Date, QDateTime::fromMSecsSinceEpoch(1700000000123, Qt::UTC)},
            {Type::TextList, QStringList{QStringLiteral("a"), QString(), QStringLiteral("c")}},
            {Type::Dictionary, QJsonObject{{QStringLiteral("n"), 2}, {QStringLiteral("t"), QStringLiteral("x")}}},
            {Type::Array, QJsonArray{1, QStringLiteral("two"), QJsonObject{}}},
        };
        // Ten values in two stores give 20 rows. The index at the end of the name keeps rows of
        // the same type apart, as Text occurs twice.
        for (bool sqlite : {false, true})
            for (const auto &value : values)
                QTest::addRow("%s %s %d", sqlite ? "sqlite" : "memory",
                              QMetaEnum::fromType<Type>().valueToKey(int(value.type)), int(values.indexOf(value)))
                    << sqlite << value;
    }

    void typedRoundTrip()
    {
        QFETCH(bool, sqlite);
        QFETCH(Defaults::Value, value);
        auto defaults = make(sqlite);
        defaults->set(QStringLiteral("key"), value);
        QCOMPARE(defaults->read(QStringLiteral("key")), value);
        if (sqlite) {
            // Closing first means the second comparison can only be met from the file, not from
            // anything the first object still holds in memory.
            defaults.reset();
            SqliteDefaults reopened(database());
            QCOMPARE(reopened.read(QStringLiteral("key")), value);
        }
    }

    void wrongTypeReadsAsAbsent()
    {
        MemoryDefaults defaults;
        defaults.setText(QStringLiteral("voiceOn"), QStringLiteral("yes"));
        QCOMPARE(defaults.boolean(QStringLiteral("voiceOn")), std::nullopt);
        // The failed boolean read above neither converted nor dropped the stored value: it is
        // still there for a reader that asks for the right type.
        QCOMPARE(defaults.text(QStringLiteral("voiceOn")), QStringLiteral("yes"));
        defaults.setData(QStringLiteral("blob"), "x");
        QCOMPARE(defaults.text(QStringLiteral("blob")), std::nullopt);
        defaults.setInteger(QStringLiteral("n"), 3);
        QCOMPARE(defaults.real(QStringLiteral("n")), 3.0); // a whole number is still a number
        QCOMPARE(defaults.boolean(QStringLiteral("n")), std::nullopt);
        defaults.setReal(QStringLiteral("r"), 2.5);
        // Widening goes one way. The integer 3 reads as 3.0, but 2.5 has no whole-number form and
        // reads as absent rather than being cut to 2.
        QCOMPARE(defaults.integer(QStringLiteral("r")), std::nullopt);
    }

    void absentIsNotEmpty()
    {
        MemoryDefaults defaults;
        QCOMPARE(defaults.text(QStringLiteral("k")), std::nullopt);
        defaults.setText(QStringLiteral("k"), QString());
        QCOMPARE(defaults.text(QStringLiteral("k")), QString());
        QVERIFY(defaults.contains(QStringLiteral("k")));
        defaults.remove(QStringLiteral("k"));
        QVERIFY(!defaults.contains(QStringLiteral("k")));
        // The untyped read shows absence as an invalid QVariant, where the typed ones use an empty
        // optional.
        QVERIFY(!defaults.value(QStringLiteral("k")).isValid());
    }

    void changeSignalsArePerKeyAndOnlyOnChange()
    {
        MemoryDefaults defaults;
        QSignalSpy spy(&defaults, &Defaults::changed);
        defaults.setBoolean(QStringLiteral("a"), true);
        defaults.setBoolean(QStringLiteral("a"), true); // same value: nothing to announce
        defaults.setInteger(QStringLiteral("a"), 1);    // same key, other type: a change
        defaults.remove(QStringLiteral("missing"));
        defaults.remove(QStringLiteral("a"));
        // The three signals come from the first set, the change from true to the integer 1, and
        // the removal of "a". The repeated set and the removal of a key that was never there add
        // none.
        QCOMPARE(spy.count(), 3);
        for (const auto &call : spy)
            QCOMPARE(call.at(0).toString(), QStringLiteral("a"));
    }

    void variantWritesPickTheType()
    {
        MemoryDefaults defaults;
        defaults.setValue(QStringLiteral("b"), true);
        defaults.setValue(QStringLiteral("i"), 4);
        defaults.setValue(QStringLiteral("s"), QStringLiteral("x"));
        defaults.setValue(QStringLiteral("m"), QVariantMap{{QStringLiteral("k"), 1}});
        QCOMPARE(defaults.boolean(QStringLiteral("b")), true);
        QCOMPARE(defaults.integer(QStringLiteral("i")), 4);
        QCOMPARE(defaults.text(QStringLiteral("s")), QStringLiteral("x"));
        QCOMPARE(defaults.dictionary(QStringLiteral("m"))->value(QStringLiteral("k")).toInt(), 1);
        // An invalid QVariant carries no type to store, so writing one removes the key, just as
        // remove() would.
        defaults.setValue(QStringLiteral("s"), QVariant());
        QVERIFY(!defaults.contains(QStringLiteral("s")));
    }

    void keysAreListedSorted()
    {
        auto defaults = make(true);
        // The keys go in against alphabetical order, so a list in insertion order would fail. The
        // removed key lies between the other two, and the second check after reopening shows that
        // order and removal hold for the file as well.
        defaults->setText(QStringLiteral("zeta"), QStringLiteral("1"));
        defaults->setText(QStringLiteral("alpha"), QStringLiteral("2"));
        defaults->setText(QStringLiteral("mid"), QStringLiteral("3"));
        defaults->remove(QStringLiteral("mid"));
        QCOMPARE(defaults->keys(), (QStringList{QStringLiteral("alpha"), QStringLiteral("zeta")}));
        defaults.reset();
        SqliteDefaults reopened(database());
        QCOMPARE(reopened.keys(), (QStringList{QStringLiteral("alpha"), QStringLiteral("zeta")}));
    }

    void aWriteIsOnDiskWhenItReturns()
    {
        // A second connection sees the value while the first is still open: nothing waits in a buffer.
        auto defaults = make(true);
        defaults->setText(QStringLiteral("homePage"), QStringLiteral("chat"));
        // Opened while the first store is still alive, so the value cannot have got there through
        // a flush on closing.
        SqliteDefaults other(database());
        QCOMPARE(other.text(QStringLiteral("homePage")), QStringLiteral("chat"));
    }

    void aWriteSurvivesACrashOfTheWriter()
    {
        QFile::remove(database());
        const int status = writeAndCrash(database());
        // WIFSIGNALED makes sure the child really was killed. A child that had ended normally
        // might have closed the database, and the test would then show nothing about crashes.
        QVERIFY(status != -1 && WIFSIGNALED(status));
        SqliteDefaults reopened(database());
        QCOMPARE(reopened.text(QStringLiteral("intention")), QStringLiteral("walk"));
    }

    void corruptRowsReadAsAbsent()
    {
        {
            auto defaults = make(true);
            defaults->setDictionary(QStringLiteral("good"), QJsonObject{{QStringLiteral("a"), 1}});
        }
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(database().toUtf8().constData(), &db), SQLITE_OK);
        // Plain SQL bypasses the typed setters and so can plant rows they would not write: a value
        // that is broken JSON, and a type number that has to read as absent. The store was closed
        // by the scope above, so this connection has the file to itself.
        QCOMPARE(sqlite3_exec(db,
                              "INSERT INTO defaults VALUES ('bad', 7, '{broken'); "
                              "INSERT INTO defaults VALUES ('odd', 99, 'x')",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(db);
        SqliteDefaults reopened(database());
        // Damage to single rows must not count as an unreadable database. The file stays in use
        // for reading and writing, the two bad rows read as absent, and the intact one is still
        // found.
        QCOMPARE(reopened.storage(), Storage::ReadWrite);
        QCOMPARE(reopened.dictionary(QStringLiteral("bad")), std::nullopt);
        QCOMPARE(reopened.read(QStringLiteral("odd")), std::nullopt);
        QVERIFY(reopened.dictionary(QStringLiteral("good")).has_value());
    }

    void unopenableDatabaseKeepsWorkingInMemory()
    {
        Reports reports;
        // Nobody can create folders in /proc, not even root, so making the settings folder fails
        // here without any change of modes.
        SqliteDefaults defaults(QStringLiteral("/proc/no-such-place/settings.sqlite"), reports.options());
        QCOMPARE(defaults.storage(), Storage::MemoryOnly);
        QVERIFY(!defaults.savesChanges());
        QVERIFY2(reports.contain(QStringLiteral("settings folder cannot be made")),
                 qPrintable(reports.lines.join(u'|')));
        defaults.setInteger(QStringLiteral("n"), 5);
        QCOMPARE(defaults.integer(QStringLiteral("n")), 5);
    }

    void unreadableDatabaseIsSetAsideAndStartedAfresh_data()
    {
        QTest::addColumn<QByteArray>("junk");
        QTest::addColumn<bool>("withCompanions");
        QTest::addColumn<bool>("readOnlyFile");
        // This comes to 1880 bytes, well past the 100 bytes of an SQLite header, so the file is
        // rejected for its content and not for being too short.
        const QByteArray text = QByteArray("these are not the settings you are looking for\n").repeated(40);
        QTest::newRow("text") << text << false << false;
        QTest::newRow("text with -wal and -shm") << text << true << false;
        QTest::newRow("text, read-only file") << text << false << true;
        // An empty junk value is the sign for the test to build a real database and damage it,
        // instead of writing the bytes given here.
        QTest::newRow("database with a broken first page") << QByteArray() << false << false;
        QTest::newRow("database with a broken first page after a crash") << QByteArray() << true << false;
    }

    void unreadableDatabaseIsSetAsideAndStartedAfresh()
    {
        QFETCH(QByteArray, junk);
        QFETCH(bool, withCompanions);
        QFETCH(bool, readOnlyFile);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.sqlite"));
        if (junk.isEmpty()) {
            // A real database whose schema page is overwritten after the header: readable as a file, not as a
            // database. After a crash, its last change is only in the -wal.
            writeOneValue(path);
            if (withCompanions)
                QVERIFY(writeAndCrash(path) != -1);
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // The SQLite header takes up the first 100 bytes and stays intact, so the file still
            // looks like a database. Bytes 100 to 499 are overwritten, and they begin with the
            // page header of the schema table, without which no table can be found.
            QVERIFY(file.seek(100));
            file.write(QByteArray(400, '\xff'));
            file.close();
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(junk);
        }
        // Only the plain text cases need made-up companions. For the real database they are the
        // ones the killed child left behind.
        if (withCompanions && !junk.isEmpty()) {
            for (const char *suffix : {"-wal", "-shm"}) {
                QFile companion(path + QLatin1String(suffix));
                QVERIFY(companion.open(QIODevice::WriteOnly));
                companion.write(QByteArray("stale ") + suffix);
            }
        }
        // A missing file gives an empty array, the same as an empty one. That lets the later
        // comparison of the -wal copies hold in the rows without companions too, where both sides
        // are empty.
        const auto contents = [](const QString &file) {
            QFile opened(file);
            return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
        };
        const QByteArray originalBytes = contents(path);
        const QByteArray walBytes = contents(path + QStringLiteral("-wal"));
        // Checks the setup itself: a -wal with content exists exactly in the rows that ask for
        // one. The bytes are taken before the store opens the path, as SQLite may change or delete
        // a log it finds.
        QCOMPARE(walBytes.isEmpty(), !withCompanions);
        ModesBind modes;
        if (readOnlyFile) {
            if (!modes.holds())
                QSKIP("file modes cannot be made to bind for this user");
            // Only the file loses its write permission. Renaming is governed by the mode of the
            // folder, which stays writable, so this row expects the same outcome as the others.
            setMode(path, 0400);
        }

        // A fixed time makes the name of the copy predictable: 09:26:53 UTC ends up as T092653Z in
        // the suffix expected below.
        FakeClock clock(QDateTime(QDate(2025, 3, 14), QTime(9, 26, 53), Qt::UTC));
        Reports reports;
        {
            SqliteDefaults defaults(path, reports.options(&clock));
            QCOMPARE(defaults.storage(), Storage::ReadWrite);
            QVERIFY(defaults.keys().isEmpty());
            defaults.setText(QStringLiteral("homePage"), QStringLiteral("today"));
        }
        const QString aside = path + QStringLiteral(".unreadable.20250314T092653Z");
        QVERIFY2(reports.contain(QStringLiteral("settings database unreadable, set aside as "
                                                "settings.sqlite.unreadable.20250314T092653Z")),
                 qPrintable(reports.lines.join(u'|')));
        QCOMPARE(contents(aside), originalBytes);
        // The -wal goes with it as it was (the -shm is only an index of it).
        QCOMPARE(contents(aside + QStringLiteral("-wal")), walBytes);
        // The new database is a real one: what was written is there at the next start.
        SqliteDefaults reopened(path);
        QCOMPARE(reopened.storage(), Storage::ReadWrite);
        QCOMPARE(reopened.text(QStringLiteral("homePage")), QStringLiteral("today"));
        // The copy is known at later starts, with whatever companions went with it, so that erasing local data
        // reaches it.
        const QStringList copies = reopened.setAsideCopies();
        // The main copy has to come first. value(0) gives an empty string for an empty list, so a
        // missing copy fails the comparison instead of stopping the program.
        QCOMPARE(copies.value(0), aside);
        // The -shm is allowed but not demanded, as it can be rebuilt from the log. The -wal is
        // required whenever there was one, because it may hold the last changes.
        for (const QString &copy : copies)
            QVERIFY2(copy == aside || copy == aside + QStringLiteral("-wal") || copy == aside + QStringLiteral("-shm"),
                     qPrintable(copy));
        if (withCompanions)
            QVERIFY(copies.contains(aside + QStringLiteral("-wal")));
    }

    void unreadableDatabaseInAReadOnlyFolderStaysWhereItIs()
    {
        ModesBind modes;
        if (!modes.holds())
            QSKIP("file modes cannot be made to bind for this user");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/settings.sqlite");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("not a database, not at all ").repeated(20));
        file.close();
        // Without write permission on the folder the file can be neither renamed nor replaced by a
        // new one, though it can still be read. That leaves memory as the only place for settings.
        setMode(folder, 0500);

        Reports reports;
        {
            SqliteDefaults defaults(path, reports.options());
            QCOMPARE(defaults.storage(), Storage::MemoryOnly);
            defaults.setBoolean(QStringLiteral("voiceOn"), true);
            QCOMPARE(defaults.boolean(QStringLiteral("voiceOn")), true);
        }
        // modes is declared before dir and so is destroyed after it. The temporary folder is
        // therefore deleted while the modes still bind, even for root, and that needs write
        // permission here again.
        setMode(folder, 0700);
        QVERIFY2(reports.contain(QStringLiteral("settings database unreadable and cannot be set aside")),
                 qPrintable(reports.lines.join(u'|')));
        // The listing must show the original file alone: no copy, no half-made new database and no
        // companions.
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("settings.sqlite")});
    }

    void unwritableDatabaseIsReadAndKept_data()
    {
        QTest::addColumn<bool>("fileReadOnly");
        QTest::addColumn<bool>("folderReadOnly");
        QTest::addColumn<bool>("crashed"); // the last value is in the -wal only
        QTest::newRow("read-only file") << true << false << false;
        QTest::newRow("read-only folder") << false << true << false;
        QTest::newRow("read-only file and folder") << true << true << false;
        QTest::newRow("read-only files and folder after a crash") << true << true << true;
    }

    void unwritableDatabaseIsReadAndKept()
    {
        QFETCH(bool, fileReadOnly);
        QFETCH(bool, folderReadOnly);
        QFETCH(bool, crashed);
        ModesBind modes;
        if (!modes.holds())
            QSKIP("file modes cannot be made to bind for this user");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        const QString path = folder + QStringLiteral("/settings.sqlite");
        // The folder does not exist yet; opening the store creates it along with the database.
        writeOneValue(path);
        if (crashed) {
            QVERIFY(writeAndCrash(path) != -1);
            QVERIFY(QFile::exists(path + QStringLiteral("-wal")));
        }
        if (fileReadOnly) {
            // After a clean close there is no -wal or -shm, and setMode would fail the test on a
            // missing file, so each one is checked for first.
            for (const QString &file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
                if (QFile::exists(file))
                    setMode(file, 0400);
        }
        // A writable file in such a folder still counts as read-only, because SQLite has to create
        // the -wal and -shm next to the database in order to write.
        if (folderReadOnly)
            setMode(folder, 0500);

        Reports reports;
        {
            SqliteDefaults defaults(path, reports.options());
            QSignalSpy failures(&defaults, &SqliteDefaults::writeFailed);
            QCOMPARE(defaults.storage(), Storage::ReadOnly);
            QVERIFY(!defaults.savesChanges());
            QCOMPARE(defaults.text(QStringLiteral("homePage")), QStringLiteral("chat"));
            if (crashed)
                QCOMPARE(defaults.text(QStringLiteral("intention")), QStringLiteral("walk"));
            // Changes hold for this run without a failure per write.
            defaults.setText(QStringLiteral("homePage"), QStringLiteral("today"));
            defaults.remove(QStringLiteral("intention"));
            QCOMPARE(defaults.text(QStringLiteral("homePage")), QStringLiteral("today"));
            QCOMPARE(failures.count(), 0);
        }
        // Two changes were made above, yet there is one line in total: the state is reported on
        // opening and not again for each write.
        QCOMPARE(reports.lines.size(), 1);
        QVERIFY2(
            reports.lines.first().startsWith(QStringLiteral("settings database read-only, changes stay in memory")),
            qPrintable(reports.lines.first()));
        setMode(folder, 0700);
        for (const QString &file : {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")})
            if (QFile::exists(file))
                setMode(file, 0600);
        // The modes are back, so the file opens normally. It must still say "chat": the "today"
        // written above was held in memory and never reached the disk.
        SqliteDefaults reopened(path);
        QCOMPARE(reopened.storage(), Storage::ReadWrite);
        QCOMPARE(reopened.text(QStringLiteral("homePage")), QStringLiteral("chat"));
    }

    void unwritableFolderWithoutDatabaseRunsInMemory()
    {
        ModesBind modes;
        if (!modes.holds())
            QSKIP("file modes cannot be made to bind for this user");
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        QVERIFY(QDir().mkpath(folder));
        setMode(folder, 0500);
        Reports reports;
        {
            SqliteDefaults defaults(folder + QStringLiteral("/settings.sqlite"), reports.options());
            QCOMPARE(defaults.storage(), Storage::MemoryOnly);
            defaults.setInteger(QStringLiteral("n"), 5);
            QCOMPARE(defaults.integer(QStringLiteral("n")), 5);
        }
        setMode(folder, 0700);
        QVERIFY2(reports.contain(QStringLiteral("settings database cannot be created: ")),
                 qPrintable(reports.lines.join(u'|')));
        // The failed attempt must leave nothing behind, not even an empty database file that a
        // later start would find.
        QVERIFY(QDir(folder).isEmpty());
    }

    void failedWriteIsReportedAndAnnounced_data()
    {
        QTest::addColumn<bool>("removing");
        QTest::newRow("set") << false;
        QTest::newRow("remove") << true;
    }

    void failedWriteIsReportedAndAnnounced()
    {
        QFETCH(bool, removing);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("settings.sqlite"));
        writeOneValue(path);
        Reports reports;
        SqliteDefaults defaults(path, reports.options());
        QCOMPARE(defaults.storage(), Storage::ReadWrite);
        // Opening a healthy database reports nothing, so any line found later comes from the
        // refused write.
        QVERIFY(reports.lines.isEmpty());
        QSignalSpy failures(&defaults, &SqliteDefaults::writeFailed);

        // Another connection makes the table refuse every change, as a full disk or a lost file would.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        // The triggers become part of the database, so they also bind the store that is already
        // open. RAISE(ABORT) makes the statement fail with the given text, which is why "refused"
        // stands at the end of the expected report line.
        QCOMPARE(
            sqlite3_exec(db,
                         "CREATE TRIGGER no_insert BEFORE INSERT ON defaults BEGIN SELECT RAISE(ABORT, 'refused'); "
                         "END; CREATE TRIGGER no_delete BEFORE DELETE ON defaults BEGIN SELECT RAISE(ABORT, "
                         "'refused'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
        sqlite3_close(db);

        if (removing)
            defaults.remove(QStringLiteral("homePage"));
        else
            defaults.setText(QStringLiteral("homePage"), QStringLiteral("today"));
        // One failed change gives one signal, whose first argument is the key, and one report
        // line. Comparing the whole list also rules out a second line for a retry.
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().toString(), QStringLiteral("homePage"));
        QCOMPARE(reports.lines, QStringList{QStringLiteral("settings write failed key=homePage: refused")});
        // The change holds in memory for this run.
        QCOMPARE(defaults.text(QStringLiteral("homePage")),
                 removing ? std::nullopt : std::optional<QString>(QStringLiteral("today")));
    }

    void filesArePrivate_data()
    {
        QTest::addColumn<int>("mask");
        QTest::newRow("umask 022") << 022;
        QTest::newRow("umask 000") << 0;
        QTest::newRow("umask 077") << 077;
    }

    void filesArePrivate()
    {
        QFETCH(int, mask);
        QTemporaryDir dir;
        const QString data = dir.filePath(QStringLiteral("share/Vellmora Quibra"));
        const QString path = data + QStringLiteral("/settings.sqlite");
        // The umask belongs to the whole process, so it is put back right after the write and
        // before the first comparison. A failing QCOMPARE returns at once and would otherwise
        // leave the mask set for later tests.
        const mode_t before = ::umask(mode_t(mask));
        SqliteDefaults defaults(path);
        defaults.setText(QStringLiteral("accountEmail"), QStringLiteral("someone@example.org"));
        ::umask(before);
        QCOMPARE(defaults.storage(), Storage::ReadWrite);
        // Neither folder level existed, and both must come out private. With umask 000 or 022
        // default modes would let others read, so the result must not depend on the mask.
        QCOMPARE(modeOf(dir.filePath(QStringLiteral("share"))), mode_t(0700));
        QCOMPARE(modeOf(data), mode_t(0700));
        // While it is open, the write-ahead log and its index are there too.
        QCOMPARE(modeOf(path), mode_t(0600));
        QCOMPARE(modeOf(path + QStringLiteral("-wal")), mode_t(0600));
        QCOMPARE(modeOf(path + QStringLiteral("-shm")), mode_t(0600));
    }

    void existingModesAreNarrowed_data()
    {
        QTest::addColumn<int>("folderMode");
        QTest::addColumn<int>("fileMode");
        QTest::addColumn<int>("expectedFolder");
        QTest::addColumn<int>("expectedFile");
        // The expected modes are the old ones masked with 0700 for the folder and 0600 for the
        // files: 0755 becomes 0700, 0644 becomes 0600, and in the last row 0555 becomes 0500 and
        // 0444 becomes 0400.
        QTest::newRow("open to all") << 0755 << 0644 << 0700 << 0600;
        QTest::newRow("group writable") << 0775 << 0664 << 0700 << 0600;
        QTest::newRow("private already") << 0700 << 0600 << 0700 << 0600;
        // Narrowing takes bits away and never gives write access that was not there.
        QTest::newRow("read-only") << 0555 << 0444 << 0500 << 0400;
    }

    void existingModesAreNarrowed()
    {
        QFETCH(int, folderMode);
        QFETCH(int, fileMode);
        QFETCH(int, expectedFolder);
        QFETCH(int, expectedFile);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("data"));
        const QString path = folder + QStringLiteral("/settings.sqlite");
        writeOneValue(path);
        // Another connection keeps the -wal and -shm there, as they are after a crash.
        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
        // sqlite3_open alone does not read the file yet; the first statement does, and that brings
        // the -wal and -shm into being. They stay as long as this connection is open, so setMode
        // finds all three files.
        QCOMPARE(sqlite3_exec(db, "SELECT * FROM defaults", nullptr, nullptr, nullptr), SQLITE_OK);
        const QStringList files = {path, path + QStringLiteral("-wal"), path + QStringLiteral("-shm")};
        for (const QString &file : files)
            setMode(file, mode_t(fileMode));
        setMode(folder, mode_t(folderMode));

        {
            SqliteDefaults defaults(path);
            // Checked while the store is open, as opening is what narrows the modes. Only mode
            // bits are compared, so no ModesBind is needed and the test works for root too.
            QCOMPARE(modeOf(folder), mode_t(expectedFolder));
            for (const QString &file : files)
                QCOMPARE(modeOf(file), mode_t(expectedFile));
        }
        sqlite3_close(db);
        // In the read-only row the folder is at 0500 by now, and its files could not be deleted
        // with the temporary folder.
        setMode(folder, 0700);
    }
};

VQ_TEST_GUILESS_MAIN(DefaultsTest)
#include "tst_defaults.moc"
