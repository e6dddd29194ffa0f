/*
 * Registers the host program with the browsers found on this machine. install() walks the table
 * from browsers(), skips those the user does not have, builds the JSON with manifest() and
 * replaces a file only when its bytes differ. Repeated calls with the same host path therefore
 * write nothing once the files are in place.
 */
#include "HostManifests.h"

#include "Log.h"
#include "NativeMessaging.h"
#include "Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

using namespace Qt::StringLiterals;

QList<HostManifests::Browser> HostManifests::browsers(const Paths &paths)
{
    const QString config = paths.configHome();
    const QString hosts = u"/NativeMessagingHosts"_s;
    const QString mozilla = paths.home() + u"/.mozilla"_s;
    return {
        {u"Chromium"_s, config + u"/chromium"_s, config + u"/chromium"_s + hosts, false},
        {u"Google Chrome"_s, config + u"/google-chrome"_s, config + u"/google-chrome"_s + hosts, false},
        {u"Brave"_s, config + u"/BraveSoftware/Brave-Browser"_s, config + u"/BraveSoftware/Brave-Browser"_s + hosts,
         false},
        {u"Vivaldi"_s, config + u"/vivaldi"_s, config + u"/vivaldi"_s + hosts, false},
        {u"Firefox"_s, mozilla, mozilla + u"/native-messaging-hosts"_s, true},
    };
}

QJsonObject HostManifests::manifest(const QString &hostPath, bool firefox)
{
    QJsonObject manifest{
        {u"name"_s, QString::fromLatin1(NativeMessaging::hostName)},
        {u"description"_s, u"Ostrelle OS site blocking"_s},
        {u"path"_s, hostPath},
        {u"type"_s, u"stdio"_s},
    };
    // The two families name the permitted extension differently: Firefox by its bare id, the
    // Chromium family by an origin, which must end in a slash.
    if (firefox)
        manifest.insert(u"allowed_extensions"_s, QJsonArray{QStringLiteral(VQ_EXTENSION_FIREFOX_ID)});
    else
        manifest.insert(u"allowed_origins"_s,
                        QJsonArray{u"chrome-extension://%1/"_s.arg(QStringLiteral(VQ_EXTENSION_CHROMIUM_ID))});
    return manifest;
}

// With appDir /opt/app/bin the installed folder is
// /opt/app/share/vellmora-quibra/browser-extension and the built one /opt/app/extension. The
// installed one wins if it exists, and is also the answer when neither does.
QString HostManifests::extensionFolder(const QString &appDir)
{
    const QString installed = QDir::cleanPath(appDir + u"/../share/vellmora-quibra/browser-extension"_s);
    const QString built = QDir::cleanPath(appDir + u"/../extension"_s);
    if (!QFileInfo(installed).isDir() && QFileInfo(built + u"/manifest.json"_s).isFile())
        return built;
    return installed;
}

QStringList HostManifests::install(const Paths &paths, const QString &hostPath)
{
    QStringList written;
    const QString fileName = QString::fromLatin1(NativeMessaging::hostName) + u".json"_s;
    for (const Browser &browser : browsers(paths)) {
        // Without this check, mkpath() below would create settings folders for browsers the user
        // does not have.
        if (!QFileInfo(browser.settingsFolder).isDir())
            continue;
        const QByteArray content = QJsonDocument(manifest(hostPath, browser.firefox)).toJson();
        const QString path = QDir(browser.hostsFolder).filePath(fileName);
        QFile current(path);
        // A byte comparison is enough, because QJsonObject keeps its keys sorted and the same
        // manifest always gives the same text. A missing file fails to open and is written.
        if (current.open(QIODevice::ReadOnly) && current.readAll() == content)
            continue;
        QSaveFile file(path);
        // The folder must exist before the file is opened, as QSaveFile writes a temporary file
        // beside the target. Only commit() puts it in place, so a failure at any step leaves the
        // old manifest as it was.
        if (!QDir().mkpath(browser.hostsFolder) || !file.open(QIODevice::WriteOnly) || file.write(content) < 0 ||
            !file.commit()) {
            Log::write(u"browser host manifest not written"_s);
            continue;
        }
        written.append(path);
    }
    return written;
}
