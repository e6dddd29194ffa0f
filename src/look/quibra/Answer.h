#pragma once

#include "QuibraReply.h"

#include <QPointF>
#include <QString>

#include <optional>

// What the overlay shows after a look. Points are in the look screen's own points from its top-left corner.
struct Answer
{
    using Quote = QuibraReply::Quote;

    // The persona name in the bubble header.
    QString who;
    // Where the look started.
    QPointF cursor;
    // Where the answer points; none when the reply named no place.
    std::optional<QPointF> target;
    // The short text typed out beside the target; may be empty.
    QString label;
    QString speech;
    std::optional<Quote> quote;
    // The question asked; may be empty.
    QString question;

    bool operator==(const Answer &other) const = default;
};
