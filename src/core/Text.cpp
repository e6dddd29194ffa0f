/*
 * Trims, splits, counts and cuts text without breaking characters, and replaces stray surrogates.
 * Trimming works on code points: the four trim and blank functions share one template and differ
 * only in the predicate and in what they return. Counting and cutting work on grapheme clusters
 * found by QTextBoundaryFinder, whose positions are UTF-16 units.
 */
#include "Text.h"

#include <QChar>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace {

// The code point that starts at index, and the one that ends just before index.
char32_t codePointAt(QStringView text, qsizetype index, qsizetype *length)
{
    const QChar c = text.at(index);
    // A surrogate without its partner is returned as it is with length 1, so a caller stepping by
    // length still moves on.
    if (c.isHighSurrogate() && index + 1 < text.size() && text.at(index + 1).isLowSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(c, text.at(index + 1));
    }
    *length = 1;
    return c.unicode();
}

// Needs an index of at least 1, as it reads the unit before it.
char32_t codePointBefore(QStringView text, qsizetype index, qsizetype *length)
{
    const QChar c = text.at(index - 1);
    if (c.isLowSurrogate() && index >= 2 && text.at(index - 2).isHighSurrogate()) {
        *length = 2;
        return QChar::surrogateToUcs4(text.at(index - 2), c);
    }
    *length = 1;
    return c.unicode();
}

// Judged by code points, so a character outside the basic plane counts as one.
template <typename Predicate> QStringView trimmed(QStringView text, Predicate strip)
{
    qsizetype begin = 0;
    qsizetype length = 0;
    while (begin < text.size() && strip(codePointAt(text, begin, &length)))
        begin += length;
    qsizetype end = text.size();
    // Stopping at begin makes a text of nothing but stripped characters come out empty instead of
    // running past its start.
    while (end > begin && strip(codePointBefore(text, end, &length)))
        end -= length;
    // Still a view of the caller's characters; the blank checks therefore copy nothing, and the
    // trim functions copy once.
    return text.mid(begin, end - begin);
}

} // namespace

namespace Text {

bool isSpace(char32_t c)
{
    // The tab is a control character to Unicode, not a Separator_Space, so it is named separately.
    return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
}

bool isWhite(char32_t c)
{
    // These line breaks are control characters too, so the category test below would miss them.
    // The tab, U+0009, lies outside the range: isSpace() accepts it, isWhite() does not.
    if ((c >= 0x0A && c <= 0x0D) || c == 0x85)
        return true;
    const QChar::Category category = QChar::category(c);
    return category == QChar::Separator_Space || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

QString trimSpaces(QStringView text)
{
    return trimmed(text, isSpace).toString();
}

QString trimWhite(QStringView text)
{
    return trimmed(text, isWhite).toString();
}

bool isSpaceBlank(QStringView text)
{
    return trimmed(text, isSpace).isEmpty();
}

bool isWhiteBlank(QStringView text)
{
    return trimmed(text, isWhite).isEmpty();
}

QStringList characters(const QString &text)
{
    QStringList result;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // -1 means the end has been passed, so position() is valid inside the loop; an empty text
    // gives an empty list.
    while (finder.toNextBoundary() != -1) {
        result.append(text.mid(start, finder.position() - start));
        start = finder.position();
    }
    return result;
}

qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

QString firstCharacters(const QString &text, qsizetype count)
{
    if (count <= 0)
        return QString();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype taken = 0;
    while (finder.toNextBoundary() != -1) {
        if (++taken == count)
            return text.left(finder.position());
    }
    return text;
}

QString cutToLength(const QString &text, qsizetype length)
{
    if (text.size() <= length)
        return text;
    if (length <= 0)
        return QString();
    // The units before the cut and the whole code point after it decide whether a character ends there.
    const qsizetype around = std::min(text.size(), length + 2);
    // The finder sees only the first length + 2 units: cutting 1000 units to 5 examines 7. Two
    // extra units keep a surrogate pair after the cut whole.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), around);
    finder.setPosition(length);
    if (finder.isAtBoundary())
        return text.left(length);
    // The cut fell inside a character, so the whole character goes: "ab" and an emoji of two
    // units, cut to 3, gives "ab". If the very first character is too long, nothing is left.
    const qsizetype previous = finder.toPreviousBoundary();
    return text.left(std::max<qsizetype>(previous, 0));
}

QString lowerFirst(const QString &text)
{
    const QString first = firstCharacters(text, 1);
    // The rest starts at first.size(), not at 1, because the first character can take several
    // units.
    return first.toLower() + text.mid(first.size());
}

} // namespace Text

void Text::makeWellFormed(QString &text)
{
    const auto isSurrogate = [](QChar c) { return c.isSurrogate(); };
    // constData() does not detach, so the search leaves shared data shared.
    const QChar *const begin = text.constData();
    const QChar *const end = begin + text.size();
    const QChar *first = std::find_if(begin, end, isSurrogate);
    if (first == end)
        return; // nothing to change, nothing detached
    for (qsizetype i = first - begin; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!c.isSurrogate())
            continue;
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            // Together with the loop's own step this passes over both halves of a valid pair.
            ++i;
            continue;
        }
        // Detaches on the first write if the data is shared. One unit replaces one unit, so the
        // length and the later indexes hold.
        text[i] = QChar(QChar::ReplacementCharacter);
    }
}

QString Text::wellFormed(const QString &text)
{
    QString out = text;
    makeWellFormed(out);
    return out;
}
