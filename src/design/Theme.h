#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The application's palette. Five colours follow the appearance (dark or light), five are fixed,
// and line() gives a neutral stroke or wash that inverts with the appearance. The appearance is
// set by whoever owns the windows (the home window controller); views draw with the QML
// singleton Theme, which binds to this state so every colour redraws when it changes.
class Theme : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ThemeState)
    QML_SINGLETON
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(QColor gold READ gold NOTIFY darkChanged)
    Q_PROPERTY(QColor goldSoft READ goldSoft NOTIFY darkChanged)
    Q_PROPERTY(QColor ink READ ink NOTIFY darkChanged)
    Q_PROPERTY(QColor card READ card NOTIFY darkChanged)
    Q_PROPERTY(QColor cardDeep READ cardDeep NOTIFY darkChanged)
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
    // The desktop portal's "color-scheme" value: 1 asks for dark; anything else (no preference,
    // light, unknown or missing) counts as light.
    static bool isDark(const QVariant &colorScheme);

    bool dark() const { return m_dark; }
    void setDark(bool dark);

    QColor gold() const { return colour(Colour::Gold, m_dark); }
    QColor goldSoft() const { return colour(Colour::GoldSoft, m_dark); }
    QColor ink() const { return colour(Colour::Ink, m_dark); }
    QColor card() const { return colour(Colour::Card, m_dark); }
    QColor cardDeep() const { return colour(Colour::CardDeep, m_dark); }
    QColor brass() const { return colour(Colour::Brass, m_dark); }
    QColor brassSoft() const { return colour(Colour::BrassSoft, m_dark); }
    QColor violet() const { return colour(Colour::Violet, m_dark); }
    QColor dusa() const { return colour(Colour::Dusa, m_dark); }
    QColor orlin() const { return colour(Colour::Orlin, m_dark); }

    // For the QML singleton, which passes the appearance so that its bindings follow it.
    Q_INVOKABLE QColor lineIn(double alpha, bool dark) const { return line(alpha, dark); }

    // The one instance the program shares with its views; see DesignSystem.
    static Theme *shared();
    static void setShared(Theme *theme);
    static Theme *create(QQmlEngine *engine, QJSEngine *scriptEngine);

Q_SIGNALS:
    void darkChanged();

private:
    bool m_dark = true;
};
