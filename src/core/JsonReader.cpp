/*
 * Sets up the reader's object, or its error at once when the value is not an object, and files a
 * failed read under its member's name.
 */
#include "JsonReader.h"

JsonReader::JsonReader(const QJsonValue &json)
{
    if (const auto object = Json::toObject(json, &m_error))
        m_object = *object;
}

void JsonReader::noteFailure(QStringView name, const QString &innerError)
{
    m_error = Json::nested(QStringLiteral("$.") + name.toString(), innerError);
}
