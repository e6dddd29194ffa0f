#include "Wisdom.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

Wisdom::Wisdom(QString resource)
    : m_resource(std::move(resource))
{}

const QList<Wisdom::Line> &Wisdom::lines()
{
    if (!m_lines) {
        QFile file(m_resource);
        m_lines = file.open(QIODevice::ReadOnly) ? decode(file.readAll()).value_or(QList<Line>()) : QList<Line>();
    }
    return *m_lines;
}

std::optional<QList<Wisdom::Line>> Wisdom::decode(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<Line> lines;
    const QJsonArray array = document.array();
    lines.reserve(array.size());
    for (const QJsonValue &value : array) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject object = value.toObject();
        const QJsonValue id = object.value(u"id"_s);
        const QJsonValue text = object.value(u"text"_s);
        const QJsonValue author = object.value(u"author"_s);
        if (!id.isString() || !text.isString() || !author.isString())
            return std::nullopt;
        lines.append({id.toString(), text.toString(), author.toString()});
    }
    return lines;
}
