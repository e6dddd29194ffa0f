/*
 * Builds the JSON text in m_bytes, whose size is the reserved room, while m_used marks where the
 * written part ends. A value either goes through append() or takes a raw pointer from room(),
 * writes there and ends with commit(). Commas come from one flag: writing a value or closing a
 * container sets m_afterValue, opening a container or finishing a key clears it, and separate()
 * reads it. The caller pairs each begin with its end and writes a key before each member's value.
 */
#include "JsonWriter.h"

#include <QChar>
#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// Takes 0 to 15 only: 9 gives '9', 10 gives 'a' and 15 gives 'f'.
char jsonWriterHexDigit(unsigned value)
{
    return char(value < 10 ? '0' + value : 'a' + value - 10);
}

// "\uXXXX" with lower-case digits.
char *jsonWriterUnicodeEscape(char *out, char16_t unit)
{
    *out++ = '\\';
    *out++ = 'u';
    // The highest four bits go first, so 0x001f comes out as 0, 0, 1, f.
    for (int shift = 12; shift >= 0; shift -= 4)
        *out++ = jsonWriterHexDigit((unit >> shift) & 0xf);
    return out;
}

} // namespace

JsonWriter::JsonWriter(qsizetype expectedSize)
{
    // resize() rather than reserve(), because room() compares against the size. A tiny or negative
    // expectation still gets 16 bytes.
    m_bytes.resize(std::max<qsizetype>(expectedSize, 16));
}

char *JsonWriter::room(qsizetype count)
{
    // At least doubling keeps many small appends cheap: with 15 of 16 bytes used, a request for 4
    // grows the buffer to 32. Growing can move the buffer, so an earlier pointer from room() must
    // not be used after another call.
    if (m_used + count > m_bytes.size())
        m_bytes.resize(std::max(m_bytes.size() * 2, m_used + count));
    return m_bytes.data() + m_used;
}

void JsonWriter::append(const char *text, qsizetype size)
{
    std::memcpy(room(size), text, size_t(size));
    m_used += size;
}

void JsonWriter::separate()
{
    if (m_afterValue)
        append(',');
}

void JsonWriter::beginObject()
{
    separate();
    append('{');
    m_afterValue = false;
}

void JsonWriter::endObject()
{
    append('}');
    // The closed object is itself a value in its parent, so a sibling after it needs a comma.
    m_afterValue = true;
}

void JsonWriter::beginArray()
{
    separate();
    append('[');
    m_afterValue = false;
}

void JsonWriter::endArray()
{
    append(']');
    m_afterValue = true;
}

void JsonWriter::key(QStringView name)
{
    string(name);
    append(':');
    // string() has just set the flag; without clearing it a comma would land between the colon and
    // the value.
    m_afterValue = false;
}

void JsonWriter::string(QStringView text)
{
    // The comma goes in before room() is called: appending it later could move the buffer and
    // leave out pointing at the old one.
    separate();
    // At most six bytes for one UTF-16 unit ("\u001f"), and the quotes.
    char *out = room(text.size() * 6 + 2);
    *out++ = '"';
    const char16_t *at = text.utf16();
    const char16_t *const end = at + text.size();
    while (at < end) {
        const char16_t unit = *at++;
        if (unit < 0x80) {
            if (unit >= 0x20 && unit != u'"' && unit != u'\\') {
                *out++ = char(unit);
                continue;
            }
            *out++ = '\\';
            switch (unit) {
            case u'"':
                *out++ = '"';
                break;
            case u'\\':
                *out++ = '\\';
                break;
            case u'\b':
                *out++ = 'b';
                break;
            case u'\f':
                *out++ = 'f';
                break;
            case u'\n':
                *out++ = 'n';
                break;
            case u'\r':
                *out++ = 'r';
                break;
            case u'\t':
                *out++ = 't';
                break;
            default:
                // The backslash is already written and the helper writes its own, so it starts one
                // byte back.
                out = jsonWriterUnicodeEscape(out - 1, unit);
            }
        } else if (unit < 0x800) {
            *out++ = char(0xc0 | (unit >> 6));
            *out++ = char(0x80 | (unit & 0x3f));
        } else if (!QChar::isSurrogate(unit)) {
            *out++ = char(0xe0 | (unit >> 12));
            *out++ = char(0x80 | ((unit >> 6) & 0x3f));
            *out++ = char(0x80 | (unit & 0x3f));
        } else if (QChar::isHighSurrogate(unit) && at < end && QChar::isLowSurrogate(*at)) {
            // Two units become four bytes, well inside the room reserved: D83D DE00 is U+1F600 and
            // gives F0 9F 98 80.
            const char32_t point = QChar::surrogateToUcs4(unit, *at++);
            *out++ = char(0xf0 | (point >> 18));
            *out++ = char(0x80 | ((point >> 12) & 0x3f));
            *out++ = char(0x80 | ((point >> 6) & 0x3f));
            *out++ = char(0x80 | (point & 0x3f));
        } else {
            // A surrogate without its partner is not text UTF-8 can carry: it stays escaped.
            out = jsonWriterUnicodeEscape(out, unit);
        }
    }
    *out++ = '"';
    commit(out);
    m_afterValue = true;
}

void JsonWriter::integer(qint64 value)
{
    separate();
    // digits10 is 18, and the longest value, the minimum, needs 19 digits and a sign; 21 bytes
    // therefore always suffice for to_chars().
    char *out = room(std::numeric_limits<qint64>::digits10 + 3);
    commit(std::to_chars(out, out + std::numeric_limits<qint64>::digits10 + 3, value).ptr);
    m_afterValue = true;
}

void JsonWriter::number(double value)
{
    // QJsonValue keeps a double as an integer when it is whole and no larger than 2^53, where every whole
    // number is exact; larger ones stay doubles and are written in their shortest form.
    constexpr double exactWholeLimit = 9007199254740992.0; // 2^53
    // NaN fails these comparisons and goes on to the null branch below.
    if (value >= -exactWholeLimit && value <= exactWholeLimit && std::trunc(value) == value) {
        // integer() writes the comma itself, so this must return before separate() or there would
        // be two.
        integer(qint64(value));
        return;
    }
    separate();
    if (std::isfinite(value)) {
        const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
        append(text.constData(), text.size());
    } else {
        append("null", 4);
    }
    m_afterValue = true;
}

void JsonWriter::boolean(bool value)
{
    separate();
    if (value)
        append("true", 4);
    else
        append("false", 5);
    m_afterValue = true;
}

void JsonWriter::stringList(const QStringList &texts)
{
    beginArray();
    for (const QString &text : texts)
        string(text);
    endArray();
}

void JsonWriter::writtenMembers(QByteArrayView members)
{
    // Leaving before separate() keeps an empty text from producing a stray comma.
    if (members.isEmpty())
        return;
    separate();
    append(members.data(), members.size());
    m_afterValue = true;
}

QByteArray JsonWriter::take()
{
    // Cuts off the room that was never written, so the result ends with the last byte of text.
    m_bytes.resize(m_used);
    m_bytes.squeeze();
    m_used = 0;
    m_afterValue = false;
    return std::exchange(m_bytes, QByteArray());
}
