#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The Vellmora's reply to a screen look: a short speech, optionally a line of wisdom, a point on the picture to
// glide to and the name of the figure who answers.
struct QuibraReply
{
    struct Quote
    {
        QString text;
        QString author;
        QString id;
        bool operator==(const Quote &other) const = default;
    };

    // In picture pixels from the picture's top-left corner; label holds the words on screen the answer means.
    struct Point
    {
        double x = 0;
        double y = 0;
        QString label;
        bool operator==(const Point &other) const = default;
    };

    QString speech;
    std::optional<Quote> quote;
    std::optional<Point> point;
    std::optional<QString> figure;

    // Reads a reply strictly: speech is required, a present quote or point needs all its members, null counts as
    // absent and unknown members are ignored. On failure the reason is given in error.
    static std::optional<QuibraReply> decode(const QByteArray &json, QString *error = nullptr);

    bool operator==(const QuibraReply &other) const = default;
};
