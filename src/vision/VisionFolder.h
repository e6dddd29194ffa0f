#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The files of the vision folder, named by bare file names only: a stored name that is anything else (a path,
// "..", empty) never reaches a file.
namespace VisionFolder {

// The largest picture copied in; a larger file is refused.
inline constexpr qint64 pictureLimit = 64 * 1024 * 1024;

bool isBareName(const QString &name);
// The path of a bare name inside the folder; empty for any other name.
QString path(const QString &folder, const QString &name);
// Writes bytes under the name, replacing a file of that name.
bool write(const QString &folder, const QString &name, const QByteArray &bytes);
// Deletes the named file; nothing happens for a name that is not bare or a file that is gone.
void removeFile(const QString &folder, const QString &name);
// The name a picture copied in gets: prefix, a new upper-case UUID, a dot and the extension as written, or
// "jpg" when the file has none.
QString copyName(const QString &prefix, const QString &source);
// Copies a regular file of at most pictureLimit bytes byte for byte into the folder under copyName(); the new name,
// or none when it could not be copied.
std::optional<QString> copyIn(const QString &source, const QString &folder, const QString &prefix);

} // namespace VisionFolder
