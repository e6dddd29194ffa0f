#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class TextSize;
class QQmlEngine;
class QJSEngine;

// The three families every text is drawn in: a grotesque sans for running text and controls, a
// light display serif for headlines and a monospaced face for small capitals and figures. Sizes are
// logical pixels, like every other length of a layout, and are multiplied by the text-size factor.
class Font : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    enum Weight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };
    Q_ENUM(Weight)
    enum SerifFace { SerifLight, SerifMedium, SerifSemibold, SerifItalic };
    Q_ENUM(SerifFace)

    explicit Font(TextSize &textSize, QObject *parent = nullptr);
    ~Font() override;

    // The face names and sizes, apart from any registered font.
    static QString sansFace(Weight weight);
    static QString monoFace(Weight weight);
    static QString serifFace(SerifFace face);
    static qreal serifSize(qreal nominal, double factor);

    // Size × factor, not rounded.
    Q_INVOKABLE QFont sans(qreal size, Font::Weight weight = Regular) const;
    // Nominal × 1.14 × factor, rounded to whole pixels with halves away from zero.
    Q_INVOKABLE QFont serif(qreal nominal, Font::SerifFace face = SerifLight) const;
    // Nominal × factor, not rounded.
    Q_INVOKABLE QFont mono(qreal nominal, Font::Weight weight = Medium) const;
    // The size of a font in logical pixels, for a view that sizes something else after its text.
    Q_INVOKABLE static qreal pixels(const QFont &font);

    static Font *shared();
    static void setShared(Font *font);
    static Font *create(QQmlEngine *engine, QJSEngine *scriptEngine);

private:
    TextSize &m_textSize;
};
