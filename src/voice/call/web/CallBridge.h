#pragma once

#include <QJsonObject>
#include <QObject>
#include <QVariantMap>

// The object the call page sees as "call" over the web channel: its one method takes a message object.
class CallBridge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    Q_INVOKABLE void post(const QVariantMap &message) { Q_EMIT posted(QJsonObject::fromVariantMap(message)); }

Q_SIGNALS:
    void posted(const QJsonObject &message);
};
