/*
 * Turns stored names into paths inside one folder and writes, deletes or copies files there.
 * path() is the gate for all three: it gives an empty path for a name that isBareName() refuses,
 * so such a name ends in a refusal or in nothing done. No state is kept between calls.
 */
#include "VisionFolder.h"

#include "Json.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace VisionFolder {

bool isBareName(const QString &name)
{
    // A slash could lead out of the folder, and a NUL would end the name early in a C string.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

QString path(const QString &folder, const QString &name)
{
    return isBareName(name) ? QDir(folder).filePath(name) : QString();
}

bool write(const QString &folder, const QString &name, const QByteArray &bytes)
{
    QFile file(path(folder, name));
    if (file.fileName().isEmpty() || !file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as a failure, and flush() brings out errors that buffering would
    // otherwise hold back.
    return file.write(bytes) == bytes.size() && file.flush();
}

void removeFile(const QString &folder, const QString &name)
{
    const QString file = path(folder, name);
    if (!file.isEmpty())
        QFile::remove(file);
}

QString copyName(const QString &prefix, const QString &source)
{
    // suffix() is what follows the last dot: "Beach.PNG" keeps PNG, "a.tar.gz" gives gz.
    const QString extension = QFileInfo(source).suffix();
    return prefix + Json::newId() + QLatin1Char('.') + (extension.isEmpty() ? QStringLiteral("jpg") : extension);
}

std::optional<QString> copyIn(const QString &source, const QString &folder, const QString &prefix)
{
    // Only a regular file of a sane size: a pipe or a device would never end.
    const QFileInfo info(source);
    if (!info.isFile() || info.size() > pictureLimit)
        return std::nullopt;
    const QString name = copyName(prefix, source);
    const QString target = path(folder, name);
    if (target.isEmpty() || !QFile::copy(source, target)) {
        QFile::remove(target);
        return std::nullopt;
    }
    return name;
}

} // namespace VisionFolder
