#pragma once

#include "Text.h"

#include <QString>

namespace LibraryText {

// The text trimmed of blanks and line breaks at both ends: spaces, tabs and the white space of Text::trimWhite,
// which leaves tabs.
inline QString trimmed(const QString &text)
{
    QString result = text;
    for (QString previous; previous.size() != result.size();) {
        previous = result;
        result = Text::trimWhite(Text::trimSpaces(result));
    }
    return result;
}

} // namespace LibraryText
