/*
 * Registers font files with Qt and keeps a table for the whole process from PostScript name to
 * family, weight and slant. registerFonts() takes the name and style from the font's own "name"
 * and "OS/2" tables; font() later looks the face up to build a QFont, so registration has to come
 * first for the exact face to be found. Sizes are converted between pixels and points by
 * fontDotsPerInch() in both directions.
 */
#include "Typography.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QRawFont>
#include <QResource>
#include <QScreen>
#include <QtEndian>

namespace {

// Guards both tables below. The accessors hand out plain references without locking, so their
// callers must hold it.
QMutex registryLock;
QHash<QString, FontFace> &registry()
{
    static QHash<QString, FontFace> faces;
    return faces;
}
// Used as a set of file paths: the value stored is always true, and only the key's presence is
// tested.
QHash<QString, bool> &registeredFiles()
{
    static QHash<QString, bool> files;
    return files;
}

// Does not check bounds; each caller tests the size of the data before reading.
quint16 read16(const QByteArray &data, qsizetype at)
{
    return qFromBigEndian<quint16>(reinterpret_cast<const uchar *>(data.constData() + at));
}

// Reads name record 6 from a font's "name" table: Unicode/Windows names are UTF-16BE,
// Macintosh Roman ones are plain ASCII for PostScript names.
QString nameRecord6(const QByteArray &table)
{
    if (table.size() < 6)
        return {};
    const int count = read16(table, 2);
    const int stringsAt = read16(table, 4);
    QString fallback;
    for (int i = 0; i < count; ++i) {
        // The header takes 6 bytes and each record 12, so the record with index 2 starts at 30. A
        // record that would run past the table ends the search.
        const qsizetype record = 6 + qsizetype(i) * 12;
        if (record + 12 > table.size())
            break;
        const int platform = read16(table, record);
        const int nameId = read16(table, record + 6);
        const int length = read16(table, record + 8);
        const int offset = read16(table, record + 10);
        // A string reaching past the table is passed over, not fatal, since a later record may
        // hold the same name intact.
        if (nameId != 6 || stringsAt + offset + length > table.size())
            continue;
        const QByteArray bytes = table.mid(stringsAt + offset, length);
        if (platform == 0 || platform == 3) {
            QString text;
            for (qsizetype at = 0; at + 1 < bytes.size(); at += 2)
                text.append(QChar(read16(bytes, at)));
            return text;
        }
        // Held in reserve only: a Unicode or Windows record found later still wins.
        if (platform == 1 && fallback.isEmpty())
            fallback = QString::fromLatin1(bytes);
    }
    return fallback;
}

// A font file's bytes: a bundled font stored uncompressed is used in place, where the program is mapped, so only the
// parts drawn from take memory; any other is read.
QByteArray fontData(const QString &path)
{
    const QResource resource(path);
    // fromRawData() does not copy, so the resource must stay registered for as long as a font uses
    // these bytes.
    if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

namespace Typography {

QString bundledFolder()
{
    return QStringLiteral(":/VellmoraQuibra/Fonts");
}

QString postScriptName(const QRawFont &font)
{
    return font.isValid() ? nameRecord6(font.fontTable("name")) : QString();
}

QString postScriptName(const QByteArray &fontData)
{
    // The size of 12 does not affect the result, because only a table of the file is read.
    return postScriptName(QRawFont(fontData, 12));
}

void registerFonts(const QString &folder)
{
    const QDir dir(folder);
    const QStringList files = dir.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QString path = dir.filePath(name);
        {
            // Locked in a block of its own: the mutex is not recursive and is taken again further
            // down in the same pass.
            QMutexLocker locker(&registryLock);
            if (registeredFiles().contains(path))
                continue;
        }
        const QByteArray data = fontData(path);
        if (data.isEmpty())
            continue;
        const int id = QFontDatabase::addApplicationFontFromData(data);
        if (id < 0)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        const QRawFont raw(data, 12);
        const QString postScript = postScriptName(raw);
        const QByteArray metrics = raw.fontTable("OS/2");
        // 64 bytes cover the furthest read below, two bytes at offset 62.
        if (families.isEmpty() || postScript.isEmpty() || metrics.size() < 64)
            continue;
        // The weight class and the italic bit of the OS/2 table are what the font database selects by.
        const int weight = read16(metrics, 4);
        const bool italic = read16(metrics, 62) & 0x1;
        QMutexLocker locker(&registryLock);
        registeredFiles().insert(path, true);
        // Files come in name order, so if two carry the same PostScript name the later one
        // replaces the earlier.
        registry().insert(postScript, FontFace{families.first(), weight, italic});
    }
}

std::optional<FontFace> face(const QString &postScriptName)
{
    QMutexLocker locker(&registryLock);
    const auto found = registry().constFind(postScriptName);
    if (found == registry().constEnd())
        return std::nullopt;
    return *found;
}

qreal fontDotsPerInch()
{
    // The same rule Qt applies when it resolves a point size for drawing.
    if (!QCoreApplication::instance() || QCoreApplication::testAttribute(Qt::AA_Use96Dpi))
        return 96;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        return qRound(screen->logicalDotsPerInchY());
    return 96;
}

qreal pixelSize(const QFont &font)
{
    // QFont reports -1 here when its size was set in points; 12 points at 96 dots per inch then
    // give 16 pixels.
    if (font.pixelSize() > 0)
        return font.pixelSize();
    return font.pointSizeF() * fontDotsPerInch() / 72.0;
}

QFont font(const QString &postScriptName, qreal pixelSize)
{
    QFont result;
    if (const auto registered = face(postScriptName)) {
        result.setFamilies({registered->family});
        result.setWeight(QFont::Weight(registered->weight));
        result.setItalic(registered->italic);
    } else {
        // "HankenGrotesk-SemiBold" asks for the family "HankenGrotesk"; weight and slant stay at
        // their defaults.
        result.setFamilies({postScriptName.section(QLatin1Char('-'), 0, 0)});
    }
    // The inverse of pixelSize(): 20 pixels at 96 dots per inch are stored as 15 points. The size
    // must be above zero, as Qt refuses other point sizes.
    result.setPointSizeF(pixelSize * 72.0 / fontDotsPerInch());
    return result;
}

} // namespace Typography
