/*
 * Reads the chosen figure's id from the settings at each call and finds pictures through one
 * look-up for the whole process. A settings change is passed on as idChanged, so bindings read the
 * id again. The figure itself belongs to an engine: provide() and create() meet under the same
 * property name.
 */
#include "ChosenFigure.h"

#include "Defaults.h"
#include "EngineSingleton.h"

#include <algorithm>

namespace {
const char *const providedFigure = "vqChosenFigure";

ChosenFigure::Pictures &figurePictures()
{
    static ChosenFigure::Pictures instance;
    return instance;
}
} // namespace

ChosenFigure::ChosenFigure(const Defaults *defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    if (m_defaults)
        connect(m_defaults, &Defaults::changed, this, [this](const QString &changed) {
            // The settings report every changed key here; the others leave the id as it is.
            if (changed == key)
                Q_EMIT idChanged();
        });
}

ChosenFigure::~ChosenFigure() = default;

QString ChosenFigure::id() const
{
    if (!m_defaults)
        return defaultID;
    return m_defaults->text(key).value_or(defaultID);
}

QUrl ChosenFigure::picture(const QString &figure) const
{
    if (!figurePictures())
        return {};
    return figurePictures()(figure.isEmpty() ? id() : figure);
}

qreal ChosenFigure::symbolSize(qreal side)
{
    // A side of 50 gives 23; a side of 20 would give 9.2 and is raised to 10.
    return std::max<qreal>(10, side * 0.46);
}

void ChosenFigure::setPictures(Pictures look)
{
    figurePictures() = std::move(look);
}

void ChosenFigure::provide(QQmlEngine &engine, ChosenFigure &figure)
{
    EngineSingleton::provide(engine, providedFigure, figure);
}

ChosenFigure *ChosenFigure::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineSingleton::find<ChosenFigure>(engine, providedFigure, [] { return new ChosenFigure(nullptr); });
}
