#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A goal's picture across the top of its card: read from its file, scaled to fill the item (its middle kept, the
// overflow cut) and clipped to the card's rounded top corners. A file that does not read as a picture draws nothing.
class GoalPicture : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY pathChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    // The largest side a picture is read at: a photograph from a camera is far larger than a card.
    static constexpr int longestSide = 1600;

    explicit GoalPicture(QQuickItem *parent = nullptr);

    QString path() const { return m_path; }
    void setPath(const QString &path);
    bool loaded() const { return !m_image.isNull(); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // The part of a picture of the given size that fills an area of the given size.
    static QRectF filling(const QSizeF &picture, const QSizeF &area);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void pathChanged();
    void radiusChanged();

private:
    QString m_path;
    QImage m_image;
    qreal m_radius = 0;
};
