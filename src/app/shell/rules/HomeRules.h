#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

// The home window's rules, apart from any window.
namespace HomeRules {

inline constexpr QSize defaultSize{1060, 720};
inline constexpr QSize minimumSize{760, 520};
// The visible screen that stands in when no screen is known.
inline constexpr QSize fallbackScreen{1440, 875};

// Whether the setting ("light", "system", anything else meaning dark) asks for the dark appearance;
// "system" follows the desktop's preference.
bool isDark(const QString &appearance, bool systemPrefersDark);

// The frame a restored or new window gets on a visible screen: a frame narrower or lower than the
// minimum becomes the smaller of the default size and the screen less 24 on each axis, centred; then the
// frame is fitted inside the screen (shrunk to it, then moved in).
QRect placed(const QRect &frame, const QRect &visibleScreen);

// Keeps a rectangle inside the visible screen: no larger than the screen, then moved inside it.
QRect fitted(const QRect &frame, const QRect &visibleScreen);

// The stored frame text ("x y width height") and back; none for an unreadable text.
QString frameText(const QRect &frame);
std::optional<QRect> frameFromText(const QString &text);

// Escape leaves immersive mode only when nothing else wants it: no text being edited, no sheet open,
// no statistic detail and no rank sheet.
bool escapeLeavesImmersive(bool immersive, bool editingText, bool sheetOpen, bool statDetailOpen, bool rankOpen);

} // namespace HomeRules
