#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

// The halo's glow behind its ring or arc: a disc of gold that fades out from its centre, stronger as the voice
// grows louder.
class HaloGlow : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor gold READ gold WRITE setGold NOTIFY goldChanged)
    Q_PROPERTY(double level READ level WRITE setLevel NOTIFY levelChanged)

public:
    // The gradient's inner and outer radius: full strength up to the inner, clear at the outer.
    static constexpr double innerRadius = 4;
    static constexpr double outerRadius = 46;

    explicit HaloGlow(QQuickItem *parent = nullptr);

    // The opacity at the centre for a voice level 0…1.
    static double centreOpacity(double level);

    QColor gold() const { return m_gold; }
    void setGold(const QColor &gold);
    double level() const { return m_level; }
    void setLevel(double level);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void goldChanged();
    void levelChanged();

private:
    QColor m_gold;
    double m_level = 0;
};
