#pragma once

#include <QString>

class Clock;

// The application's diagnostic log: one time-stamped line per call, appended to the log file.
namespace Log {

// Appends "<ISO 8601 UTC time stamp> <message>\n". Failures lose the line and nothing else. The message is
// written as printable() makes it, so a text from outside (a server's error) cannot start a line of its own.
void write(const QString &message);

// The longest message written, in UTF-16 units; a longer one is cut and ends in "…".
inline constexpr qsizetype maxMessageLength = 2000;
// The message on one line: control characters (C0, DEL, C1) and the Unicode line, paragraph and direction
// controls as escapes ("\n", "\r", "\t", "\u001b", "\u2028"), cut between characters to maxMessageLength.
QString printable(const QString &message);

// The file's location; by default the XDG state home's "VellmoraQuibra/VellmoraQuibra.log".
QString url();
// Points the log at another file (the composition root and tests do). The file and its folder are private to the
// user: created 0600 and 0700, and an existing one of the user's is narrowed to that.
void setFile(const QString &path);
// The clock whose now() stamps each line; the system clock when none is set.
void setClock(const Clock *clock);

} // namespace Log
