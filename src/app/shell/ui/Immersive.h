#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// Tells the home window's views whether immersive mode is on. One instance, made on first use.
class Immersive : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool on READ on NOTIFY onChanged)

public:
    static Immersive &shared();
    static Immersive *create(QQmlEngine *engine, QJSEngine *scriptEngine);

    bool on() const { return m_on; }
    void setOn(bool on);

Q_SIGNALS:
    void onChanged();

private:
    Immersive() = default;
    bool m_on = false;
};
