/*
 * Maps weights and serif cuts to face names and builds fonts from them, sized by the text-size
 * factor read at the call. A font already handed out keeps its size, so a view has to ask again
 * after the factor changes. One shared instance serves all engines: the one given to setShared(),
 * or a fallback that create() makes.
 */
#include "Font.h"

#include "TextSize.h"
#include "Typography.h"

#include <QJSEngine>
#include <QPointer>

#include <cmath>

namespace {
// A QPointer turns null when its font is destroyed, so create() can test it and fall back.
QPointer<Font> sharedFont;
}

Font::Font(TextSize &textSize, QObject *parent)
    : QObject(parent)
    , m_textSize(textSize)
{}

Font::~Font() = default;

QString Font::sansFace(Weight weight)
{
    switch (weight) {
    case Bold:
    case Heavy:
    case Black:
        return QStringLiteral("HankenGrotesk-Bold");
    case Semibold:
        return QStringLiteral("HankenGrotesk-SemiBold");
    case Medium:
        return QStringLiteral("HankenGrotesk-Medium");
    case UltraLight:
    case Thin:
    case Light:
    case Regular:
        // The lighter weights have no face of their own here and end at Regular below.
        break;
    }
    return QStringLiteral("HankenGrotesk-Regular");
}

QString Font::monoFace(Weight weight)
{
    if (weight == Semibold || weight == Bold)
        return QStringLiteral("JetBrainsMono-SemiBold");
    return QStringLiteral("JetBrainsMono-Medium");
}

QString Font::serifFace(SerifFace face)
{
    switch (face) {
    case SerifMedium:
        return QStringLiteral("CormorantGaramond-Medium");
    case SerifSemibold:
        return QStringLiteral("CormorantGaramond-SemiBold");
    case SerifItalic:
        return QStringLiteral("CormorantGaramond-Italic");
    case SerifLight:
        break;
    }
    return QStringLiteral("CormorantGaramond-Light");
}

qreal Font::serifSize(qreal nominal, double factor)
{
    // A nominal 20 at factor 1.5 gives 34.2 and so 34.
    return std::round(nominal * 1.14 * factor); // std::round takes halves away from zero
}

QFont Font::sans(qreal size, Font::Weight weight) const
{
    return Typography::font(sansFace(weight), size * m_textSize.factor());
}

QFont Font::serif(qreal nominal, Font::SerifFace face) const
{
    return Typography::font(serifFace(face), serifSize(nominal, m_textSize.factor()));
}

QFont Font::mono(qreal nominal, Font::Weight weight) const
{
    return Typography::font(monoFace(weight), nominal * m_textSize.factor());
}

qreal Font::pixels(const QFont &font)
{
    return Typography::pixelSize(font);
}

Font *Font::shared()
{
    return sharedFont;
}

void Font::setShared(Font *font)
{
    sharedFont = font;
}

Font *Font::create(QQmlEngine *engine, QJSEngine *scriptEngine)
{
    if (!sharedFont) {
        // A view test without set-up: one for the process, whoever set up since.
        static Font *const fallback = new Font(*TextSize::create(engine, scriptEngine));
        // Stored as the shared font, so shared() returns the same object that the views use.
        sharedFont = fallback;
    }
    // The object may serve several engines and belongs to C++; without this an engine could delete
    // it while others still use it.
    QJSEngine::setObjectOwnership(sharedFont, QJSEngine::CppOwnership);
    return sharedFont;
}
