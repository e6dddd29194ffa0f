#include "Paths.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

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
};

QTEST_GUILESS_MAIN(PathsTest)
#include "tst_paths.moc"
