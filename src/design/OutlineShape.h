#pragma once

#include <QObject>
#include <QPainterPath>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

// An outline made for a rectangle, handed to an OutlineLight to run along. Subclasses give the
// path; a change of the shape is announced with changed().
class OutlineShape : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QObject::QObject;
    ~OutlineShape() override = default;

    virtual QPainterPath path(const QRectF &rect) const = 0;

Q_SIGNALS:
    void changed();
};
