/*
 * Keeps one on/off flag for C++ and QML alike, and signals only when its value really changes.
 */
#include "Immersive.h"

#include <QQmlEngine>

Immersive &Immersive::shared()
{
    static Immersive *instance = new Immersive;
    return *instance;
}

Immersive *Immersive::create(QQmlEngine *, QJSEngine *)
{
    // C++ keeps using the instance through shared(), so the QML engine must not delete it.
    QQmlEngine::setObjectOwnership(&shared(), QQmlEngine::CppOwnership);
    return &shared();
}

void Immersive::setOn(bool on)
{
    if (on == m_on)
        return;
    m_on = on;
    Q_EMIT onChanged();
}
