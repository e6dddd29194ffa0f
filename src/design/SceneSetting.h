#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class Defaults;
class QQmlEngine;
class QJSEngine;

// The three colours of a backdrop scene in the dark appearance.
struct BackdropScene
{
    QColor top;
    QColor glowA;
    QColor glowB;
    bool operator==(const BackdropScene &other) const = default;
};

// The user's backdrop scene: the raw name stored under "scene" ("starfield" when absent), followed
// live. The scene catalogue belongs to the insights subsystem, which installs its look-up with
// setCatalogue(); a name the catalogue does not know (or any name before it is installed) draws
// the starfield.
class SceneSetting : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString sceneID READ sceneID NOTIFY sceneIDChanged)

public:
    static inline const QString key = QStringLiteral("scene");
    static inline const QString starfieldID = QStringLiteral("starfield");
    using Catalogue = std::function<std::optional<BackdropScene>(const QString &raw)>;

    // Without settings (a view test) the scene is always the starfield.
    explicit SceneSetting(Defaults *defaults, QObject *parent = nullptr);
    ~SceneSetting() override;

    QString sceneID() const;

    static BackdropScene starfield();
    // The scene for a stored name, the starfield for a name no scene has.
    static BackdropScene sceneFor(const QString &raw);
    static void setCatalogue(Catalogue catalogue);

    // The setting views of this engine reach as the SceneSetting singleton; it must outlive the engine's views.
    // An engine without one gives its views a setting of their own without settings: always the starfield.
    static void provide(QQmlEngine &engine, SceneSetting &setting);
    static SceneSetting *create(QQmlEngine *engine, QJSEngine *scriptEngine);

Q_SIGNALS:
    void sceneIDChanged();

private:
    Defaults *m_defaults;
};
