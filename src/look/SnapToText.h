#pragma once

#include "ScreenLine.h"
#include "Shot.h"

#include <QList>
#include <QPointF>

#include <optional>

// Moves a point the reply gave (picture pixels) onto the centre of the line its label names, or of the line it
// lies on; otherwise gives it back unchanged.
QPointF snapToText(QPointF point, const QString &label, const QList<ScreenLine> &lines);

// Where a point the reply gave (picture pixels) leads on the shot's screen, in points: snapped to the text, then
// divided by the shot's scale. None for a point off the picture (its edges belong to it) or not a finite number:
// the server's point is only ever trusted as a place on the picture it was sent.
std::optional<QPointF> targetOnScreen(QPointF point, const QString &label, const Shot &shot,
                                      const QList<ScreenLine> &lines);
