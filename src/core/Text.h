#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// Text rules shared by every subsystem.
namespace Text {

// Spaces: the characters of Unicode category Zs and the tab. A line break is content.
bool isSpace(char32_t c);
// White space: the characters of the Unicode Z categories (Zs, Zl, Zp), U+000A to U+000D and U+0085.
bool isWhite(char32_t c);

// The text without spaces at either end.
QString trimSpaces(QStringView text);
// The text without white space at either end.
QString trimWhite(QStringView text);

// Nothing is left after removing spaces from both ends.
bool isSpaceBlank(QStringView text);
// Nothing is left after removing white space from both ends.
bool isWhiteBlank(QStringView text);

// User-perceived characters (extended grapheme clusters): an emoji with its modifiers, a flag or a
// letter with its combining marks counts as one.
QStringList characters(const QString &text);
qsizetype characterCount(const QString &text);
// The first count characters (all of them when the text is shorter); never splits a character.
QString firstCharacters(const QString &text, qsizetype count);
// The longest start of the text of whole characters that is at most length UTF-16 units long. Only the units
// around the cut are looked at, so a text of any size is cut at once.
QString cutToLength(const QString &text, qsizetype length);

// The text with its first character in lower case and the rest as it is ("Breathe now." → "breathe now.").
QString lowerFirst(const QString &text);

// The text with every surrogate that is not half of a pair replaced by U+FFFD, so that its UTF-8 form reads back
// as the same text; the text itself, unshared, when it has none.
QString wellFormed(const QString &text);
void makeWellFormed(QString &text);

// The longest texts the app takes in, in UTF-16 units: a message to the companion (the chat's composer, a talk
// asked for from the desktop) and the day's intention. A longer one is refused where a program hands it over, and
// cut where the user types it.
inline constexpr qsizetype messageLimit = 4000;
inline constexpr qsizetype intentionLimit = 300;

} // namespace Text
