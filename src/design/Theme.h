#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The application's palette. Five colours differ between the appearances (dark or light), five are
// fixed, and line() gives a neutral stroke or wash that inverts with the appearance. The application
// is dark, so the QML singleton Theme gives the dark palette; a view whose window may follow the
// user's choice (the home window) draws with Appearance, which reads the window's appearance.
class Theme : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ThemeState)
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark CONSTANT)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor goldSoft READ goldSoft CONSTANT)
    Q_PROPERTY(QColor ink READ ink CONSTANT)
    Q_PROPERTY(QColor card READ card CONSTANT)
    Q_PROPERTY(QColor cardDeep READ cardDeep CONSTANT)
    Q_PROPERTY(QColor brass READ brass CONSTANT)
    Q_PROPERTY(QColor brassSoft READ brassSoft CONSTANT)
    Q_PROPERTY(QColor violet READ violet CONSTANT)
    Q_PROPERTY(QColor dusa READ dusa CONSTANT)
    Q_PROPERTY(QColor orlin READ orlin CONSTANT)

public:
    enum class Colour { Gold, GoldSoft, Ink, Card, CardDeep, Brass, BrassSoft, Violet, Dusa, Orlin };
    Q_ENUM(Colour)

    // No default constructor: the QML engine must take the shared instance from create().
    explicit Theme(QObject *parent);
    ~Theme() override;

    // The palette as drawn in the given appearance.
    static QColor colour(Colour member, bool dark);
    // Dark: white at opacity alpha; light: sRGB (0.16, 0.12, 0.06) at opacity min(0.9 × alpha, 1).
    static QColor line(double alpha, bool dark);
    // The fill of the look's panels (ask box, answer bubble, thinking badge, error note): see-through
    // where a compositor blends windows, the deep card where it does not (opaque).
    Q_INVOKABLE static QColor panelFill(bool opaque);
    // The desktop portal's "color-scheme" value: 1 asks for dark; anything else (no preference,
    // light, unknown or missing) counts as light.
    static bool isDark(const QVariant &colorScheme);

    // The application's appearance.
    bool dark() const { return true; }

    QColor gold() const { return colour(Colour::Gold, true); }
    QColor goldSoft() const { return colour(Colour::GoldSoft, true); }
    QColor ink() const { return colour(Colour::Ink, true); }
    QColor card() const { return colour(Colour::Card, true); }
    QColor cardDeep() const { return colour(Colour::CardDeep, true); }
    QColor brass() const { return colour(Colour::Brass, true); }
    QColor brassSoft() const { return colour(Colour::BrassSoft, true); }
    QColor violet() const { return colour(Colour::Violet, true); }
    QColor dusa() const { return colour(Colour::Dusa, true); }
    QColor orlin() const { return colour(Colour::Orlin, true); }

    // For the QML singleton.
    Q_INVOKABLE QColor lineIn(double alpha, bool dark) const { return line(alpha, dark); }

    // The one instance the program shares with its views; see DesignSystem.
    static Theme *shared();
    static void setShared(Theme *theme);
    static Theme *create(QQmlEngine *engine, QJSEngine *scriptEngine);
};
