#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

// The maker's mark filled with its gold, diagonally from (0.09, 0.07) to (0.91, 0.93), even-odd.
class MarkFill : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit MarkFill(QQuickItem *parent = nullptr);
    void paint(QPainter *painter) override;
};
