#pragma once

#include <QString>

// The one place where the key chords of the shortcuts become this desktop's: command and control are Ctrl,
// option is Alt, shift is Shift, and control-command-F (full screen) is F11.
namespace ShortcutKeys {

// For people: "⌥⌘↓  ⌥⌘↑" reads "Ctrl+Alt+↓  Ctrl+Alt+↑"; text between chords stays as it is.
QString display(const QString &chords);
// For a key sequence: one chord, "⌥⌘↓" gives "Ctrl+Alt+Down".
QString sequence(const QString &chord);

} // namespace ShortcutKeys
