#pragma once

#include <QList>
#include <QString>

#include <optional>

// The lines of wisdom that come with the app, read from its resource "wisdom.json" (one JSON array of lines) the
// first time they are asked for. A resource that is missing or does not decode gives no lines at all.
class Wisdom
{
public:
    struct Line
    {
        QString id;
        QString text;   // the line itself
        QString author; // who said or wrote it, as shown

        bool operator==(const Line &) const = default;
    };

    explicit Wisdom(QString resource = QStringLiteral(":/wisdom.json"));

    // Every line of the resource, in file order.
    const QList<Line> &lines();

    // The lines of a JSON array of objects, each with the string keys "id", "text" and "author" (other keys are
    // ignored); nothing when the data is not such an array, so one bad record leaves no partial list.
    static std::optional<QList<Line>> decode(const QByteArray &json);

private:
    QString m_resource;
    std::optional<QList<Line>> m_lines; // empty until first asked for
};
