// The vault's JSON written and read directly, without a QJsonDocument tree in between: every save writes and
// every start reads the whole vault, a few MiB for a long history.
//
// The writer gives exactly the bytes of the records' toJson() written compactly: members in the order of their
// names, dates as seconds since 2001 in the shortest form that reads back, absent optionals left out.
//
// The reader accepts exactly the texts that QJsonDocument followed by the records' fromJson() accept, with the
// same records and the same errors: a byte order mark at the start, raw control characters and any escaped
// character in strings, lone escaped surrogates, numbers such as ".5" and "1.", the last of repeated members;
// strictly valid UTF-8, no more than 1024 levels of nesting, numbers that fit a double, nothing after the object.
#include "ChatRecords.h"

#include "Json.h"

#include <QStringEncoder>

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Chat {

namespace {
namespace VaultText {

// The first byte in [p, end) that is a quote, a backslash or not ASCII; end when there is none.
const char *nextSpecialInString(const char *p, const char *end)
{
#if defined(__SSE2__)
    // Sixteen bytes at a time. Comparing gives 0xff or 0 for each byte, so once the chunk itself
    // is added in, the top bit is set for a quote, a backslash or a byte from 0x80 up.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // The chunk itself marks the bytes with the high bit set.
        const __m128i hits =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)), chunk);
        // One mask bit per byte, the first byte in the lowest bit: when the first hit is the
        // fourth byte, the mask has three trailing zeros, and p + 3 is returned.
        if (const int mask = _mm_movemask_epi8(hits))
            return p + std::countr_zero(unsigned(mask));
    }
#endif
    // The last bytes, fewer than sixteen, or the whole range without SSE2; a full load here would
    // read past end.
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\' || c >= 0x80)
            return p;
    }
    return end;
}

// The first byte in [p, end) that a JSON string must escape: a quote, a backslash or a control character;
// with alsoEf, also the first byte 0xEF, with which U+FFFD begins.
template <bool alsoEf> const char *nextToEscape(const char *p, const char *end)
{
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1f);
    // Without alsoEf the fourth comparison looks for the quote again: it adds nothing, and the
    // loop is the same for both cases.
    const __m128i ef = _mm_set1_epi8(char(alsoEf ? 0xef : '"'));
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // The minimum equals the byte itself just when it is 0x1f or less, taken as unsigned: 0x0a
        // stays 0x0a and counts, 'A' (0x41) becomes 0x1f and does not. A signed comparison would
        // take bytes from 0x80 up for control characters.
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(chunk, lastControl), chunk);
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)),
                                          _mm_or_si128(control, _mm_cmpeq_epi8(chunk, ef)));
        if (const int mask = _mm_movemask_epi8(hits))
            return p + std::countr_zero(unsigned(mask));
    }
#endif
    for (; p < end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == '"' || c == '\\' || (alsoEf && c == 0xef))
            return p;
    }
    return end;
}

// The length of the well-formed UTF-8 sequence at p (no overlong forms, no surrogates, nothing above
// U+10FFFF); 0 when there is none.
int utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
    // The length is tested before the byte is read, so a sequence cut off by end counts as
    // malformed instead of being read past it.
    const auto continuation = [&](int i, unsigned char low = 0x80, unsigned char high = 0xbf) {
        return end - p > i && p[i] >= low && p[i] <= high;
    };
    const unsigned char c = p[0];
    if (c < 0x80)
        return 1;
    // 0xc0 and 0xc1 fall through to 0: they could only begin overlong forms of ASCII.
    if (c >= 0xc2 && c <= 0xdf)
        return continuation(1) ? 2 : 0;
    // From 0xa0, because a lower second byte would give a code point under U+0800, which two bytes
    // can hold: e0 9f bf would be U+07FF.
    if (c == 0xe0)
        return continuation(1, 0xa0) && continuation(2) ? 3 : 0;
    if ((c >= 0xe1 && c <= 0xec) || c == 0xee || c == 0xef)
        return continuation(1) && continuation(2) ? 3 : 0;
    // Up to 0x9f, because ed a0 80 would be U+D800, the first surrogate.
    if (c == 0xed)
        return continuation(1, 0x80, 0x9f) && continuation(2) ? 3 : 0;
    // From 0x90, because f0 8f bf bf would be U+FFFF, which fits in three bytes.
    if (c == 0xf0)
        return continuation(1, 0x90) && continuation(2) && continuation(3) ? 4 : 0;
    if (c >= 0xf1 && c <= 0xf3)
        return continuation(1) && continuation(2) && continuation(3) ? 4 : 0;
    // Up to 0x8f: f4 8f bf bf is U+10FFFF, the last code point.
    if (c == 0xf4)
        return continuation(1, 0x80, 0x8f) && continuation(2) && continuation(3) ? 4 : 0;
    return 0;
}

// Writes the UTF-16 of [p, end), well-formed UTF-8, to out and returns the end of what it wrote; a byte order
// mark is kept like any other character.
QChar *utf8ToUtf16(const char *p, const char *end, QChar *out)
{
    // The caller must have checked the text, since the bytes after a lead byte are read without a
    // test, and must give room for one unit per byte: no sequence yields more units than it has
    // bytes.
    auto *to = reinterpret_cast<char16_t *>(out);
    while (p < end) {
#if defined(__SSE2__)
        // Sixteen ASCII bytes at a time, widened to sixteen units.
        for (; end - p >= 16; p += 16, to += 16) {
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            // One non-ASCII byte ends the fast loop; the character at p is then converted singly,
            // and the outer loop tries sixteen bytes again.
            if (_mm_movemask_epi8(chunk))
                break;
            // Interleaving with zeros puts each byte in the low half of a little-endian unit: 0x41
            // becomes 0x0041.
            const __m128i zero = _mm_setzero_si128();
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to), _mm_unpacklo_epi8(chunk, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(to + 8), _mm_unpackhi_epi8(chunk, zero));
        }
        if (p == end)
            break;
#endif
        // The lead byte is enough to tell the length. For e2 82 ac the three-byte case gives
        // 0x2000 | 0x80 | 0x2c = U+20AC.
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
            // Above U+FFFF one character takes two units: f0 9f 98 80 is U+1F600, written as d83d
            // de00.
            const char32_t point = char32_t(c & 0x07) << 18 | char32_t(p[1] & 0x3f) << 12 | char32_t(p[2] & 0x3f) << 6 |
                                   char32_t(p[3] & 0x3f);
            *to++ = QChar::highSurrogate(point);
            *to++ = QChar::lowSurrogate(point);
            p += 4;
        }
    }
    return reinterpret_cast<QChar *>(to);
}

// 2001-01-01 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceMSecs = 978307200000;

// Appends JSON to a byte array through raw pointers. The array is kept longer than its text, with
// spare bytes after the cursor, and gets its right size in the destructor; until then it must not
// be read or changed from outside. Each record method writes its members in a fixed order with the
// commas built into the literals, so an optional member brings its own comma.
class Writer
{
public:
    // Writes after what out holds, with room for expected bytes to start with.
    Writer(QByteArray &out, qsizetype expected)
        : m_out(out)
    {
        // What out held stays in front: sealVault() passes twelve bytes reserved for the nonce,
        // and the text begins at the thirteenth.
        const qsizetype used = m_out.size();
        m_out.resize(used + std::max<qsizetype>(expected, 256));
        m_cursor = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }
    // Cuts off the spare bytes. An array read before this runs would end in bytes that were not
    // written.
    ~Writer() { m_out.resize(m_cursor - m_out.constData()); }
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    void vault(const Vault &vault)
    {
        raw("{\"notes\":[");
        list(vault.notes, &Writer::note);
        raw("]");
        if (vault.profile) {
            raw(",\"profile\":");
            profile(*vault.profile);
        }
        raw(",\"threads\":[");
        list(vault.threads, &Writer::thread);
        raw("]}");
    }

private:
    // At least length bytes to write at the cursor.
    char *room(qsizetype length)
    {
        // Doubling keeps the number of moves small. With 250 of 256 bytes used and 20 needed, the
        // array grows to 512. The resize may move it, so a pointer from an earlier call is no
        // longer valid after this one.
        if (m_end - m_cursor < length) {
            const qsizetype used = m_cursor - m_out.constData();
            m_out.resize(std::max(2 * m_out.size(), used + length));
            m_cursor = m_out.data() + used;
            m_end = m_out.data() + m_out.size();
        }
        return m_cursor;
    }
    // room() may set the cursor anew, so it runs first, and the cursor is advanced in a statement
    // of its own.
    void put(char c)
    {
        *room(1) = c;
        ++m_cursor;
    }
    void put(const char *text, qsizetype length)
    {
        std::memcpy(room(length), text, size_t(length));
        m_cursor += length;
    }
    // N counts the literal's terminating zero, which must not reach the output: "true" has N = 5
    // and writes four bytes.
    template <qsizetype N> void raw(const char (&text)[N]) { put(text, N - 1); }

    // Takes the record's method as a pointer, so one loop serves threads, messages, notes and
    // follow-ups; an empty list writes nothing between the brackets.
    template <typename T> void list(const QList<T> &records, void (Writer::*write)(const T &))
    {
        for (qsizetype i = 0; i < records.size(); ++i) {
            if (i > 0)
                put(',');
            (this->*write)(records.at(i));
        }
    }

    void thread(const Thread &thread)
    {
        raw("{\"id\":");
        text(thread.id);
        raw(",\"messages\":[");
        list(thread.messages, &Writer::message);
        raw("],\"remembered\":");
        boolean(thread.remembered);
        if (thread.savedCount) {
            raw(",\"savedCount\":");
            // Goes out like any other number; below 10^15 that means plain digits without a
            // fraction.
            number(double(*thread.savedCount));
        }
        if (thread.support) {
            raw(",\"support\":");
            text(*thread.support);
        }
        raw(",\"updated\":");
        date(thread.updated);
        put('}');
    }

    void message(const Message &message)
    {
        raw("{\"at\":");
        date(message.at);
        raw(",\"content\":");
        text(message.content);
        // The optional members stand between required ones in the order of their names, each with
        // its comma in front, so one can be left out without a stray comma.
        if (message.council) {
            raw(",\"council\":");
            texts(*message.council);
        }
        raw(",\"id\":");
        text(message.id);
        if (message.opener) {
            raw(",\"opener\":");
            boolean(*message.opener);
        }
        if (message.picture) {
            raw(",\"picture\":");
            text(*message.picture);
        }
        if (message.pictureOffer) {
            raw(",\"pictureOffer\":");
            text(*message.pictureOffer);
        }
        raw(",\"role\":");
        text(message.role);
        if (message.specialist) {
            raw(",\"specialist\":");
            text(*message.specialist);
        }
        put('}');
    }

    void note(const Note &note)
    {
        raw("{\"at\":");
        date(note.at);
        raw(",\"commitments\":");
        texts(note.commitments);
        // An empty list and an absent one differ: the first is written as [], the second is left
        // out, and the reader gives back the same two states.
        if (note.followUps) {
            raw(",\"followUps\":[");
            list(*note.followUps, &Writer::followUp);
            put(']');
        }
        raw(",\"helped\":");
        texts(note.helped);
        raw(",\"id\":");
        text(note.id);
        if (note.people) {
            raw(",\"people\":");
            texts(*note.people);
        }
        raw(",\"preferences\":");
        texts(note.preferences);
        raw(",\"sensitive\":");
        boolean(note.sensitive);
        raw(",\"summary\":");
        text(note.summary);
        raw(",\"themes\":");
        texts(note.themes);
        if (note.thread) {
            raw(",\"thread\":");
            text(*note.thread);
        }
        put('}');
    }

    void followUp(const FollowUp &followUp)
    {
        raw("{\"about\":");
        text(followUp.about);
        raw(",\"ask\":");
        text(followUp.ask);
        raw(",\"id\":");
        text(followUp.id);
        raw(",\"on\":");
        text(followUp.on);
        raw(",\"shown\":");
        boolean(followUp.shown);
        raw(",\"state\":");
        text(followUp.state);
        put('}');
    }

    void profile(const Profile &profile)
    {
        put('{');
        // These three sort before the first member that is always written, so their comma follows
        // them; after "broughtHere" the comma goes in front again.
        if (profile.about) {
            raw("\"about\":");
            texts(*profile.about);
            put(',');
        }
        if (profile.aboutFrom) {
            raw("\"aboutFrom\":");
            texts(*profile.aboutFrom);
            put(',');
        }
        if (profile.birthday) {
            raw("\"birthday\":");
            text(*profile.birthday);
            put(',');
        }
        raw("\"broughtHere\":");
        text(profile.broughtHere);
        raw(",\"callMe\":");
        text(profile.callMe);
        raw(",\"hope\":");
        text(profile.hope);
        if (profile.metAt) {
            raw(",\"metAt\":");
            date(*profile.metAt);
        }
        put('}');
    }

    void texts(const QStringList &list)
    {
        put('[');
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i > 0)
                put(',');
            text(list.at(i));
        }
        put(']');
    }

    void boolean(bool value)
    {
        if (value)
            raw("true");
        else
            raw("false");
    }

    void integer(qint64 value)
    {
        // Enough for the longest value, a minus sign and nineteen digits. The digits come out last
        // first, so the buffer is filled from its end.
        char digits[24];
        char *end = digits + sizeof digits;
        char *p = end;
        // Negated as an unsigned number: the smallest qint64 has no positive counterpart, but 0 -
        // quint64(value) gives its magnitude, 2^63.
        quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
        // Runs at least once, so that zero is written as "0".
        do {
            *--p = char('0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude);
        if (value < 0)
            *--p = '-';
        put(p, end - p);
    }

    void number(double value)
    {
        // JSON has no infinity or NaN, so null stands for them.
        if (!std::isfinite(value))
            raw("null");
        else if (value == std::floor(value) && std::abs(value) < 1e15)
            integer(qint64(value));
        else {
            // The shortest digits that read back as the same double: 0.1 comes out as 0.1 and not
            // with seventeen digits.
            const QByteArray shortest = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
            put(shortest.constData(), shortest.size());
        }
    }

    // The same text as number(Json::fromDate(date)), without the general double formatting for the usual
    // case: below 10^15 milliseconds the shortest form of a millisecond count divided by 1000 is its decimal.
    void date(const QDateTime &date)
    {
        const qint64 msecs = date.toMSecsSinceEpoch() - referenceMSecs;
        // Has the sign of msecs, so the digits below are taken from its absolute value.
        const qint64 fraction = msecs % 1000;
        if (fraction == 0 || msecs <= -1'000'000'000'000'000 || msecs >= 1'000'000'000'000'000) {
            number(Json::fromDate(date));
            return;
        }
        // The sign is written by itself, because the division drops it for less than a second:
        // -500 / 1000 is 0, yet the text must be -0.5.
        if (msecs < 0)
            put('-');
        integer(std::abs(msecs / 1000));
        // For 1234050 milliseconds the seconds are 1234 and the fraction is 50: the digits are
        // .050, and the trailing zero goes, leaving 1234.05.
        char digits[4] = {'.', char('0' + std::abs(fraction) / 100), char('0' + std::abs(fraction) / 10 % 10),
                          char('0' + std::abs(fraction) % 10)};
        qsizetype length = 4;
        // Stops before it reaches the point, since whole seconds were handled above and at least
        // one of the three digits is not zero.
        while (digits[length - 1] == '0')
            --length;
        put(digits, length);
    }

    void text(const QString &text)
    {
        // Straight into the output; a text that needs escapes (rare) is written again with them. The encoder
        // writes U+FFFD for a lone surrogate where toUtf8() writes "?": a text holding U+FFFD, escapes or a
        // last lone high surrogate (which the encoder would hold back) takes the general way.
        char *const quote = room(2 + 3 * text.size());
        *quote = '"';
        // Three bytes per unit are enough: a surrogate pair takes four bytes for two units. The
        // cursor has not moved yet, so when the quick way is given up, escaped() writes over what
        // was put here.
        char *const begin = quote + 1;
        if (text.isEmpty() || !text.back().isHighSurrogate()) {
            char *const end = m_encoder.appendToBuffer(begin, text);
            // 0xef begins all characters from U+F000 to U+FFFF, so a full-width letter also takes
            // the slow way; its bytes come out the same.
            if (nextToEscape<true>(begin, end) == end) {
                *end = '"';
                m_cursor = end + 1;
                return;
            }
        }
        escaped(text.toUtf8());
    }

    void escaped(const QByteArray &utf8)
    {
        static constexpr char hex[] = "0123456789abcdef";
        put('"');
        const char *start = utf8.constData();
        const char *const end = start + utf8.size();
        // Copies the stretch before each special byte in one piece, then writes its escape.
        // Multi-byte characters pass unchanged, as their bytes are all 0x80 or more.
        for (const char *p = nextToEscape<false>(start, end); p < end; p = nextToEscape<false>(start, end)) {
            put(start, p - start);
            start = p + 1;
            const auto c = static_cast<unsigned char>(*p);
            switch (c) {
            case '"':
                raw("\\\"");
                break;
            case '\\':
                raw("\\\\");
                break;
            case '\n':
                raw("\\n");
                break;
            case '\r':
                raw("\\r");
                break;
            case '\t':
                raw("\\t");
                break;
            default: {
                const char code[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xf]};
                put(code, sizeof code);
            }
            }
        }
        // What follows the last special byte, or the whole text when there was none.
        put(start, end - start);
        put('"');
    }

    QByteArray &m_out;
    // The next byte to write and, below, the end of the array's present size. Both point into
    // m_out and are set anew after each resize in room().
    char *m_cursor = nullptr;
    char *m_end = nullptr;
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

// A member's value as read: absent, null, a value, or the reason it was refused ("$: not a string").
template <typename T> struct Member
{
    bool present = false;
    bool null = false;
    T value{};
    // A refused value does not stop the reading; the reason waits here until Check looks at the
    // member.
    QString problem;
};

// One stored number: whole numbers that fit 64 bits stay exact, the rest are doubles.
struct Number
{
    bool integral = false;
    qint64 integer = 0;
    double real = 0;

    double toDouble() const { return integral ? double(integer) : real; }
};

// Reads the text once from front to back, with m_p as the one cursor. For the methods that read a
// whole value, false means broken syntax and ends the reading as "not JSON" (in storedId(), just
// that the quick way does not apply). A well-formed but unfit value leaves a problem text instead,
// and the reading goes on past it, so a syntax error further on still outranks it. Members are
// gathered in any order and checked once their object is complete.
class Reader
{
public:
    // Keeps pointers into the caller's bytes, so these must stay put while it reads. The records
    // it returns have texts of their own and do not need those bytes afterwards.
    Reader(const char *begin, const char *end)
        : m_p(begin)
        , m_end(end)
    {}

    std::optional<Vault> vault(QString *error)
    {
        static constexpr char byteOrderMark[] = "\xef\xbb\xbf";
        if (m_end - m_p >= 3 && std::memcmp(m_p, byteOrderMark, 3) == 0)
            m_p += 3;
        space();
        std::optional<Vault> vault;
        QString problem;
        bool read = false;
        // A text that begins with neither a brace nor a bracket leaves read false, so a bare
        // number or string is reported as not JSON.
        if (m_p < m_end && *m_p == '{') {
            read = record(vault, problem, &Reader::vaultMember, &Reader::finishVault);
        } else if (m_p < m_end && *m_p == '[') {
            // Well-formed, but not a vault: read as no value at all.
            read = skipValue();
            problem = QStringLiteral("$: null");
        }
        space();
        // Syntax comes first: a complete vault followed by anything but white space is refused
        // too.
        if (!read || m_p != m_end) {
            Json::fail(error, QStringLiteral("$"), QStringLiteral("not JSON"));
            return std::nullopt;
        }
        if (!vault && error)
            *error = problem;
        return vault;
    }

private:
    static constexpr int nestingLimit = 1024;

    struct VaultMembers
    {
        Member<QList<Thread>> threads;
        Member<QList<Note>> notes;
        // Optional inside, because optionalRecord() has the profile's own reader fill it directly.
        Member<std::optional<Profile>> profile;
    };
    struct ThreadMembers
    {
        Member<QString> id;
        Member<QList<Message>> messages;
        Member<QDateTime> updated;
        Member<bool> remembered;
        Member<qint64> savedCount;
        Member<QString> support;
    };
    struct MessageMembers
    {
        Member<QString> id, role, content;
        Member<QDateTime> at;
        Member<QStringList> council;
        Member<QString> specialist;
        Member<bool> opener;
        Member<QString> pictureOffer, picture;
    };
    struct NoteMembers
    {
        Member<QString> id;
        Member<QDateTime> at;
        Member<QString> summary;
        Member<QStringList> themes, commitments, helped, preferences;
        Member<bool> sensitive;
        Member<QString> thread;
        Member<QStringList> people;
        Member<QList<FollowUp>> followUps;
    };
    struct FollowUpMembers
    {
        Member<QString> id, about, on, ask, state;
        Member<bool> shown;
    };
    struct ProfileMembers
    {
        Member<QDateTime> metAt;
        Member<QString> callMe, broughtHere, hope, birthday;
        Member<QStringList> about, aboutFrom;
    };

    // Checks members in the order the records' fromJson() reads them and reports the first that failed.
    class Check
    {
    public:
        // The first failure is kept: once m_error is set, later calls return empty values that
        // result() does not use. For a member "notes" the path handed to Json::nested() is
        // "$.notes".
        template <typename T> T required(const char *name, Member<T> &member)
        {
            if (!m_error.isEmpty())
                return T{};
            if (!member.present)
                m_error = QStringLiteral("$.") + QLatin1String(name) + QStringLiteral(": missing");
            else if (member.null)
                m_error = QStringLiteral("$.") + QLatin1String(name) + QStringLiteral(": null");
            else if (!member.problem.isEmpty())
                m_error = Json::nested(QStringLiteral("$.") + QLatin1String(name), member.problem);
            return std::move(member.value);
        }
        // Missing and null both mean no value and are no error; a value of the wrong kind is one.
        template <typename T> std::optional<T> optional(const char *name, Member<T> &member)
        {
            if (!m_error.isEmpty() || !member.present || member.null)
                return std::nullopt;
            if (!member.problem.isEmpty()) {
                m_error = Json::nested(QStringLiteral("$.") + QLatin1String(name), member.problem);
                return std::nullopt;
            }
            return std::move(member.value);
        }
        // Chosen for a member whose value is optional already; the general form would wrap it a
        // second time.
        template <typename T> std::optional<T> optional(const char *name, Member<std::optional<T>> &member)
        {
            if (!m_error.isEmpty() || !member.present || member.null)
                return std::nullopt;
            if (!member.problem.isEmpty()) {
                m_error = Json::nested(QStringLiteral("$.") + QLatin1String(name), member.problem);
                return std::nullopt;
            }
            return std::move(member.value);
        }
        // Fills either out or problem, which is how the caller tells a record from a refusal.
        template <typename T> void result(std::optional<T> &out, QString &problem, T &&value)
        {
            if (m_error.isEmpty())
                out = std::move(value);
            else
                problem = m_error;
        }

    private:
        QString m_error;
    };

    // Lengths first, so memcmp() stays inside both texts and "about" is not taken for "aboutFrom".
    template <qsizetype N> static bool is(QByteArrayView key, const char (&name)[N])
    {
        return key.size() == N - 1 && std::memcmp(key.data(), name, N - 1) == 0;
    }

    // Records -------------------------------------------------------------------------------------------

    // Reads the object at the cursor member by member into Members, then makes the record of them.
    template <typename T, typename Members>
    bool record(std::optional<T> &out, QString &problem, bool (Reader::*member)(QByteArrayView, Members &),
                void (*finish)(Members &, std::optional<T> &, QString &))
    {
        // Fresh for each object, so a member missing in one thread cannot keep the value of the
        // thread before.
        Members members;
        if (!object([&](QByteArrayView key) { return (this->*member)(key, members); }))
            return false;
        // Runs after the closing brace, since only then is it certain which members are missing.
        finish(members, out, problem);
        return true;
    }

    bool vaultMember(QByteArrayView key, VaultMembers &m)
    {
        if (is(key, "threads"))
            return list(m.threads, &Reader::thread);
        if (is(key, "notes"))
            return list(m.notes, &Reader::note);
        if (is(key, "profile"))
            return optionalRecord(m.profile, &Reader::profile);
        // An unknown member is passed over but must still be valid JSON.
        return skipValue();
    }
    static void finishVault(VaultMembers &m, std::optional<Vault> &out, QString &problem)
    {
        Check check;
        // Arguments in braces are evaluated from left to right, which fixes the order of the
        // checks: with both lists missing, "threads" is the one reported. The order must also be
        // that of the record's fields, which these values fill.
        Vault vault{check.required("threads", m.threads), check.required("notes", m.notes),
                    check.optional("profile", m.profile)};
        check.result(out, problem, std::move(vault));
    }

    bool thread(std::optional<Thread> &out, QString &problem)
    {
        return record(out, problem, &Reader::threadMember, &Reader::finishThread);
    }
    bool threadMember(QByteArrayView key, ThreadMembers &m)
    {
        if (is(key, "id"))
            return id(m.id);
        if (is(key, "messages"))
            return list(m.messages, &Reader::message);
        if (is(key, "updated"))
            return date(m.updated);
        if (is(key, "remembered"))
            return boolean(m.remembered);
        if (is(key, "savedCount"))
            return integer(m.savedCount);
        if (is(key, "support"))
            return text(m.support);
        return skipValue();
    }
    static void finishThread(ThreadMembers &m, std::optional<Thread> &out, QString &problem)
    {
        Check check;
        Thread thread{check.required("id", m.id),
                      check.required("messages", m.messages),
                      check.required("updated", m.updated),
                      check.required("remembered", m.remembered),
                      check.optional("savedCount", m.savedCount),
                      check.optional("support", m.support)};
        check.result(out, problem, std::move(thread));
    }

    bool message(std::optional<Message> &out, QString &problem)
    {
        return record(out, problem, &Reader::messageMember, &Reader::finishMessage);
    }
    bool messageMember(QByteArrayView key, MessageMembers &m)
    {
        if (is(key, "at"))
            return date(m.at);
        if (is(key, "content"))
            return text(m.content);
        if (is(key, "id"))
            return id(m.id);
        if (is(key, "role"))
            return role(m.role);
        if (is(key, "council"))
            return texts(m.council);
        if (is(key, "specialist"))
            return text(m.specialist);
        if (is(key, "opener"))
            return boolean(m.opener);
        if (is(key, "pictureOffer"))
            return text(m.pictureOffer);
        if (is(key, "picture"))
            return text(m.picture);
        return skipValue();
    }
    static void finishMessage(MessageMembers &m, std::optional<Message> &out, QString &problem)
    {
        Check check;
        Message message{check.required("id", m.id),           check.required("role", m.role),
                        check.required("content", m.content), check.required("at", m.at),
                        check.optional("council", m.council), check.optional("specialist", m.specialist),
                        check.optional("opener", m.opener),   check.optional("pictureOffer", m.pictureOffer),
                        check.optional("picture", m.picture)};
        check.result(out, problem, std::move(message));
    }

    bool note(std::optional<Note> &out, QString &problem)
    {
        return record(out, problem, &Reader::noteMember, &Reader::finishNote);
    }
    bool noteMember(QByteArrayView key, NoteMembers &m)
    {
        if (is(key, "id"))
            return id(m.id);
        if (is(key, "at"))
            return date(m.at);
        if (is(key, "summary"))
            return text(m.summary);
        if (is(key, "themes"))
            return texts(m.themes);
        if (is(key, "commitments"))
            return texts(m.commitments);
        if (is(key, "helped"))
            return texts(m.helped);
        if (is(key, "preferences"))
            return texts(m.preferences);
        if (is(key, "sensitive"))
            return boolean(m.sensitive);
        // Read as an identifier, so it gets the same form as a thread's own id and the two can be
        // compared.
        if (is(key, "thread"))
            return id(m.thread);
        if (is(key, "people"))
            return texts(m.people);
        if (is(key, "followUps"))
            return list(m.followUps, &Reader::followUp);
        return skipValue();
    }
    static void finishNote(NoteMembers &m, std::optional<Note> &out, QString &problem)
    {
        Check check;
        Note note{check.required("id", m.id),
                  check.required("at", m.at),
                  check.required("summary", m.summary),
                  check.required("themes", m.themes),
                  check.required("commitments", m.commitments),
                  check.required("helped", m.helped),
                  check.required("preferences", m.preferences),
                  check.required("sensitive", m.sensitive),
                  check.optional("thread", m.thread),
                  check.optional("people", m.people),
                  check.optional("followUps", m.followUps)};
        check.result(out, problem, std::move(note));
    }

    bool followUp(std::optional<FollowUp> &out, QString &problem)
    {
        return record(out, problem, &Reader::followUpMember, &Reader::finishFollowUp);
    }
    bool followUpMember(QByteArrayView key, FollowUpMembers &m)
    {
        if (is(key, "id"))
            return id(m.id);
        if (is(key, "about"))
            return text(m.about);
        // Kept as text as it stands; its form is not checked here.
        if (is(key, "on"))
            return text(m.on);
        if (is(key, "ask"))
            return text(m.ask);
        if (is(key, "state"))
            return text(m.state);
        if (is(key, "shown"))
            return boolean(m.shown);
        return skipValue();
    }
    static void finishFollowUp(FollowUpMembers &m, std::optional<FollowUp> &out, QString &problem)
    {
        Check check;
        FollowUp followUp{check.required("id", m.id),       check.required("about", m.about),
                          check.required("on", m.on),       check.required("ask", m.ask),
                          check.required("state", m.state), check.required("shown", m.shown)};
        check.result(out, problem, std::move(followUp));
    }

    bool profile(std::optional<Profile> &out, QString &problem)
    {
        return record(out, problem, &Reader::profileMember, &Reader::finishProfile);
    }
    bool profileMember(QByteArrayView key, ProfileMembers &m)
    {
        if (is(key, "metAt"))
            return date(m.metAt);
        if (is(key, "callMe"))
            return text(m.callMe);
        if (is(key, "broughtHere"))
            return text(m.broughtHere);
        if (is(key, "hope"))
            return text(m.hope);
        if (is(key, "birthday"))
            return text(m.birthday);
        if (is(key, "about"))
            return texts(m.about);
        if (is(key, "aboutFrom"))
            return texts(m.aboutFrom);
        return skipValue();
    }
    static void finishProfile(ProfileMembers &m, std::optional<Profile> &out, QString &problem)
    {
        Check check;
        // Checked in field order, which is not the order the writer uses: "metAt" is checked first
        // here and written last.
        Profile profile{check.optional("metAt", m.metAt),
                        check.required("callMe", m.callMe),
                        check.required("broughtHere", m.broughtHere),
                        check.required("hope", m.hope),
                        check.optional("birthday", m.birthday),
                        check.optional("about", m.about),
                        check.optional("aboutFrom", m.aboutFrom)};
        check.result(out, problem, std::move(profile));
    }

    // Members -------------------------------------------------------------------------------------------

    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind() const
    {
        // One byte decides. Whatever begins none of the other kinds counts as a number, where the
        // conversion then fails: for an x, number() finds no digits and returns false. The cursor
        // must be before m_end.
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

    static QString typeProblem(Kind kind, const char *expected)
    {
        return kind == Kind::Null ? QStringLiteral("$: null") : QStringLiteral("$: not ") + QLatin1String(expected);
    }

    // Starts a member's value (a repeated member replaces the earlier one); false at the end of the text.
    template <typename T> bool start(Member<T> &member)
    {
        // Wiping the member drops the value, the null flag and the problem of an earlier one with
        // the same name.
        member = Member<T>{};
        member.present = true;
        return m_p < m_end;
    }

    // A value of another kind than wanted: read over, noted as null or as the problem.
    template <typename T> bool other(Member<T> &member, Kind kind, const char *expected)
    {
        if (kind == Kind::Null)
            member.null = true;
        else
            member.problem = typeProblem(kind, expected);
        // The value must be read over even though it is refused, or the cursor would not reach the
        // comma or bracket that the caller looks for next.
        return skipValue();
    }

    bool text(Member<QString> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::String)
            return other(member, kind(), "a string");
        return string(member.value);
    }

    // A message's role, most often one of two words: those share one copy each.
    bool role(Member<QString> &member)
    {
        for (const QString &word : {m_user, m_assistant}) {
            const qsizetype length = word.size();
            // Compared with both quotes in place, so "users" does not match "user": the byte after
            // the four letters must be the closing quote. Other words, or one written with
            // escapes, are read by text().
            if (m_end - m_p >= length + 2 && m_p[0] == '"' && m_p[length + 1] == '"' &&
                QLatin1StringView(m_p + 1, length) == word) {
                // Its answer is not needed: the length test has shown that there are bytes left.
                start(member);
                member.value = word;
                m_p += length + 2;
                return true;
            }
        }
        return text(member);
    }

    // An identifier as it is stored (upper case, hyphens in place), straight from its bytes.
    bool storedId(Member<QString> &member)
    {
        // 36 characters and two quotes make 38 bytes. On false the cursor has not moved, and id()
        // reads the value the general way.
        const char *p = m_p;
        if (m_end - p < 38 || p[0] != '"' || p[37] != '"')
            return false;
        // Checked without a branch per character: the four hyphens, and digits or "A" to "F" around them.
        bool stored = p[9] == '-' && p[14] == '-' && p[19] == '-' && p[24] == '-';
        // Position i of the identifier is p[1 + i] because of the opening quote. The four hyphen
        // positions are let through, as they were tested above.
        for (int i = 0; i < 36; ++i)
            stored &= i == 8 || i == 13 || i == 18 || i == 23 || upperHexDigits[static_cast<unsigned char>(p[1 + i])];
        if (!stored)
            return false;
        QChar *const start = room(36);
        member.value = shared(start, utf8ToUtf16(p + 1, p + 37, start));
        m_p += 38;
        return true;
    }

    bool id(Member<QString> &member)
    {
        if (!start(member))
            return false;
        if (storedId(member))
            return true;
        if (kind() != Kind::String)
            return other(member, kind(), "an identifier");
        QString text;
        if (!string(text))
            return false;
        // The string was read whole, so an unfit one is a refused value and not a syntax error.
        if (std::optional<QString> id = Json::canonicalId(text))
            member.value = std::move(*id);
        else
            member.problem = typeProblem(Kind::String, "an identifier");
        return true;
    }

    bool date(Member<QDateTime> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Number)
            return other(member, kind(), "a date");
        Number stored;
        if (!number(stored))
            return false;
        if (std::optional<QDateTime> date = Json::toDate(stored.toDouble()))
            member.value = std::move(*date);
        else
            member.problem = typeProblem(Kind::Number, "a date");
        return true;
    }

    bool integer(Member<qint64> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Number)
            return other(member, kind(), "an integer");
        Number stored;
        if (!number(stored))
            return false;
        if (stored.integral) {
            member.value = stored.integer;
            return true;
        }
        // A double counts when it is whole and inside the 64-bit range.
        const double value = stored.real;
        // 2^63 itself is left out because qint64 ends one below it. 5.0 passes as 5; 5.5 is
        // refused, since trunc() changes it.
        if (value >= -9223372036854775808.0 && value < 9223372036854775808.0 && value == std::trunc(value))
            member.value = qint64(value);
        else
            member.problem = typeProblem(Kind::Number, "an integer");
        return true;
    }

    bool boolean(Member<bool> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Boolean)
            return other(member, kind(), "a boolean");
        return literal(member.value);
    }

    bool texts(Member<QStringList> &member)
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Array)
            return other(member, kind(), "an array");
        qsizetype index = 0;
        return array([&] {
            const Kind element = kind();
            // Counted for each element, refused or not, so the index in the message is the
            // position in the text.
            const qsizetype at = index++;
            if (element == Kind::String) {
                QString text;
                if (!string(text))
                    return false;
                member.value.append(std::move(text));
                return true;
            }
            // The first refused element gives the message; the rest is still read for its syntax.
            if (member.problem.isEmpty())
                member.problem = Json::nested(QStringLiteral("$[%1]").arg(at), typeProblem(element, "a string"));
            return skipValue();
        });
    }

    template <typename T> bool list(Member<QList<T>> &member, bool (Reader::*read)(std::optional<T> &, QString &))
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Array)
            return other(member, kind(), "an array");
        qsizetype index = 0;
        return array([&] {
            const Kind element = kind();
            const qsizetype at = index++;
            QString problem;
            if (element == Kind::Object) {
                std::optional<T> record;
                if (!(this->*read)(record, problem))
                    return false;
                // Without a record the problem is passed up with its index. Check then refuses the
                // record that owns the list, and so on up to the vault: one unfit message is
                // enough for decode() to return nothing.
                if (record) {
                    member.value.append(std::move(*record));
                    return true;
                }
            } else {
                problem = typeProblem(element, "an object");
                if (!skipValue())
                    return false;
            }
            if (member.problem.isEmpty())
                member.problem = Json::nested(QStringLiteral("$[%1]").arg(at), problem);
            return true;
        });
    }

    template <typename T>
    bool optionalRecord(Member<std::optional<T>> &member, bool (Reader::*read)(std::optional<T> &, QString &))
    {
        if (!start(member))
            return false;
        if (kind() != Kind::Object)
            return other(member, kind(), "an object");
        // A refused record leaves the value empty and the problem set, which optional() then
        // reports.
        return (this->*read)(member.value, member.problem);
    }

    // Syntax --------------------------------------------------------------------------------------------

    void space()
    {
        // The four white space characters JSON knows, and no others.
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
        // Limits the recursion, and with it the stack a deeply nested text can use. The depth is
        // not restored on failure, since a failure ends the reading.
        if (++m_depth > nestingLimit)
            return false;
        ++m_p; // '{'
        if (take('}'))
            return --m_depth, true;
        // Outside the loop because key may point into keyBytes while member() runs; both are used
        // just for names that need decoding.
        QString decodedKey;
        QByteArray keyBytes;
        // After a comma another name must follow, so a comma before the closing brace is refused.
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
        // Arrays and objects share one counter, so the limit holds for any mixture of the two.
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
        // This pass finds the closing quote and refuses what is malformed, so that the second one
        // can convert without tests of its own.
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
            // The escaped byte is stepped over whatever it is, so an escaped quote does not end
            // the string and an escaped backslash does not begin another escape.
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
                // Jumps to the next escape; the stretch before it is plain UTF-8 and is converted
                // as one piece.
                q = static_cast<const char *>(std::memchr(q, '\\', size_t(p - q)));
                if (!q)
                    break;
                to = utf8ToUtf16(segment, q, to);
                const char e = q[1];
                // Past the backslash and the byte after it, so that the second of two backslashes
                // is not found by the next search.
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

    // Lower-case digits are not in it: an identifier written with them fails the quick test and
    // goes to Json::canonicalId().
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
        // More than units, not just as many, because shared() adds a zero. Before the first text
        // both pointers are null, so the test fails even for an empty string, and a block is made.
        if (m_limit - m_free > units)
            return m_free;
        // From 4096 units up. So when a block is given up for a new one, the text that did not fit
        // was shorter than that, and less than a quarter of the block is left unused.
        if (units >= textBlockUnits / 4) {
            // A long text gets a block of its own; the current one stays in use.
            m_long = QString(units, Qt::Uninitialized);
            return m_long.data();
        }
        // The old block is let go here, but lives on through the texts that share it.
        m_texts = QString(textBlockUnits, Qt::Uninitialized);
        m_free = m_texts.data();
        // One more than the block's size: a QString also has room for its terminating zero.
        m_limit = m_free + textBlockUnits + 1;
        return m_free;
    }

    // The text written from start to end, as a string sharing the block it was written in.
    QString shared(QChar *start, QChar *end)
    {
        *end = QChar();
        // Tells from the address which of the two blocks room() gave. So shared() must follow its
        // room() with no other call to room() in between.
        QString &block = start == m_free ? m_texts : m_long;
        QString::DataPointer &data = block.data_ptr();
        // A data pointer built from a raw header does not count itself. Without this the block
        // would be freed while texts still point into it.
        data.d_ptr()->ref();
        // The next text begins after this one's zero. A long text has a block to itself, so the
        // place in the current one does not move.
        if (&block == &m_texts)
            m_free = end + 1;
        return QString(QString::DataPointer(data.d_ptr(), reinterpret_cast<char16_t *>(start), end - start));
    }

    bool literal(bool &value)
    {
        // Nothing is asked of the byte after the word: in "truex" the x remains, and the enclosing
        // object or array fails to find its comma or end.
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
        // Leaves value as it was. boolean() does not get here, since it turns null away before.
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
        // A zero ends the whole part: of "012" just the 0 is taken, and the 12 left over is a
        // syntax error for the caller.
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
            // Numbers of at most fifteen digits stay below 10^15 and so below 2^53, where doubles
            // hold whole numbers exactly. For -12.5 the mantissa is 125, divided by 10^1 and
            // negated at the end.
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
        // Whole numbers of sixteen digits and more stay exact here as long as they fit 64 bits; a
        // larger one falls through to a double.
        if (!exponent && fraction == 0) {
            out.integer = text.toLongLong(&ok);
            if (ok) {
                out.integral = true;
                return true;
            }
        }
        // ".5", "1." and numbers with an exponent also end here. One too large for a double, such
        // as 1e400, gives ok = false and is refused.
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
            // Strings passed over are decoded like any other, so they too must be well-formed.
            QString ignored;
            return string(ignored);
        }
        case Kind::Array:
            // Nested values come back to this method through array() and object(), so they count
            // towards the nesting limit too.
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
    // The current block; m_free is the first unused unit in it and m_limit the end of its room.
    QString m_texts;
    QChar *m_free = nullptr;
    QChar *m_limit = nullptr;
    QString m_long; // the block of the last long text
    // How many objects and arrays are open around the cursor.
    int m_depth = 0;
    // Held for the life of the reader, so that messages with one of these roles share its text
    // instead of each having a copy.
    const QString m_user = QStringLiteral("user");
    const QString m_assistant = QStringLiteral("assistant");
};

} // namespace VaultText
} // namespace

void Vault::encode(QByteArray &out) const
{
    // Room for the usual case up front: the texts dominate, and most are ASCII.
    qsizetype estimate = 64;
    // Names and punctuation count at a flat rate, the content with an eighth more for longer
    // characters. One thread with one message of 800 characters gives 64 + 160 + 200 + 800 + 100 =
    // 1324. Too low an estimate costs a resize in room(), nothing more.
    for (const Thread &thread : threads) {
        estimate += 160;
        for (const Message &message : thread.messages)
            estimate += 200 + message.content.size() + message.content.size() / 8;
    }
    estimate += notes.size() * 512;
    // The writer is a temporary: its destructor, which gives out its final size, has run when the
    // statement ends.
    VaultText::Writer(out, estimate).vault(*this);
}

QByteArray Vault::encode() const
{
    QByteArray out;
    encode(out);
    return out;
}

std::optional<Vault> Vault::decode(QByteArrayView json, QString *error)
{
    // The text need not end in a zero, since the reader goes by the end pointer.
    return VaultText::Reader(json.data(), json.data() + json.size()).vault(error);
}

} // namespace Chat
