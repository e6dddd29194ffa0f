#pragma once

// The JSON syntax under the vault's reader: the cursor over the text, its strings, numbers, objects and arrays,
// checked as strictly as QJsonDocument checks them (strictly valid UTF-8, no more than 1024 levels of nesting,
// numbers that fit a double) and accepting what it accepts (raw control characters and any escaped character in
// strings, lone escaped surrogates, numbers such as ".5" and "1."). Only the vault's reader includes it.

#include <QByteArray>
#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <array>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Chat::VaultText {

// The first byte in [p, end) that is a quote, a backslash or not ASCII; end when there is none.
inline const char *nextSpecialInString(const char *p, const char *end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // The chunk itself marks the bytes with the high bit set.
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)), chunk);
        if (const int mask = _mm_movemask_epi8(hits))
            return p + std::countr_zero(unsigned(mask));
    }
#endif
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\' || c >= 0x80)
            return p;
    }
    return end;
}

// The length of the well-formed UTF-8 sequence at p (no overlong forms, no surrogates, nothing above
// U+10FFFF); 0 when there is none.
inline int utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
    const auto continuation = [&](int i, unsigned char low = 0x80, unsigned char high = 0xbf) {
        return end - p > i && p[i] >= low && p[i] <= high;
    };
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    if (c >= 0xc2 && c <= 0xdf)
        return continuation(1) ? 2 : 0;
    if (c == 0xe0)
        return continuation(1, 0xa0) && continuation(2) ? 3 : 0;
    if ((c >= 0xe1 && c <= 0xec) || c == 0xee || c == 0xef)
        return continuation(1) && continuation(2) ? 3 : 0;
    if (c == 0xed)
        return continuation(1, 0x80, 0x9f) && continuation(2) ? 3 : 0;
    if (c == 0xf0)
        return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (c >= 0xf1 && c <= 0xf3)
        return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    if (c == 0xf4)
        return continuation(1, 0x80, 0x8f) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

// Writes the UTF-16 of [p, end), well-formed UTF-8, to out and returns the end of what it wrote; a byte order
// mark is kept like any other character.
inline QChar *utf8ToUtf16(const char *p, const char *end, QChar *out)
{
    auto *to = reinterpret_cast<char16_t *>(out);
    while (p < end) {
#if defined(__SSE2__)
        // Sixteen ASCII bytes at a time, widened to sixteen units.
        for (; end - p >= 16; p += 16, to += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            if (_mm_movemask_epi8(chunk))
                break;
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + 8), _mm_unpackhi_epi8(chunk, zero));
        }
        if (p == end)
            break;
#endif
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            *to++ = c;
            ++p;
        } else if (c < 0xe0) {
            *to++ = char16_t((c & 0x1f) << 6 | (p[1] & 0x3f));
            p += 2;
        } else if (c < 0xf0) {
            *to++ = char16_t((c & 0x0f) << 12 | (p[1] & 0x3f) << 6 | (p[2] & 0x3f));
            p += 3;
        } else {
            const char32_t point = char32_t(c & 0x07) << 18 | char32_t(p[1] & 0x3f) << 12 | char32_t(p[2] & 0x3f) << 6 |
                                   char32_t(p[3] & 0x3f);
            *to++ = QChar::highSurrogate(point);
            *to++ = QChar::lowSurrogate(point);
            p += 4;
        }
    }
    return reinterpret_cast<QChar *>(to);
}

// One stored number: whole numbers that fit 64 bits stay exact, the rest are doubles.
struct Number
{
    bool integral = false;
    qint64 integer = 0;
    double real = 0;

    double toDouble() const { return integral ? double(integer) : real; }
};

class JsonCursor
{
public:
    JsonCursor(const char *begin, const char *end)
        : m_p(begin)
        , m_end(end)
    {}

protected:
    static constexpr int nestingLimit = 1024;

    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind() const
    {
        switch (*m_p) {
        case 'n':
            return Kind::Null;
        case 't':
        case 'f':
            return Kind::Boolean;
        case '"':
            return Kind::String;
        case '[':
            return Kind::Array;
        case '{':
            return Kind::Object;
        default:
            return Kind::Number;
        }
    }

    // Syntax --------------------------------------------------------------------------------------------

    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\t' || *m_p == '\n' || *m_p == '\r'))
            ++m_p;
    }

    bool take(char c)
    {
        space();
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    // The object at the cursor; member(key) reads each member's value, the cursor on its first byte.
    template <typename OnMember> bool object(OnMember member)
    {
        if (++m_depth > nestingLimit)
            return false;
        ++m_p; // '{'
        if (take('}'))
            return --m_depth, true;
        QString decodedKey;
        QByteArray keyBytes;
        do {
            space();
            if (m_p == m_end || *m_p != '"')
                return false;
            QByteArrayView key;
            if (!rawKey(key, decodedKey, keyBytes) || !take(':'))
                return false;
            space();
            if (m_p == m_end || !member(key))
                return false;
        } while (take(','));
        if (!take('}'))
            return false;
        --m_depth;
        return true;
    }

    // The array at the cursor; element() reads each element, the cursor on its first byte.
    template <typename OnElement> bool array(OnElement element)
    {
        if (++m_depth > nestingLimit)
            return false;
        ++m_p; // '['
        if (take(']'))
            return --m_depth, true;
        do {
            space();
            if (m_p == m_end || !element())
                return false;
        } while (take(','));
        if (!take(']'))
            return false;
        --m_depth;
        return true;
    }

    // A member's name: its bytes as written when they hold no escape, else its UTF-8 once unescaped.
    bool rawKey(QByteArrayView &key, QString &decoded, QByteArray &bytes)
    {
        const char *begin = m_p + 1;
        const char *p = nextSpecialInString(begin, m_end);
        if (p < m_end && *p == '"') {
            key = QByteArrayView(begin, p - begin);
            m_p = p + 1;
            return true;
        }
        if (!string(decoded, true))
            return false;
        bytes = decoded.toUtf8();
        key = bytes;
        return true;
    }

    // The string at the cursor, unescaped. As in a QJsonDocument, a value without escapes loses a byte order
    // mark at its start, a member name never does.
    bool string(QString &out, bool name = false)
    {
        // Checked to its end first, then written once into room for at most as many units as it has bytes.
        const char *const begin = m_p + 1;
        const char *p = begin;
        bool escaped = false;
        for (;;) {
            p = nextSpecialInString(p, m_end);
            if (p == m_end)
                return false;
            const char c = *p;
            if (c == '"')
                break;
            if (c != '\\') {
                const int length = utf8SequenceLength(reinterpret_cast<const unsigned char *>(p),
                                                      reinterpret_cast<const unsigned char *>(m_end));
                if (length == 0)
                    return false;
                p += length;
                continue;
            }
            escaped = true;
            if (++p == m_end)
                return false;
            if (*p++ == 'u') {
                if (m_end - p < 4)
                    return false;
                for (int i = 0; i < 4; ++i, ++p) {
                    if (hexDigit(*p) < 0)
                        return false;
                }
            }
        }
        QChar *const start = room(p - begin);
        QChar *to = start;
        if (!escaped) {
            const char *from = begin;
            if (!name && p - from >= 3 && std::memcmp(from, "\xef\xbb\xbf", 3) == 0)
                from += 3;
            to = utf8ToUtf16(from, p, to);
        } else {
            const char *segment = begin;
            for (const char *q = begin; q < p;) {
                q = static_cast<const char *>(std::memchr(q, '\\', size_t(p - q)));
                if (!q)
                    break;
                to = utf8ToUtf16(segment, q, to);
                const char e = q[1];
                q += 2;
                switch (e) {
                case 'b':
                    *to++ = u'\b';
                    break;
                case 'f':
                    *to++ = u'\f';
                    break;
                case 'n':
                    *to++ = u'\n';
                    break;
                case 'r':
                    *to++ = u'\r';
                    break;
                case 't':
                    *to++ = u'\t';
                    break;
                case 'u': {
                    char16_t unit = 0;
                    for (int i = 0; i < 4; ++i, ++q)
                        unit = char16_t(unit * 16 + hexDigit(*q));
                    *to++ = QChar(unit);
                    break;
                }
                default:
                    // Any other escaped byte stands for itself, read as Latin-1.
                    *to++ = QChar(char16_t(static_cast<unsigned char>(e)));
                }
                segment = q;
            }
            to = utf8ToUtf16(segment, p, to);
        }
        out = shared(start, to);
        m_p = p + 1;
        return true;
    }

    static constexpr std::array<bool, 256> upperHexDigits = [] {
        std::array<bool, 256> digits{};
        for (unsigned char c = '0'; c <= '9'; ++c)
            digits[c] = true;
        for (unsigned char c = 'A'; c <= 'F'; ++c)
            digits[c] = true;
        return digits;
    }();

    static int hexDigit(char h)
    {
        return h >= '0' && h <= '9'   ? h - '0'
               : h >= 'a' && h <= 'f' ? h - 'a' + 10
               : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                      : -1;
    }

    // Room for a text of up to units UTF-16 units and its terminating zero.
    QChar *room(qsizetype units)
    {
        if (m_limit - m_free > units)
            return m_free;
        if (units >= textBlockUnits / 4) {
            // A long text gets a block of its own; the current one stays in use.
            m_long = QString(units, Qt::Uninitialized);
            return m_long.data();
        }
        m_texts = QString(textBlockUnits, Qt::Uninitialized);
        m_free = m_texts.data();
        m_limit = m_free + textBlockUnits + 1;
        return m_free;
    }

    // The text written from start to end, as a string sharing the block it was written in.
    QString shared(QChar *start, QChar *end)
    {
        *end = QChar();
        QString &block = start == m_free ? m_texts : m_long;
        QString::DataPointer &data = block.data_ptr();
        data.d_ptr()->ref();
        if (&block == &m_texts)
            m_free = end + 1;
        return QString(QString::DataPointer(data.d_ptr(), reinterpret_cast<char16_t *>(start), end - start));
    }

    bool literal(bool &value)
    {
        const auto word = [&](const char *text, qsizetype length) {
            if (m_end - m_p < length || std::memcmp(m_p, text, size_t(length)) != 0)
                return false;
            m_p += length;
            return true;
        };
        if (*m_p == 't') {
            value = true;
            return word("true", 4);
        }
        if (*m_p == 'f') {
            value = false;
            return word("false", 5);
        }
        return word("null", 4);
    }

    // The number at the cursor: "-", "0" or digits, "." and digits, "e" with a sign and digits, each part
    // optional as long as the whole converts.
    bool number(Number &out)
    {
        const char *start = m_p;
        const char *p = m_p;
        const auto digits = [&] {
            const char *first = p;
            while (p < m_end && *p >= '0' && *p <= '9')
                ++p;
            return p - first;
        };
        const bool negative = p < m_end && *p == '-';
        if (negative)
            ++p;
        qsizetype whole = 0;
        if (p < m_end && *p == '0')
            ++p, whole = 1;
        else
            whole = digits();
        qsizetype fraction = 0;
        bool point = false;
        if (p < m_end && *p == '.') {
            ++p;
            point = true;
            fraction = digits();
        }
        bool exponent = false;
        if (p < m_end && (*p == 'e' || *p == 'E')) {
            exponent = true;
            ++p;
            if (p < m_end && (*p == '-' || *p == '+'))
                ++p;
            digits();
        }
        m_p = p;
        // Short plain numbers directly: they are exact, and a quotient of two exact doubles is correctly
        // rounded like the general conversion.
        if (!exponent && whole > 0 && whole + fraction <= 15 && (fraction > 0 || !point)) {
            qint64 mantissa = 0;
            for (const char *d = start + (negative ? 1 : 0); d < p; ++d) {
                if (*d != '.')
                    mantissa = mantissa * 10 + (*d - '0');
            }
            if (fraction == 0) {
                out.integral = true;
                out.integer = negative ? -mantissa : mantissa;
            } else {
                static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
                const double value = double(mantissa) / powers[fraction];
                out.real = negative ? -value : value;
            }
            return true;
        }
        const QByteArray text = QByteArray::fromRawData(start, p - start);
        bool ok = false;
        if (!exponent && fraction == 0) {
            out.integer = text.toLongLong(&ok);
            if (ok) {
                out.integral = true;
                return true;
            }
        }
        out.real = text.toDouble(&ok);
        return ok;
    }

    // Any value, checked and left unread.
    bool skipValue()
    {
        switch (kind()) {
        case Kind::Null:
        case Kind::Boolean: {
            bool ignored = false;
            return literal(ignored);
        }
        case Kind::String: {
            QString ignored;
            return string(ignored);
        }
        case Kind::Array:
            return array([this] { return skipValue(); });
        case Kind::Object:
            return object([this](QByteArrayView) { return skipValue(); });
        case Kind::Number: {
            Number ignored;
            return number(ignored);
        }
        }
        return false;
    }

    const char *m_p;
    const char *const m_end;
    // The texts read are written one after the other into shared blocks of textBlockUnits, each text a string
    // that points into its block, instead of a block of its own each: a vault is mostly texts, and thousands of
    // allocations cost more than reading them. A block lives as long as any of its texts.
    static constexpr qsizetype textBlockUnits = 16 * 1024;
    QString m_texts;
    QChar *m_free = nullptr;
    QChar *m_limit = nullptr;
    QString m_long; // the block of the last long text
    int m_depth = 0;
};

} // namespace Chat::VaultText
