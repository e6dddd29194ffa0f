#pragma once

#include <QQuickPaintedItem>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Draws the page backdrop as one flattened picture: the vertical gradient to the ink, the two
// glows and the star field. In the light appearance the scene is ignored.
class BackdropPainter : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool light READ light WRITE setLight NOTIFY lightChanged)
    Q_PROPERTY(QString sceneID READ sceneID WRITE setSceneID NOTIFY sceneIDChanged)
    // The corners' radius, for a backdrop inside a rounded card; 0 draws the whole rectangle.
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)

public:
    explicit BackdropPainter(QQuickItem *parent = nullptr);

    bool light() const { return m_light; }
    void setLight(bool light);
    QString sceneID() const { return m_sceneID; }
    void setSceneID(const QString &sceneID);
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);

    // The colours the backdrop draws with: the gradient's top and bottom and the two glows at the
    // opacity they start with.
    struct Colours
    {
        QColor top;
        QColor bottom;
        QColor glowA;
        QColor glowB;
    };
    static Colours colours(bool light, const QString &sceneID);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void lightChanged();
    void sceneIDChanged();
    void radiusChanged();

private:
    bool m_light = false;
    QString m_sceneID;
    qreal m_radius = 0;
};
