#pragma once

#include "VisionImages.h"

#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The cache of the vision folder's pictures as views name it.
struct VisionImagesForeign
{
    Q_GADGET
    QML_FOREIGN(VisionImages)
    QML_NAMED_ELEMENT(VisionImages)
    QML_UNCREATABLE("made by the composition root")
};

// One picture of the vision folder, drawn from the shared cache, filling the item (cropped to it) with rounded
// corners. It shows nothing until the picture is decoded, and nothing for a file that gives no picture.
class VisionPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(VisionImages *images READ images WRITE setImages NOTIFY sourceChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY sourceChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY readyChanged)

public:
    explicit VisionPicture(QQuickItem *parent = nullptr);

    VisionImages *images() const { return m_images; }
    void setImages(VisionImages *images);
    QString name() const { return m_name; }
    void setName(const QString &name);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    bool ready() const { return !m_image.isNull(); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();
    void radiusChanged();
    void readyChanged();

private:
    void fetch();

    QPointer<VisionImages> m_images;
    QString m_name;
    qreal m_radius = 0;
    QImage m_image;
};
