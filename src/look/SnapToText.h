#pragma once

#include "ScreenLine.h"

#include <QList>
#include <QPointF>

// Moves a point the reply gave (picture pixels) onto the centre of the line its label names, or of the line it
// lies on; otherwise gives it back unchanged.
QPointF snapToText(QPointF point, const QString &label, const QList<ScreenLine> &lines);
