#pragma once

#include <QJSEngine>
#include <QQmlEngine>
#include <QVariant>

// A QML singleton the composition root hands to one engine: `provide` keeps it on the engine under a name, and the
// type's `create` finds it there (still owned by C++); an engine without one (a view test) gets what `fallback`
// makes, owned by the engine.
namespace EngineSingleton {

template <typename T>
void provide(QQmlEngine &engine, const char *name, T &object)
{
    engine.setProperty(name, QVariant::fromValue(&object));
}

template <typename T, typename Fallback>
T *find(QQmlEngine *engine, const char *name, Fallback fallback)
{
    if (auto *provided = engine->property(name).template value<T *>()) {
        QJSEngine::setObjectOwnership(provided, QJSEngine::CppOwnership);
        return provided;
    }
    return fallback();
}

} // namespace EngineSingleton
