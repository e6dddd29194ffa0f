/*
 * Appends each message to a log file that is opened and closed per call, so a new path applies
 * from the next write. One mutex guards the path and the clock, and each public function holds it
 * throughout. Both live in function-local statics, set up on first use.
 */
#include "Log.h"

#include "Clock.h"
#include "Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>

#include <fcntl.h>
#include <unistd.h>

namespace {

QMutex &mutex()
{
    static QMutex instance;
    return instance;
}

QString &file()
{
    static QString path = Paths::fromEnvironment().logFile();
    return path;
}

const Clock *&stampClock()
{
    static const Clock *instance = nullptr;
    return instance;
}

} // namespace

namespace Log {

QString url()
{
    QMutexLocker lock(&mutex());
    return file();
}

void setFile(const QString &path)
{
    QMutexLocker lock(&mutex());
    file() = path;
}

// The clock isn't owned: it must outlive later writes or be replaced first.
void setClock(const Clock *newClock)
{
    QMutexLocker lock(&mutex());
    stampClock() = newClock;
}

void write(const QString &message)
{
    QMutexLocker lock(&mutex());
    // Runs under the non-recursive mutex, so a clock whose now() logs would deadlock.
    const QDateTime now = stampClock() ? stampClock()->now() : QDateTime::currentDateTimeUtc();
    const QByteArray line = now.toUTC().toString(Qt::ISODate).toUtf8() + ' ' + message.toUtf8() + '\n';
    const QByteArray path = QFile::encodeName(file());
    // One append-mode write per line keeps lines whole when several threads (or processes) log at once.
    int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    // Usually the file exists; only a failed open pays for making the directory.
    if (fd < 0) {
        QDir().mkpath(QFileInfo(file()).absolutePath());
        fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    }
    if (fd < 0)
        return;
    qsizetype written = 0;
    // After a short write, say 40 of 60 bytes, the remaining 20 follow from offset 40.
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + written, size_t(line.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    ::close(fd);
}

} // namespace Log
