// The vault's JSON written directly, without a QJsonDocument tree in between: every save writes the whole vault, a
// few MiB for a long history. The writer gives exactly the bytes of the records' toJson() written compactly: members
// in the order of their names, dates as seconds since 2001 in the shortest form that reads back, absent optionals
// left out.
#include "ChatRecords.h"

#include "Json.h"

#include <QStringEncoder>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Chat {
namespace VaultText {
namespace {

// The first byte in [p, end) that a JSON string must escape: a quote, a backslash or a control character;
// with alsoEf, also the first byte 0xEF, with which U+FFFD begins.
template <bool alsoEf> const char *nextToEscape(const char *p, const char *end)
{
#if defined(__SSE2__)
    // Sixteen bytes are tested at a time, with the same conditions as in the plain loop below,
    // which does the rest and the whole text where SSE2 is missing.
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i lastControl = _mm_set1_epi8(0x1f);
    // Without alsoEf this repeats the quote, so the fourth comparison adds no hits and the loop
    // needs no second form.
    const __m128i ef = _mm_set1_epi8(char(alsoEf ? 0xef : '"'));
    // Loads full blocks of 16 only, so nothing past end is read.
    for (; end - p >= 16; p += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // SSE2 has no unsigned "less than" for bytes. The smaller of a byte and 0x1f equals the
        // byte exactly when it is at most 0x1f, so bytes from 0x80 up don't count as control
        // characters.
        const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(chunk, lastControl), chunk);
        const __m128i hits = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(chunk, quote), _mm_cmpeq_epi8(chunk, backslash)),
                                          _mm_or_si128(control, _mm_cmpeq_epi8(chunk, ef)));
        // Bit i of the mask stands for byte i, so the lowest set bit is the first hit: a mask of
        // binary 1000 gives p + 3.
        if (const int mask = _mm_movemask_epi8(hits))
            return p + std::countr_zero(unsigned(mask));
    }
#endif
    for (; p < end; ++p) {
        // Where char is signed, the bytes of non-ASCII text would be negative and pass for control
        // characters without this cast.
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c == '"' || c == '\\' || (alsoEf && c == 0xef))
            return p;
    }
    return end;
}

// 2001-01-01 00:00:00 UTC in milliseconds since the Unix epoch.
constexpr qint64 referenceMSecs = 978307200000;

// Writes straight into the array's memory: out is made larger than needed, m_cursor marks the end
// of what is written, and the destructor cuts off the rest. Until then the size of out says
// nothing about the text, and no one else may change out.
class Writer
{
public:
    // Writes after what out holds, with room for expected bytes to start with.
    Writer(QByteArray &out, qsizetype expected)
        : m_out(out)
    {
        const qsizetype used = m_out.size();
        m_out.resize(used + std::max<qsizetype>(expected, 256));
        // Taken after the resize, which may move the data; data() also detaches the array from any
        // copy that shares it.
        m_cursor = m_out.data() + used;
        m_end = m_out.data() + m_out.size();
    }
    // Without this the unwritten bytes after the cursor would remain part of the output.
    ~Writer() { m_out.resize(m_cursor - m_out.constData()); }
    // A copy would have its own cursor into the same array, and both destructors would cut it.
    Writer(const Writer &) = delete;
    Writer &operator=(const Writer &) = delete;

    // The comma belongs to the member that follows, so an absent profile leaves no gap: an empty
    // vault gives {"notes":[],"threads":[]}.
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
        // Growing may move the data, so a pointer from an earlier call is no longer valid after
        // the next one. The cursor isn't advanced here; the caller does that once the bytes are
        // written.
        if (m_end - m_cursor < length) {
            const qsizetype used = m_cursor - m_out.constData();
            // Doubling keeps the number of moves low; the second value matters when a single text
            // is longer than that.
            m_out.resize(std::max(2 * m_out.size(), used + length));
            m_cursor = m_out.data() + used;
            m_end = m_out.data() + m_out.size();
        }
        return m_cursor;
    }
    void put(char c)
    {
        *room(1) = c;
        ++m_cursor;
    }
    // The text must not lie in the output itself, as room() may move that before the copy.
    void put(const char *text, qsizetype length)
    {
        std::memcpy(room(length), text, size_t(length));
        m_cursor += length;
    }
    // For literals only: N counts the terminator, which is left out.
    template <qsizetype N> void raw(const char (&text)[N]) { put(text, N - 1); }

    // Writes the commas but not the brackets, which the callers put around it; texts() writes its
    // own.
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

    // The required "at" comes first, so each member after it, present or not, can carry its own
    // leading comma.
    void message(const Message &message)
    {
        raw("{\"at\":");
        date(message.at);
        raw(",\"content\":");
        text(message.content);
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
        // An absent list is left out, while an empty one is written as []; the reader keeps the
        // two apart.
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
        // Three optional members sort before the first required one, "broughtHere", so they carry
        // their comma behind them. From there on the comma goes in front again.
        put('{');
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
        // The longest value has 19 digits and a sign, 20 characters in all. The digits are filled
        // in from the end, since the last one is found first.
        char digits[24];
        char *end = digits + sizeof digits;
        char *p = end;
        // Negated as unsigned, because the smallest qint64 has no positive counterpart:
        // -9223372036854775808 gives the magnitude 9223372036854775808.
        quint64 magnitude = value < 0 ? 0 - quint64(value) : quint64(value);
        // The test comes after the first digit, so that zero is written as "0".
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
        // JSON has no way to write infinity or NaN. Whole values below 10^15 get plain digits, and
        // the limit also keeps the cast to qint64 in range.
        if (!std::isfinite(value))
            raw("null");
        else if (value == std::floor(value) && std::abs(value) < 1e15)
            integer(qint64(value));
        else {
            const QByteArray shortest = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
            put(shortest.constData(), shortest.size());
        }
    }

    // The same text as number(Json::fromDate(date)), without the general double formatting for the usual
    // case: below 10^15 milliseconds the shortest form of a millisecond count divided by 1000 is its decimal.
    void date(const QDateTime &date)
    {
        // 1250 milliseconds after the reference leave a fraction of 250: "1" is written, then
        // ".250" shortened to ".25", which gives 1.25.
        const qint64 msecs = date.toMSecsSinceEpoch() - referenceMSecs;
        const qint64 fraction = msecs % 1000;
        // Without a fraction there would be nothing to put after the point, so whole seconds go to
        // number() as well.
        if (fraction == 0 || msecs <= -1'000'000'000'000'000 || msecs >= 1'000'000'000'000'000) {
            number(Json::fromDate(date));
            return;
        }
        // The sign is written on its own because the whole part can be zero: -250 milliseconds
        // give 0 seconds, and integer(0) would lose the minus of -0.25.
        if (msecs < 0)
            put('-');
        integer(std::abs(msecs / 1000));
        char digits[4] = {'.', char('0' + std::abs(fraction) / 100), char('0' + std::abs(fraction) / 10 % 10),
                          char('0' + std::abs(fraction) % 10)};
        qsizetype length = 4;
        // Stops at the latest at the first digit after the point, since a fraction of zero has
        // been dealt with above.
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
        char *const begin = quote + 1;
        // The test for an empty text comes first because back() needs a character to look at.
        if (text.isEmpty() || !text.back().isHighSurrogate()) {
            // UTF-8 takes at most three bytes for a UTF-16 unit, and four for a surrogate pair of
            // two units, so the text and both quotes fit the room asked for.
            char *const end = m_encoder.appendToBuffer(begin, text);
            if (nextToEscape<true>(begin, end) == end) {
                *end = '"';
                // The cursor moves only on success. Otherwise it still stands at the opening
                // quote, and escaped() writes over the attempt.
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
        // Each round copies the run before the next byte to escape in one piece, then writes the
        // escape and goes on behind that byte.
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
        // The rest after the last escape, or the whole text if there was none.
        put(start, end - start);
        put('"');
    }

    QByteArray &m_out;
    char *m_cursor = nullptr;
    char *m_end = nullptr;
    // One encoder serves all texts; being stateless, it carries nothing over from one to the next.
    QStringEncoder m_encoder{QStringEncoder::Utf8, QStringEncoder::Flag::Stateless};
};

} // namespace
} // namespace VaultText

// Appends to what out already holds. The estimate affects speed only: too low and room() grows the
// array, too high and the Writer's destructor trims it.
void Vault::encode(QByteArray &out) const
{
    // Room for the usual case up front: the texts dominate, and most are ASCII.
    qsizetype estimate = 64;
    for (const Thread &thread : threads) {
        estimate += 160;
        // The extra eighth leaves space for escapes and non-ASCII characters: a content of 800
        // characters counts as 200 + 800 + 100 = 1100 bytes.
        for (const Message &message : thread.messages)
            estimate += 200 + message.content.size() + message.content.size() / 8;
    }
    estimate += notes.size() * 512;
    // The Writer is a temporary, so its destructor has cut out to the right size by the end of
    // this statement.
    VaultText::Writer(out, estimate).vault(*this);
}

QByteArray Vault::encode() const
{
    QByteArray out;
    encode(out);
    return out;
}

} // namespace Chat
