/*
 * Checks where the program keeps its data, log, autostart entry, temporary files and sockets, and
 * who may enter those folders. The location tests build a Paths from a made-up environment, so the
 * real variables of whoever runs them play no part. The folder tests put something in place under
 * a QTemporaryDir, call the function and read the mode back from the disk. Where new folders may
 * be made and their mode matters, the umask is fixed for the call and restored before the first
 * check that could end the test.
 */
#include "FileModes.h"
#include "Paths.h"
#include "TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

using namespace Qt::StringLiterals;

class PathsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A null QString means that the variable is not set at all. In the "set" row the state folder
    // ends in a slash, which must not be doubled: "/x/state/" gives
    // "/x/state/VellmoraQuibra/VellmoraQuibra.log". Relative values count as unset and give the
    // same paths as the "defaults" row.
    void followsXdgVariables_data()
    {
        QTest::addColumn<QString>("dataHome");
        QTest::addColumn<QString>("stateHome");
        QTest::addColumn<QString>("expectedData");
        QTest::addColumn<QString>("expectedLog");
        QTest::newRow("defaults") << QString() << QString() << QStringLiteral("/home/u/.local/share/Vellmora Quibra")
                                  << QStringLiteral("/home/u/.local/state/VellmoraQuibra/VellmoraQuibra.log");
        QTest::newRow("set") << QStringLiteral("/x/data") << QStringLiteral("/x/state/")
                             << QStringLiteral("/x/data/Vellmora Quibra")
                             << QStringLiteral("/x/state/VellmoraQuibra/VellmoraQuibra.log");
        QTest::newRow("relative ignored") << QStringLiteral("rel/data") << QStringLiteral("rel")
                                          << QStringLiteral("/home/u/.local/share/Vellmora Quibra")
                                          << QStringLiteral("/home/u/.local/state/VellmoraQuibra/VellmoraQuibra.log");
    }

    void followsXdgVariables()
    {
        QFETCH(QString, dataHome);
        QFETCH(QString, stateHome);
        QFETCH(QString, expectedData);
        QFETCH(QString, expectedLog);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/u"));
        // isNull, not isEmpty: a null column leaves the variable out, while an empty but non-null
        // text would be inserted as an empty variable, which is a different case.
        if (!dataHome.isNull())
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        if (!stateHome.isNull())
            environment.insert(QStringLiteral("XDG_STATE_HOME"), stateHome);
        const Paths paths = Paths::fromEnvironment(environment);
        QCOMPARE(paths.appData(), expectedData);
        QCOMPARE(paths.logFile(), expectedLog);
        // XDG_CONFIG_HOME is not set in any row, so the folder is the default below HOME each
        // time.
        QCOMPARE(paths.autostartDir(), QStringLiteral("/home/u/.config/autostart"));
    }

    void privateTempIsOwnerOnly()
    {
        QTemporaryDir dir;
        const Paths paths = Paths::under(dir.path());
        const QString temp = paths.privateTemp();
        QVERIFY(!temp.isEmpty());
        QVERIFY(temp.startsWith(dir.path()));
        const auto permissions = QFileInfo(temp).permissions();
        // The three bits are joined into one mask, so a single one of them left set on the folder
        // fails the check.
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
    }

    void privateFolderIsMadeOrNarrowed_data()
    {
        // The modes are octal, as chmod takes them. An existing folder keeps only the owner's part
        // of its mode: 0770 & 0700 is 0700 and 0555 & 0700 is 0500. The sticky bit in 01777 marks
        // the shared folder that is exempt.
        QTest::addColumn<int>("existing"); // -1: not there yet
        QTest::addColumn<int>("expected");
        QTest::newRow("missing") << -1 << 0700;
        QTest::newRow("open to all") << 0755 << 0700;
        QTest::newRow("group writable") << 0770 << 0700;
        QTest::newRow("private already") << 0700 << 0700;
        // Bits are only taken away: a read-only folder stays read-only.
        QTest::newRow("read-only") << 0555 << 0500;
        // A shared folder, such as /tmp, is never narrowed.
        QTest::newRow("shared") << 01777 << 01777;
    }

    void privateFolderIsMadeOrNarrowed()
    {
        QFETCH(int, existing);
        QFETCH(int, expected);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("share/Vellmora Quibra"));
        if (existing >= 0) {
            QVERIFY(QDir().mkpath(folder));
            // Set with chmod because the mode mkpath leaves depends on the umask, while the row
            // needs exactly the mode it names.
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(existing)), 0);
        }
        // With this umask a folder made in the ordinary way would end up as 0755, so the expected
        // 0700 has to come from makePrivateFolder itself. The old mask is put back before QVERIFY,
        // which returns on failure and would otherwise leave the changed mask to the tests that
        // follow.
        const mode_t before = ::umask(022);
        const bool made = Paths::makePrivateFolder(folder);
        ::umask(before);
        QVERIFY(made);
        // The mode is read from the disk, since a true result alone does not show that the folder
        // was narrowed.
        QCOMPARE(modeOf(folder), mode_t(expected));
        if (existing < 0) // every folder made on the way is private too
            QCOMPARE(modeOf(dir.filePath(QStringLiteral("share"))), mode_t(0700));
        ::chmod(QFile::encodeName(folder).constData(), 0700);
    }

    void linkedFolderIsLeftAlone()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("elsewhere"));
        QVERIFY(QDir().mkpath(target));
        QCOMPARE(::chmod(QFile::encodeName(target).constData(), 0755), 0);
        const QString link = dir.filePath(QStringLiteral("Vellmora Quibra"));
        // chmod follows links, so narrowing the link would change the folder it points to. The
        // target starts as 0755, which would become 0700 if either call went through the link.
        // makePrivateFolder still answers true here, as a folder can be reached at that path.
        QVERIFY(QFile::link(target, link));
        QVERIFY(Paths::makePrivateFolder(link));
        Paths::narrowToOwner(link);
        QCOMPARE(modeOf(target), mode_t(0755));
    }

    void fileInTheWayIsNoFolder()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("data")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Two ways for a file to block the path: it stands where the folder should be, or it
        // stands in place of the parent, so nothing can be made below it. Both must be reported as
        // false.
        QVERIFY(!Paths::makePrivateFolder(file.fileName()));
        QVERIFY(!Paths::makePrivateFolder(file.fileName() + QStringLiteral("/Vellmora Quibra")));
    }

    // Sockets go to the runtime folder; without one, to a folder of the user's own in the temporary folder,
    // which is made private when it is first needed.
    void socketFolder_data()
    {
        // A null runtime leaves XDG_RUNTIME_DIR unset. The relative "run" is treated the same way,
        // so both rows expect the folder in the temporary folder.
        QTest::addColumn<QString>("runtime");
        QTest::addColumn<bool>("inTemp");
        QTest::newRow("runtime folder") << QStringLiteral("/run/user/1000") << false;
        QTest::newRow("no runtime folder") << QString() << true;
        QTest::newRow("relative runtime folder ignored") << QStringLiteral("run") << true;
    }
    void socketFolder()
    {
        QFETCH(QString, runtime);
        QFETCH(bool, inTemp);
        QTemporaryDir temp;
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("HOME"), QStringLiteral("/home/u"));
        // The temporary folder is passed in through TMPDIR, so the fallback folder is made inside
        // this test's own QTemporaryDir and is removed with it.
        environment.insert(QStringLiteral("TMPDIR"), temp.path());
        if (!runtime.isNull())
            environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        const Paths paths = Paths::fromEnvironment(environment);
        // The name ends in the effective user id, such as "vellmora-quibra-1000", so two users
        // sharing one temporary folder do not get the same path.
        const QString own = temp.path() + QStringLiteral("/vellmora-quibra-") + QString::number(::geteuid());
        QCOMPARE(paths.socketDir(), inTemp ? own : runtime);
        // socketDir gives the path and prepareSocketDir makes the folder where one is needed, so
        // the checks on the disk come after this call. An empty optional means that there was no
        // problem.
        QCOMPARE(paths.prepareSocketDir(), std::nullopt);
        QCOMPARE(QFileInfo::exists(own), inTemp); // the runtime folder is the session's: never made here
        if (inTemp)
            QCOMPARE(modeOf(own), mode_t(0700));
    }

    // A folder someone else put in place first is refused, and left as it is.
    void ownFolderProblems_data()
    {
        // An empty problem means that the folder is accepted. The "open to other users" rows each
        // have some bit of 077 set: 0755 leaves 055, 0730 leaves 030 and 01777 leaves 077. For the
        // missing folder the mode is not used, as there is nothing to set it on.
        QTest::addColumn<QString>("kind"); // what is in place before: "", "folder", "link" or "file"
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner");
        QTest::addColumn<QString>("problem");
        QTest::newRow("missing: made") << QString() << 0 << false << QString();
        QTest::newRow("ours and private") << u"folder"_s << 0700 << false << QString();
        QTest::newRow("open to others") << u"folder"_s << 0755 << false << u"is open to other users"_s;
        QTest::newRow("writable by the group") << u"folder"_s << 0730 << false << u"is open to other users"_s;
        QTest::newRow("shared like /tmp") << u"folder"_s << 01777 << false << u"is open to other users"_s;
        QTest::newRow("another user's") << u"folder"_s << 0700 << true << u"belongs to another user"_s;
        QTest::newRow("a link to a private folder") << u"link"_s << 0700 << false << u"is a link"_s;
        QTest::newRow("a file") << u"file"_s << 0600 << false << u"is not a folder"_s;
    }
    void ownFolderProblems()
    {
        QFETCH(QString, kind);
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("vellmora-quibra-1000"));
        // The system calls below take bytes, so the path is encoded once in the form Qt itself
        // uses for file names.
        const QByteArray name = QFile::encodeName(folder);
        if (kind == u"folder"_s)
            QCOMPARE(::mkdir(name.constData(), 0700), 0);
        if (kind == u"link"_s) {
            QVERIFY(QDir().mkpath(dir.filePath(QStringLiteral("elsewhere"))));
            QVERIFY(QFile::link(dir.filePath(QStringLiteral("elsewhere")), folder));
        }
        if (kind == u"file"_s) {
            QFile file(folder);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // chmod gives the exact mode of the row, whatever the umask took away when the entry was
        // made. A link is left out because chmod would change its target instead.
        if (kind == u"folder"_s || kind == u"file"_s)
            QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        // Another user's folder: really so where the test may give it away, else asked for as another user.
        uid_t user = ::geteuid();
        // Root can really give the folder away. Any other user cannot, so the question is turned
        // round: a folder owned by 1000 is checked on behalf of user 1001, and the owner differs
        // just the same.
        if (otherOwner && user == 0)
            QCOMPARE(::chown(name.constData(), 65534, 65534), 0);
        else if (otherOwner)
            user += 1;

        // Fixed for the row where ownFolderProblem makes the folder, so that its 0700 does not
        // come from a strict umask of the person running the test.
        const mode_t before = ::umask(022);
        const std::optional<QString> found = Paths::ownFolderProblem(folder, user);
        ::umask(before);
        QCOMPARE(found.value_or(QString()), problem);
        // A folder made by the call must be private. One that was there before must keep its mode,
        // even when refused: 0755 stays 0755 here, whereas makePrivateFolder would narrow it to
        // 0700.
        if (kind.isEmpty())
            QCOMPARE(modeOf(folder), mode_t(0700));
        else if (kind != u"link"_s)
            QCOMPARE(modeOf(folder), mode_t(mode));
        ::chmod(name.constData(), 0700);
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header; without it the class has no meta-object and the tests do not link.
VQ_TEST_GUILESS_MAIN(PathsTest)
#include "tst_paths.moc"
