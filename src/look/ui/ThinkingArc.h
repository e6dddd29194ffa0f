#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqml.h>

// The halo's thinking figure: seven tenths of a circle, stroked with round caps and a sweep that runs from clear
// gold at the arc's start to the soft gold at its head. The view turns it about its centre.
class ThinkingArc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor gold READ gold WRITE setGold NOTIFY goldChanged)
    Q_PROPERTY(QColor goldSoft READ goldSoft WRITE setGoldSoft NOTIFY goldSoftChanged)

public:
    // The share of the circle that the arc covers, from the circle's rightmost point, clockwise on screen.
    static constexpr double length = 0.7;
    static constexpr double lineWidth = 2.5;
    static constexpr double frame = 44;

    explicit ThinkingArc(QQuickItem *parent = nullptr);

    QColor gold() const { return m_gold; }
    void setGold(const QColor &gold);
    QColor goldSoft() const { return m_goldSoft; }
    void setGoldSoft(const QColor &goldSoft);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void goldChanged();
    void goldSoftChanged();

private:
    QColor m_gold;
    QColor m_goldSoft;
};
