/*
 * Turns the text stored in the settings into a size and a font factor, and writes the user's
 * choice back. The size is read from the settings at each call while the factor is cached, so a
 * change to the key made elsewhere emits storedChanged() and leaves a factor already taken as it
 * was. choose() moves both. Views and C++ code share one instance through a guarded pointer.
 */
#include "TextSize.h"

#include "Defaults.h"
#include "MemoryDefaults.h"

#include <QJSEngine>
#include <QPointer>

namespace {
// Becomes null by itself when the instance is destroyed; shared() then returns null and create()
// installs its fallback.
QPointer<TextSize> sharedTextSize;
}

TextSize::TextSize(Defaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    connect(&m_defaults, &Defaults::changed, this, [this](const QString &changedKey) {
        if (changedKey == key)
            Q_EMIT storedChanged();
    });
}

TextSize::~TextSize() = default;

std::optional<TextSize::Size> TextSize::fromRawValue(const QString &raw)
{
    if (raw == QLatin1String("standard"))
        return Standard;
    if (raw == QLatin1String("large"))
        return Large;
    if (raw == QLatin1String("larger"))
        return Larger;
    return std::nullopt;
}

QString TextSize::rawValue(Size size)
{
    switch (size) {
    case Large:
        return QStringLiteral("large");
    case Larger:
        return QStringLiteral("larger");
    case Standard:
        break;
    }
    return QStringLiteral("standard");
}

double TextSize::factorOf(Size size)
{
    switch (size) {
    case Large:
        return 1.15;
    case Larger:
        return 1.3;
    case Standard:
        break;
    }
    return 1.0;
}

QString TextSize::label(TextSize::Size size)
{
    // Handed to the picker, which translates them.
    switch (size) {
    case Large:
        return QString::fromUtf8(QT_TRID_NOOP("Large"));
    case Larger:
        return QString::fromUtf8(QT_TRID_NOOP("Larger"));
    case Standard:
        break;
    }
    return QString::fromUtf8(QT_TRID_NOOP("Default"));
}

TextSize::Size TextSize::current() const
{
    // A missing key and an unknown text both end as Standard here, whereas stored() passes an
    // unknown text on unchanged.
    return fromRawValue(m_defaults.text(key).value_or(QString())).value_or(Standard);
}

QString TextSize::stored() const
{
    return m_defaults.text(key).value_or(QStringLiteral("standard"));
}

double TextSize::factor()
{
    if (!m_factor)
        m_factor = factorOf(current());
    return *m_factor;
}

void TextSize::choose(TextSize::Size size)
{
    if (size == current())
        return;
    m_factor = factorOf(size);
    // Set before the text is stored, so that a slot run by the settings' change already finds the
    // flag up to date.
    setChangedInSettings(true);
    m_defaults.setText(key, rawValue(size));
}

void TextSize::setChangedInSettings(bool changed)
{
    if (m_changedInSettings == changed)
        return;
    m_changedInSettings = changed;
    Q_EMIT changedInSettingsChanged();
}

TextSize *TextSize::shared()
{
    return sharedTextSize;
}

void TextSize::setShared(TextSize *textSize)
{
    sharedTextSize = textSize;
}

TextSize *TextSize::create(QQmlEngine *, QJSEngine *)
{
    if (!sharedTextSize) {
        // Nobody set one up (a view test): the standard size over settings kept in memory.
        static MemoryDefaults settings;
        static TextSize *const fallback = new TextSize(settings); // one for the process, whoever set up since
        sharedTextSize = fallback;
    }
    // Without this the engine could claim the parentless object and delete it while C++ still uses
    // it.
    QJSEngine::setObjectOwnership(sharedTextSize, QJSEngine::CppOwnership);
    return sharedTextSize;
}
