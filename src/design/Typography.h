#pragma once

#include <QFont>
#include <QRawFont>
#include <QString>
#include <QStringList>

#include <optional>

// A registered face as Qt selects it: the family Qt reports for the file, its weight and slant.
struct FontFace
{
    QString family;
    int weight = QFont::Normal;
    bool italic = false;
    bool operator==(const FontFace &other) const = default;
};

// The application's own font files: registered once at start, then looked up by the PostScript
// names the views use ("HankenGrotesk-SemiBold").
namespace Typography {

// The resource folder holding the bundled fonts.
QString bundledFolder();

// Registers every "ttf" file in the folder (the bundled fonts by default) for this process.
// A file that fails to register is skipped silently; a folder without fonts registers nothing.
// Needs the application object. Safe to call again: a face already registered is kept.
void registerFonts(const QString &folder = bundledFolder());

// The face registered under a PostScript name, if any.
std::optional<FontFace> face(const QString &postScriptName);

// The PostScript name (name record 6) of a loaded font or of a font file's data; empty when it
// has none.
QString postScriptName(const QRawFont &font);
QString postScriptName(const QByteArray &fontData);

// A font of the face at a size in logical pixels, the unit every layout size is given in; a face
// never registered falls back to Qt's choice for the name's family part, so text still shows. The
// size is kept unrounded: it is stored as the point size that Qt turns back into those pixels at
// the desktop's resolution.
QFont font(const QString &postScriptName, qreal pixelSize);

// The resolution Qt converts point sizes of fonts at: that of the primary screen, 96 before there
// is one.
qreal fontDotsPerInch();

// The size of a font in logical pixels, whether it was given in pixels or in points.
qreal pixelSize(const QFont &font);

} // namespace Typography
