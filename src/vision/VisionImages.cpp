/*
 * Serves pictures by name from a cache limited in bytes and decodes the absent ones on a small
 * thread pool. image() answers from the cache or starts one decoding per name; the worker uses
 * only its own copies, then queues arrived() back to this object's thread, which stores the
 * picture and emits loaded(). The cache and the set of names being decoded therefore need no lock.
 */
#include "VisionImages.h"

#include "VisionFolder.h"

#include <QImageReader>
#include <QMetaObject>

VisionImages::VisionImages(QString folder, qint64 byteLimit, int longestSide, QObject *parent)
    : QObject(parent)
    , m_folder(std::move(folder))
    , m_longestSide(longestSide)
    , m_cache(byteLimit)
{
    // Two decoders: pictures arrive quickly, and the GUI thread keeps the rest of the machine.
    m_pool.setMaxThreadCount(2);
}

VisionImages::~VisionImages()
{
    // Drops the decodings not yet started, then waits for the running ones, whose workers still
    // need this object to post their result.
    m_pool.clear();
    m_pool.waitForDone();
}

QStringList VisionImages::mimeTypes()
{
    QStringList types;
    for (const QByteArray &type : QImageReader::supportedMimeTypes())
        types.append(QString::fromLatin1(type));
    return types;
}

QImage VisionImages::decode(const QString &path, int longestSide)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // The reader's own allocation limit refuses a picture that claims absurd dimensions.
    const QSize size = reader.size();
    // With a side of 560, a picture of 4000 by 3000 is read at 560 by 420; a smaller one is not
    // enlarged.
    if (size.isValid() && std::max(size.width(), size.height()) > longestSide)
        reader.setScaledSize(size.scaled(longestSide, longestSide, Qt::KeepAspectRatio));
    return reader.read();
}

QImage VisionImages::image(const QString &name)
{
    if (const QImage *cached = m_cache.object(name))
        return *cached;
    if (m_decoding.contains(name))
        return {};
    const QString path = VisionFolder::path(m_folder, name);
    if (path.isEmpty())
        return {};
    m_decoding.insert(name);
    const int side = m_longestSide;
    m_pool.start([this, name, path, side] {
        const QImage image = decode(path, side);
        QMetaObject::invokeMethod(this, [this, name, image] { arrived(name, image); }, Qt::QueuedConnection);
    });
    return {};
}

void VisionImages::arrived(const QString &name, const QImage &image)
{
    // Taken out before loaded() goes out, so a listener that asks again after a failure can start
    // a new decoding.
    m_decoding.remove(name);
    if (!image.isNull())
        m_cache.insert(name, new QImage(image), std::max<qint64>(image.sizeInBytes(), 1));
    Q_EMIT loaded(name, image.isNull());
}
