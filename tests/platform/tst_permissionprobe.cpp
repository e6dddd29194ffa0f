/*
 * Checks that speech counts as authorized once a complete speech model is on the disk, by filling
 * an empty temporary folder step by step and asking again after each step.
 */
#include "LinuxPermissionProbe.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Status = PermissionProbe::Status;

namespace {

// The file is closed when it goes out of scope, so the text is on the disk before the probe looks.
void writeFile(const QString &path, const QString &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
}

} // namespace

// The permission read-out the account hooks mirror into the model, on this platform.
class PermissionProbeTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void speechModelCheck()
    {
        QTemporaryDir dir;
        QVERIFY(!LinuxPermissionProbe::speechModelInstalled(dir.path()));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("en-us")));
        writeFile(dir.filePath(QStringLiteral("en-us.lm.bin")), QStringLiteral("lm"));
        // The acoustic folder and the language model alone are not enough; the answer changes only
        // when the dictionary is added.
        QVERIFY(!LinuxPermissionProbe::speechModelInstalled(dir.path()));
        writeFile(dir.filePath(QStringLiteral("cmudict-en-us.dict")), QStringLiteral("dict"));
        QVERIFY(LinuxPermissionProbe::speechModelInstalled(dir.path()));
        LinuxPermissionProbe probe(dir.path());
        QCOMPARE(probe.speech(), Status::Authorized);
    }
};

VQ_TEST_GUILESS_MAIN(PermissionProbeTest)
#include "tst_permissionprobe.moc"
