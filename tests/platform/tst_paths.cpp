#include "FileModes.h"
#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class PathsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        if (!dataHome.isNull())
            environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
        if (!stateHome.isNull())
            environment.insert(QStringLiteral("XDG_STATE_HOME"), stateHome);
        const Paths paths = Paths::fromEnvironment(environment);
        QCOMPARE(paths.appData(), expectedData);
        QCOMPARE(paths.logFile(), expectedLog);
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
        QVERIFY(!(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther)));
    }

    void privateFolderIsMadeOrNarrowed_data()
    {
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
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode_t(existing)), 0);
        }
        const mode_t before = ::umask(022);
        const bool made = Paths::makePrivateFolder(folder);
        ::umask(before);
        QVERIFY(made);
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
        QVERIFY(!Paths::makePrivateFolder(file.fileName()));
        QVERIFY(!Paths::makePrivateFolder(file.fileName() + QStringLiteral("/Vellmora Quibra")));
    }
};

QTEST_GUILESS_MAIN(PathsTest)
#include "tst_paths.moc"
