/*
 * Checks where HostManifests::install writes native-messaging manifests and what they hold, inside
 * a temporary home where an existing settings folder is what makes a browser count as found. Each
 * test makes those folders first and then calls install, which returns the paths it wrote. The
 * tests compare or count that list and read the files back through it. The host program is only a
 * path to be recorded, so no test creates a file there.
 */
#include "HostManifests.h"
#include "TempHome.h"
#include "TestMain.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString hostPath = u"/opt/ostrelle/bin/vellmora-quibra-browser-host"_s;

// A file that cannot be opened, or that holds no JSON object, gives an empty object. The caller's
// comparison of a value then fails instead of the read itself.
QJsonObject readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

class TestHostManifests : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each browser the user has gets its manifest in its own folder; browsers the user lacks get none.
    void manifestsGoToTheBrowsersFound_data()
    {
        QTest::addColumn<QStringList>("settingsFolders"); // below the temporary home
        QTest::addColumn<QStringList>("manifests");

        const QString file = u"/app.torvanel.vellmora_quibra.json"_s;
        QTest::newRow("no browsers") << QStringList() << QStringList();
        QTest::newRow("Chromium") << QStringList{u".config/chromium"_s}
                                  << QStringList{u".config/chromium/NativeMessagingHosts"_s + file};
        QTest::newRow("Google Chrome and Firefox")
            << QStringList{u".config/google-chrome"_s, u".mozilla"_s}
            << QStringList{u".config/google-chrome/NativeMessagingHosts"_s + file,
                           u".mozilla/native-messaging-hosts"_s + file};
        QTest::newRow("Brave and Vivaldi")
            << QStringList{u".config/BraveSoftware/Brave-Browser"_s, u".config/vivaldi"_s}
            << QStringList{u".config/BraveSoftware/Brave-Browser/NativeMessagingHosts"_s + file,
                           u".config/vivaldi/NativeMessagingHosts"_s + file};
        // Brave's settings lie one level deeper, in BraveSoftware/Brave-Browser, so this row
        // expects an empty list.
        QTest::newRow("Brave's parent folder alone is no Brave")
            << QStringList{u".config/BraveSoftware"_s} << QStringList();
    }

    void manifestsGoToTheBrowsersFound()
    {
        QFETCH(QStringList, settingsFolders);
        QFETCH(QStringList, manifests);
        TempHome home;
        for (const QString &folder : settingsFolders)
            QVERIFY(QDir(home.root()).mkpath(folder));

        // The rows hold paths below the home, whose root is known only once TempHome exists, so
        // the full paths are put together here.
        QStringList expected;
        for (const QString &manifest : manifests)
            expected.append(home.root() + u'/' + manifest);
        QStringList written = HostManifests::install(home.paths(), hostPath);
        // Both lists are sorted because the order in which install reports browsers does not
        // matter. Comparing whole lists also catches a manifest too many.
        written.sort();
        expected.sort();
        QCOMPARE(written, expected);

        for (const QString &path : written) {
            const QJsonObject manifest = readJson(path);
            QCOMPARE(manifest.value(u"name"_s).toString(), u"app.torvanel.vellmora_quibra"_s);
            QCOMPARE(manifest.value(u"path"_s).toString(), hostPath);
            QCOMPARE(manifest.value(u"type"_s).toString(), u"stdio"_s);
            // Firefox lists bare extension ids, while the Chromium family lists origins with a
            // closing slash. Each kind must also lack the other's key.
            if (path.contains(u".mozilla"_s)) {
                QCOMPARE(manifest.value(u"allowed_extensions"_s).toArray(),
                         QJsonArray{QStringLiteral(VQ_EXTENSION_FIREFOX_ID)});
                QVERIFY(!manifest.contains(u"allowed_origins"_s));
            } else {
                QCOMPARE(manifest.value(u"allowed_origins"_s).toArray(),
                         QJsonArray{u"chrome-extension://%1/"_s.arg(QStringLiteral(VQ_EXTENSION_CHROMIUM_ID))});
                QVERIFY(!manifest.contains(u"allowed_extensions"_s));
            }
        }
    }

    // A manifest already right is left alone; one naming another program is rewritten.
    void onlyChangedManifestsAreWritten()
    {
        TempHome home;
        QVERIFY(QDir(home.root()).mkpath(u".config/chromium"_s));
        QCOMPARE(HostManifests::install(home.paths(), hostPath).size(), 1);
        // The same home and program again: an empty list means that nothing was written.
        QVERIFY(HostManifests::install(home.paths(), hostPath).isEmpty());

        const QStringList moved = HostManifests::install(home.paths(), u"/usr/bin/vellmora-quibra-browser-host"_s);
        QCOMPARE(moved.size(), 1);
        QCOMPARE(readJson(moved.first()).value(u"path"_s).toString(), u"/usr/bin/vellmora-quibra-browser-host"_s);
    }

    // A hosts folder that cannot be made costs that browser its manifest, not the others theirs.
    void unwritableFolderIsSkipped()
    {
        TempHome home;
        QVERIFY(QDir(home.root()).mkpath(u".config/chromium"_s));
        QVERIFY(QDir(home.root()).mkpath(u".config/vivaldi"_s));
        // A plain file under the folder's name makes creating the folder fail even for root, whom
        // permission bits would not stop.
        QFile blocker(home.root() + u"/.config/chromium/NativeMessagingHosts"_s); // a file where the folder goes
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const QStringList written = HostManifests::install(home.paths(), hostPath);
        QCOMPARE(written.size(), 1);
        QVERIFY(written.first().contains(u"/vivaldi/"_s));
    }
};

VQ_TEST_GUILESS_MAIN(TestHostManifests)
#include "tst_hostmanifests.moc"
