#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QString>
#include <QVariantList>

// The interface texts for views: Texts.tr("Speak as"), Texts.trf("%lld of %lld allowed", [n, 5]),
// "day" + Texts.plural(n). The same tables and rules as tr, trf and plural in C++.
class Texts : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE QString tr(const QString &key) const;
    Q_INVOKABLE QString trf(const QString &key, const QVariantList &arguments) const;
    Q_INVOKABLE QString plural(qint64 count) const;
};
