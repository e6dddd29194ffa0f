#pragma once

#include <QCache>
#include <QImage>
#include <QObject>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QThreadPool>

// The pictures of the vision folder in memory, by file name: decoded off the GUI thread, scaled down to what a card
// or a chat reply shows, and kept up to a limit of bytes (the least recently used go first). A file that cannot
// be decoded (missing, damaged, a format no reader knows, such as HEIC) is not cached, so a later ask tries again.
// One instance, made by the composition root; GUI thread only.
class VisionImages : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 defaultLimit = 192 * 1024 * 1024;
    static constexpr int defaultSide = 560; // the longest side kept, in pixels: a card's width at twice the scale

    explicit VisionImages(QString folder, qint64 byteLimit = defaultLimit, int longestSide = defaultSide,
                          QObject *parent = nullptr);
    ~VisionImages() override;

    // The picture when it is in memory; otherwise a null image, and the picture is decoded and loaded() follows.
    QImage image(const QString &name);
    // Whether the name is being decoded.
    bool isDecoding(const QString &name) const { return m_decoding.contains(name); }
    qint64 bytesHeld() const { return m_cache.totalCost(); }

    // The MIME types of the picture formats the installed readers decode, for an open panel.
    static QStringList mimeTypes();
    // Decodes a file to fit within longestSide (a null image when it cannot); safe on any thread.
    static QImage decode(const QString &path, int longestSide);

Q_SIGNALS:
    // The decoding of name ended; failed when the file gave no picture.
    void loaded(const QString &name, bool failed);

private:
    void arrived(const QString &name, const QImage &image);

    QString m_folder;
    int m_longestSide;
    QCache<QString, QImage> m_cache;
    QSet<QString> m_decoding;
    // Last: it waits for its decodings before the rest goes.
    QThreadPool m_pool;
};
