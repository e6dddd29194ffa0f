/*
 * A plain value whose optional members tell an absent part from an empty one; two answers are
 * equal only when every member matches.
 */
#pragma once

#include <QPointF>
#include <QString>

#include <optional>

// What the overlay shows after a look.
struct Answer
{
    struct Quote
    {
        QString text;
        QString author;
        bool operator==(const Quote &other) const = default;
    };

    QString who;
    QPointF cursor;
    std::optional<QPointF> target;
    std::optional<QString> label;
    QString speech;
    std::optional<Quote> quote;
    QString question;
    bool operator==(const Answer &other) const = default;
};
