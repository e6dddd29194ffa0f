#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

class Paths;

// The files that tell each browser where our extension's host program is: one per browser the user has
// (its settings folder exists), in the browser's folder for the user's own native-messaging hosts.
class HostManifests
{
public:
    struct Browser
    {
        QString name;           // as people know it
        QString settingsFolder; // exists when the user has this browser
        QString hostsFolder;    // where its manifest goes
        bool firefox = false;   // names the extension by id rather than by origin
    };

    // The browsers we write manifests for, with their folders under the user's home.
    static QList<Browser> browsers(const Paths &paths);
    // The manifest for one browser family.
    static QJsonObject manifest(const QString &hostPath, bool firefox);
    // Writes the manifest of every browser found whose manifest is missing or different, and returns the
    // files written. Failures are logged and skipped.
    static QStringList install(const Paths &paths, const QString &hostPath);
    // The folder of our browser extension's files for the program in appDir: the install's shared data, or
    // the build folder's copy when the program runs from the build.
    static QString extensionFolder(const QString &appDir);
};
