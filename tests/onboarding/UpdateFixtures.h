#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <sys/types.h>

// What the updater's tests make for themselves: an Ed25519 key pair, signatures, and release archives with
// whatever entries a case needs, hostile ones included.
namespace UpdateFixtures {

// The application's own id, as its releases name it.
inline const QString ourId = QStringLiteral("app.torvanel.VellmoraQuibra");

struct KeyPair
{
    QByteArray privateKey; // raw 32 bytes
    QString publicKeyBase64;
};
KeyPair makeKeyPair();
QString sign(const KeyPair &key, const QByteArray &bytes);
QString sha256Hex(const QByteArray &bytes);

struct Entry
{
    enum class Type { File, Folder, Link, HardLink, Device };
    QString name;
    Type type = Type::File;
    QByteArray data; // a file's bytes
    QString target;  // a link's target
    mode_t mode = 0644;
};
Entry file(const QString &name, const QByteArray &data, mode_t mode = 0644);
Entry folder(const QString &name);
Entry link(const QString &name, const QString &target);
// The build-info.json of a release folder.
Entry buildInfo(qint64 build, const QString &appId = ourId, const QString &version = QStringLiteral("2.0"));

// A tar archive compressed with zstd holding entries in order.
QByteArray archive(const QList<Entry> &entries);
// A whole release: the top folder with build-info.json and a program.
QByteArray release(qint64 build, const QString &appId = ourId);

// Every file and folder below root (relative names, sorted), to show that nothing else changed.
QStringList listing(const QString &root);

} // namespace UpdateFixtures
