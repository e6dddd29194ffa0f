/*
 * Reads the stored scene name and turns names into three colours. sceneID() asks Defaults at each
 * call and keeps no copy, so the change signal only has to tell readers to ask again. The look-up
 * is one function shared by all instances: setCatalogue() replaces it and sceneFor() uses it from
 * its next call.
 */
#include "SceneSetting.h"

#include "Defaults.h"
#include "EngineSingleton.h"
#include "Theme.h"

namespace {
const char *const providedProperty = "vqSceneSetting";

SceneSetting::Catalogue &catalogue()
{
    // Built on first use, so it exists whenever setCatalogue() is called, and holds no function
    // until then.
    static SceneSetting::Catalogue instance;
    return instance;
}
} // namespace

SceneSetting::SceneSetting(Defaults *defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    // With this as the context object, the connection ends when the setting is destroyed.
    if (m_defaults)
        connect(m_defaults, &Defaults::changed, this, [this](const QString &changed) {
            if (changed == key)
                Q_EMIT sceneIDChanged();
        });
}

SceneSetting::~SceneSetting() = default;

QString SceneSetting::sceneID() const
{
    if (!m_defaults)
        return starfieldID;
    return m_defaults->text(key).value_or(starfieldID);
}

BackdropScene SceneSetting::starfield()
{
    return {QColor::fromRgbF(0.05f, 0.05f, 0.09f), Theme::colour(Theme::Colour::Gold, true),
            Theme::colour(Theme::Colour::Violet, true)};
}

BackdropScene SceneSetting::sceneFor(const QString &raw)
{
    // Calling an empty std::function throws, so it is tested first.
    if (catalogue()) {
        if (const auto scene = catalogue()(raw))
            return *scene;
    }
    return starfield();
}

void SceneSetting::setCatalogue(Catalogue look)
{
    catalogue() = std::move(look);
}

void SceneSetting::provide(QQmlEngine &engine, SceneSetting &setting)
{
    EngineSingleton::provide(engine, providedProperty, setting);
}

SceneSetting *SceneSetting::create(QQmlEngine *engine, QJSEngine *)
{
    return EngineSingleton::find<SceneSetting>(engine, providedProperty, [] { return new SceneSetting(nullptr); });
}
