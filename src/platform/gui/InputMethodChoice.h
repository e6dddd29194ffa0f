#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

#include <optional>

// Which input method the app's text fields use. Qt 6.4's Wayland client hands text input to the compositor through
// the seat, and crashes whenever a text item asks for the input direction while the compositor offers no seat (a
// headless compositor, a desktop for a moment): every text with no explicit alignment asks as soon as it is empty. So
// where Qt may draw through Wayland, the app takes Qt's own compose input method, as it has under X11, and the seat
// is never asked. An input method the user chose (QT_IM_MODULE: ibus, fcitx, …) is left as chosen.
namespace InputMethodChoice {

// The input method module to set, or none to leave Qt's choice.
std::optional<QByteArray> module(const QProcessEnvironment &environment);

// Chooses for this process; call before the application is made.
void apply();

} // namespace InputMethodChoice
