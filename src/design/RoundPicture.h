#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A picture scaled to fill the item (its middle kept, the overflow cut) and clipped to the item's inscribed
// circle, drawn with high-quality scaling. A resource ("qrc:") or local file address; nothing is drawn for an
// address that does not load.
class RoundPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY sourceChanged)

public:
    explicit RoundPicture(QQuickItem *parent = nullptr);

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    bool loaded() const { return !m_image.isNull(); }

    // The part of a picture of the given size that fills a square: its middle square.
    static QRectF filling(const QSizeF &picture);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void sourceChanged();

private:
    QUrl m_source;
    QString m_path; // the file or resource the source names
    QImage m_image;
    QImage m_scaled; // the part drawn, at the size last drawn
};
