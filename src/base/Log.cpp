#include "Log.h"

#include "Clock.h"
#include "Paths.h"

#include <QFileInfo>
#include <QMutex>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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

// The escape of a character that would end the line or disguise what follows it; empty for one written as it is.
QString escapeFor(char32_t c)
{
    switch (c) {
    case U'\n':
        return QStringLiteral("\\n");
    case U'\r':
        return QStringLiteral("\\r");
    case U'\t':
        return QStringLiteral("\\t");
    default:
        break;
    }
    const bool control = c < 0x20 || (c >= 0x7f && c <= 0x9f);
    const bool separator = c == 0x2028 || c == 0x2029;
    // Direction marks, embeddings, overrides and isolates can make a line read as something else.
    const bool direction =
        c == 0x061c || c == 0x200e || c == 0x200f || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
    if (!control && !separator && !direction)
        return {};
    return QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
}

// Opens the log for appending, creating it (0600, whatever the umask) in a private folder when it is missing.
int openForAppend(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT)
        return fd;
    Paths::makePrivateFolder(QFileInfo(path).absolutePath());
    fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd >= 0)
        ::fchmod(fd, S_IRUSR | S_IWUSR);
    else if (errno == EEXIST) // another writer made it meanwhile
        fd = ::open(name.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    return fd;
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
    if (path.isEmpty())
        return;
    Paths::narrowToOwner(QFileInfo(path).absolutePath());
    Paths::narrowToOwner(path);
}

void setClock(const Clock *newClock)
{
    QMutexLocker lock(&mutex());
    stampClock() = newClock;
}

QString printable(const QString &message)
{
    QString out;
    out.reserve(qMin(message.size(), maxMessageLength));
    qsizetype cut = -1; // where a cut message ends, with room left for the mark
    for (qsizetype i = 0; i < message.size();) {
        const bool pair =
            message.at(i).isHighSurrogate() && i + 1 < message.size() && message.at(i + 1).isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        const char32_t c = pair ? QChar::surrogateToUcs4(message.at(i), message.at(i + 1)) : message.at(i).unicode();
        const QString escape = escapeFor(c);
        const qsizetype size = escape.isEmpty() ? width : escape.size();
        if (cut < 0 && out.size() + size > maxMessageLength - 1)
            cut = out.size();
        if (out.size() + size > maxMessageLength)
            return out.left(cut) + QChar(0x2026);
        if (escape.isEmpty())
            out.append(QStringView(message).mid(i, width));
        else
            out.append(escape);
        i += width;
    }
    return out;
}

void write(const QString &message)
{
    const QByteArray text = printable(message).toUtf8();
    QMutexLocker lock(&mutex());
    const QDateTime now = stampClock() ? stampClock()->now() : QDateTime::currentDateTimeUtc();
    const QByteArray line = now.toUTC().toString(Qt::ISODate).toUtf8() + ' ' + text + '\n';
    // One append-mode write per line keeps lines whole when several threads (or processes) log at once.
    const int fd = openForAppend(file());
    if (fd < 0)
        return;
    qsizetype written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(fd, line.constData() + written, size_t(line.size() - written));
        if (n <= 0)
            break;
        written += n;
    }
    ::close(fd);
}

} // namespace Log
