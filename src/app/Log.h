#pragma once

#include <QString>

class Clock;

// The application's diagnostic log: one time-stamped line per call, appended to the log file.
namespace Log {

// Appends "<ISO 8601 UTC time stamp> <message>\n". Failures lose the line and nothing else.
void write(const QString &message);

// The file's location; by default the XDG state home's "VellmoraQuibra/VellmoraQuibra.log".
QString url();
// Points the log at another file (the composition root and tests do).
void setFile(const QString &path);
// The clock whose now() stamps each line; the system clock when none is set.
void setClock(const Clock *clock);

} // namespace Log
