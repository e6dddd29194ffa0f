#pragma once

#include <QString>

// Where the speaker asks the maker's server for a clip.
inline const QString kPath = QStringLiteral("/api/mirror/speak");
// A text longer than one clip request takes, cut at its first sentence.
inline const QString kLong = QStringLiteral("This first sentence is long enough. ") +
                             QStringLiteral("And the rest goes on for well over forty characters, ") +
                             QStringLiteral("so that the whole text is longer than one hundred and forty.");
