/*
 * Runs the updater's shell script for real and checks what is left on disk. Each install folder
 * holds a program that is itself a shell script writing a marker, "old" or "new", to a file, so
 * the installed and the relaunched copy can be told apart. A second shell plays the running app:
 * the swap may begin only once that process ends, and a failed swap has to bring the old copy
 * back.
 */
#include "TestMain.h"
#include "Updates.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The swap script itself, run by /bin/sh on a temporary install folder.
class TestSwapScript : public QObject
{
    Q_OBJECT

private:
    static void makeInstall(const QString &folder, const QByteArray &marker, const QString &relaunched)
    {
        QVERIFY(QDir().mkpath(folder + u"/bin"_s));
        QFile program(folder + u"/bin/vellmora-quibra"_s);
        QVERIFY(program.open(QIODevice::WriteOnly));
        // The marker is in the program's text, which shows which copy is installed, and is written
        // out when it runs, which shows which copy was started.
        program.write("#!/bin/sh\necho " + marker + " > '" + relaunched.toUtf8() + "'\n");
        program.close();
        program.setPermissions(program.permissions() | QFile::ExeOwner);
    }

    // A missing file reads as empty, so a caller can poll before it exists; trimming drops the
    // newline that echo adds.
    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }

private Q_SLOTS:
    void swap_data()
    {
        QTest::addColumn<bool>("newThere");
        QTest::addColumn<bool>("reopen");
        QTest::addColumn<QByteArray>("installed");
        QTest::newRow("moves the new copy in and relaunches") << true << true << QByteArray("new");
        QTest::newRow("moves without relaunching") << true << false << QByteArray("new");
        // No new copy is made, so the move into place has no source; the old copy comes back and
        // is still relaunched.
        QTest::newRow("restores the old one when the second move fails") << false << true << QByteArray("old");
    }

    void swap()
    {
        QFETCH(bool, newThere);
        QFETCH(bool, reopen);
        QFETCH(QByteArray, installed);
        QTemporaryDir root;
        const QString old = root.path() + u"/opt/ostrelle-os"_s;
        // The folder name has a space, so an unquoted path in the script would break.
        const QString staged = root.path() + u"/data/Updates/Ostrelle OS"_s;
        const QString relaunched = root.path() + u"/relaunched"_s;
        makeInstall(old, "old", relaunched);
        if (newThere)
            makeInstall(staged, "new", relaunched);

        // The app's stand-in: the script waits for it to end before it touches anything.
        QProcess app;
        // read blocks until its input closes, so closeWriteChannel() decides when this process
        // ends.
        app.start(u"/bin/sh"_s, {u"-c"_s, u"read line"_s});
        QVERIFY(app.waitForStarted());
        QProcess script;
        // After -c and the script text, sh takes the next argument as $0 and the rest as $1
        // onwards: process id, install folder, staged copy, relaunch flag.
        script.start(u"/bin/sh"_s, {u"-c"_s, Updates::swapScript(), u"swap"_s, QString::number(app.processId()), old,
                                    staged, reopen ? u"1"_s : u"0"_s});
        QVERIFY(script.waitForStarted());
        QCOMPARE(script.state(), QProcess::Running);
        QCOMPARE(contents(old + u"/bin/vellmora-quibra"_s).contains("echo old"), true);
        app.closeWriteChannel();
        QVERIFY(app.waitForFinished());
        QVERIFY(script.waitForFinished(10000));
        QCOMPARE(script.exitCode(), 0);

        QVERIFY(contents(old + u"/bin/vellmora-quibra"_s).contains("echo " + installed));
        QVERIFY(!QFileInfo::exists(staged));
        const QStringList leftovers = QDir(root.path() + u"/opt"_s).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Nothing but the install folder may remain, so an old copy that was set aside has to be
        // gone too.
        QCOMPARE(leftovers, QStringList{u"ostrelle-os"_s});
        // The relaunched program can outlive the script, so its marker is waited for.
        if (reopen)
            QTRY_COMPARE(contents(relaunched), installed);
        else
            QVERIFY(!QFileInfo::exists(relaunched));
    }
};

VQ_TEST_GUILESS_MAIN(TestSwapScript)
#include "tst_swapscript.moc"
