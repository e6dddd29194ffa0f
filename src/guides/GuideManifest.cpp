/*
 * Turns outside JSON into guide values, bounds their texts and list lengths, and writes them back
 * as JSON. Each object is decoded through a small reader that remembers the first failure, so a
 * decoder reads its members in a row and checks once before using them. Decoding applies no caps:
 * cleaned() is a separate step that returns a bounded copy. The encoder uses the decoder's member
 * names and the hash is taken from the encoding, so a new field has to be added to fromJson(),
 * toJson() and, if it needs a cap, cleaned().
 */
#include "GuideManifest.h"

#include "Json.h"
#include "Language.h"
#include "Text.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace {

// Reads the members of one object; the first failure is kept and every later read gives nothing.
class Reader
{
public:
    // A value that is no object leaves the reader failed from the start: every read then gives
    // nothing and ok() is false, without the decoder having to test for it.
    Reader(const QJsonValue &json, QString *error)
        : m_error(error)
    {
        if (const auto object = Json::toObject(json, error))
            m_object = *object;
        else
            m_failed = true;
    }

    bool ok() const { return !m_failed; }

    // The result type is whatever the decoder returns, an optional, so an empty one can stand for
    // failure. JSON null counts as missing. The value may be dereferenced only once ok() has been
    // seen to hold.
    template <typename Decode> auto required(const QString &name, Decode decode)
    {
        using Result = decltype(decode(QJsonValue(), static_cast<QString *>(nullptr)));
        // Leaving before anything is looked up keeps the first reason: when an author lacks both
        // name and kind, the error speaks of name alone.
        if (m_failed)
            return Result();
        const QJsonValue value = m_object.value(name);
        if (value.isUndefined() || value.isNull()) {
            Json::fail(m_error, QStringLiteral("$.") + name, QStringLiteral("missing"));
            m_failed = true;
            return Result();
        }
        return read(name, value, decode);
    }

    // Absent or null give the absent value; anything else must decode.
    template <typename Decode> auto optional(const QString &name, Decode decode)
    {
        using Result = decltype(decode(QJsonValue(), static_cast<QString *>(nullptr)));
        const QJsonValue value = m_object.value(name);
        // An empty result can mean absent or failed to decode; only ok() tells the two apart.
        if (m_failed || value.isUndefined() || value.isNull())
            return Result();
        return read(name, value, decode);
    }

private:
    template <typename Decode> auto read(const QString &name, const QJsonValue &value, Decode decode)
    {
        // The decoder reports into a string of its own, and the path to this member is put in
        // front afterwards: "$.kind: missing" from inside the author becomes "$.author.kind:
        // missing".
        QString inner;
        auto decoded = decode(value, &inner);
        if (!decoded) {
            if (m_error)
                *m_error = Json::nested(QStringLiteral("$.") + name, inner);
            m_failed = true;
        }
        return decoded;
    }

    QJsonObject m_object;
    QString *m_error;
    bool m_failed = false;
};

std::optional<QString> text(const QJsonValue &json, QString *error)
{
    return Json::toText(json, error);
}

std::optional<QStringList> texts(const QJsonValue &json, QString *error)
{
    return Json::decodeList<QString>(json, Json::toText, error);
}

std::optional<GuideManifest::Author> author(const QJsonValue &json, QString *error)
{
    Reader r(json, error);
    const auto name = r.required(QStringLiteral("name"), text);
    const auto kind = r.required(QStringLiteral("kind"), text);
    // Once ok() holds, both required values are present, so the dereferences below cannot meet an
    // empty optional. The decoders that follow rely on the same order of reads, check, then use.
    if (!r.ok())
        return std::nullopt;
    return GuideManifest::Author{*name, *kind};
}

std::optional<GuideManifest::Persona> persona(const QJsonValue &json, QString *error)
{
    Reader r(json, error);
    const auto name = r.required(QStringLiteral("name"), text);
    const auto manner = r.required(QStringLiteral("manner"), text);
    const auto leads = r.optional(QStringLiteral("leads"), texts);
    if (!r.ok())
        return std::nullopt;
    return GuideManifest::Persona{*name, *manner, leads};
}

std::optional<GuideManifest::Habit> habit(const QJsonValue &json, QString *error)
{
    Reader r(json, error);
    const auto title = r.required(QStringLiteral("title"), text);
    const auto when = r.optional(QStringLiteral("when"), text);
    if (!r.ok())
        return std::nullopt;
    return GuideManifest::Habit{*title, when};
}

std::optional<GuideManifest::Column> column(const QJsonValue &json, QString *error)
{
    Reader r(json, error);
    const auto title = r.required(QStringLiteral("title"), text);
    const auto cards = r.optional(QStringLiteral("cards"), texts);
    if (!r.ok())
        return std::nullopt;
    return GuideManifest::Column{*title, cards};
}

// An object with neither list still decodes, as a journal that is present but has no questions.
std::optional<GuideManifest::Journal> journal(const QJsonValue &json, QString *error)
{
    Reader r(json, error);
    const auto morning = r.optional(QStringLiteral("morning"), texts);
    const auto evening = r.optional(QStringLiteral("evening"), texts);
    if (!r.ok())
        return std::nullopt;
    return GuideManifest::Journal{morning, evening};
}

// Only kind has to be there, so code that shows a source must cope with one that has no id, title
// or url.
std::optional<GuideManifest::Source> source(const QJsonValue &json, QString *error)
{
    Reader r(json, error);
    const auto kind = r.required(QStringLiteral("kind"), text);
    const auto id = r.optional(QStringLiteral("id"), text);
    const auto title = r.optional(QStringLiteral("title"), text);
    const auto url = r.optional(QStringLiteral("url"), text);
    if (!r.ok())
        return std::nullopt;
    return GuideManifest::Source{*kind, id, title, url};
}

// Makes a decoder of a list out of a decoder of one element, in the shape Reader expects. The
// lambda copies decode, since it is called after this function has returned. T cannot be deduced
// from the argument and has to be named by the caller.
template <typename T, typename Decode> auto listOf(Decode decode)
{
    return [decode](const QJsonValue &json, QString *error) { return Json::decodeList<T>(json, decode, error); };
}

// Cleans each text, drops the emptied ones, then keeps the first count: blanks never take a place.
QStringList cleanedThenCapped(const QStringList &list, int limit, int count)
{
    QStringList kept;
    for (const QString &entry : list) {
        QString cleaned = GuideManifest::cleanText(entry, limit);
        if (cleaned.isEmpty())
            continue;
        kept.append(std::move(cleaned));
        // The size is tested after the append, so count must be at least 1; with 0 the size would
        // step past it and the whole list would be taken. With a count of 4 and the entries "a", "
        // ", "b", "c", "d", the blank is passed over and the other four are kept.
        if (kept.size() == count)
            break;
    }
    return kept;
}

std::optional<QStringList> cleanedList(const std::optional<QStringList> &list, int limit, int count)
{
    // An absent list stays absent, while one whose entries all clean to nothing becomes an empty
    // list.
    if (!list)
        return std::nullopt;
    return cleanedThenCapped(*list, limit, count);
}

} // namespace

std::optional<GuideManifest> GuideManifest::fromJson(const QJsonValue &json, QString *error)
{
    Reader r(json, error);
    const auto slug = r.required(QStringLiteral("slug"), text);
    const auto version = r.required(QStringLiteral("version"), Json::toInteger);
    const auto title = r.required(QStringLiteral("title"), text);
    const auto summary = r.required(QStringLiteral("summary"), text);
    // Inside this member function the plain name would find the field author, so the :: reaches
    // the decoder of the same name. persona and journal need it too; habit, column and source
    // clash with no field.
    const auto by = r.required(QStringLiteral("author"), ::author);
    const auto category = r.required(QStringLiteral("category"), text);
    const auto voice = r.optional(QStringLiteral("persona"), ::persona);
    const auto protocol = r.optional(QStringLiteral("protocol"), listOf<Habit>(habit));
    const auto lists = r.optional(QStringLiteral("board"), listOf<Column>(column));
    const auto questions = r.optional(QStringLiteral("journal"), ::journal);
    const auto reading = r.optional(QStringLiteral("sources"), listOf<Source>(source));
    if (!r.ok())
        return std::nullopt;
    // The values are matched to the fields by position, so this order must follow the declaration
    // in the header. Neighbours such as title and summary have the same type, and swapping them
    // would still compile.
    return GuideManifest{*slug, *version, *title, *summary, *by, *category, voice, protocol, lists, questions, reading};
}

std::optional<QList<GuideManifest>> GuideManifest::listFromJson(const QJsonValue &json, QString *error)
{
    return Json::decodeList<GuideManifest>(
        json, [](const QJsonValue &element, QString *inner) { return fromJson(element, inner); }, error);
}

// Writes the required members always and the optional ones only when they hold a value, so that
// absent and empty stay apart in the JSON as well.
QJsonObject GuideManifest::toJson() const
{
    QJsonObject object{{QStringLiteral("slug"), slug},
                       {QStringLiteral("version"), version},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("summary"), summary},
                       {QStringLiteral("author"),
                        QJsonObject{{QStringLiteral("name"), author.name}, {QStringLiteral("kind"), author.kind}}},
                       {QStringLiteral("category"), category}};
    if (persona) {
        QJsonObject voice{{QStringLiteral("name"), persona->name}, {QStringLiteral("manner"), persona->manner}};
        Json::insertIfPresent(voice, QStringLiteral("leads"), persona->leads);
        object.insert(QStringLiteral("persona"), voice);
    }
    if (habits)
        object.insert(QStringLiteral("protocol"), Json::encodeList(*habits, [](const Habit &habit) {
                          QJsonObject entry{{QStringLiteral("title"), habit.title}};
                          Json::insertIfPresent(entry, QStringLiteral("when"), habit.when);
                          return entry;
                      }));
    if (board)
        object.insert(QStringLiteral("board"), Json::encodeList(*board, [](const Column &column) {
                          QJsonObject entry{{QStringLiteral("title"), column.title}};
                          Json::insertIfPresent(entry, QStringLiteral("cards"), column.cards);
                          return entry;
                      }));
    // A journal with neither list is written as an empty object and not left out, so it reads back
    // as present.
    if (journal) {
        QJsonObject questions;
        Json::insertIfPresent(questions, QStringLiteral("morning"), journal->morning);
        Json::insertIfPresent(questions, QStringLiteral("evening"), journal->evening);
        object.insert(QStringLiteral("journal"), questions);
    }
    if (sources)
        object.insert(QStringLiteral("sources"), Json::encodeList(*sources, [](const Source &source) {
                          QJsonObject entry{{QStringLiteral("kind"), source.kind}};
                          Json::insertIfPresent(entry, QStringLiteral("id"), source.id);
                          Json::insertIfPresent(entry, QStringLiteral("title"), source.title);
                          Json::insertIfPresent(entry, QStringLiteral("url"), source.url);
                          return entry;
                      }));
    return object;
}

// The cut comes after the trim, so leading blanks use up none of the limit. " [Deep] work " with
// limit 60 becomes "(Deep) work", and with limit 6 "(Deep)". With limit 7 the result ends in a
// space, as nothing is trimmed after the cut.
QString GuideManifest::cleanText(const QString &text, int limit)
{
    // Only a character that is exactly one bracket is replaced: one with a character boundary on each side. A
    // bracket carrying a combining mark is another character and stays. The boundaries are found only in texts
    // that hold a bracket.
    const auto parenthesis = [](char16_t c) -> char16_t {
        switch (c) {
        case u'[':
        case u'<':
        case u'{':
            return u'(';
        case u']':
        case u'>':
        case u'}':
            return u')';
        default:
            return 0;
        }
    };
    // Replacements go into a copy while the boundaries are looked up in the untouched text. Each
    // swap puts one UTF-16 unit in place of another, so an index means the same place in both.
    QString replaced = text;
    std::optional<QTextBoundaryFinder> boundaries;
    const auto boundaryAt = [&](qsizetype position) {
        boundaries->setPosition(position);
        return boundaries->isAtBoundary();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t replacement = parenthesis(text[i].unicode());
        if (!replacement)
            continue;
        if (!boundaries)
            boundaries.emplace(QTextBoundaryFinder::Grapheme, text);
        // For "[" followed by U+0301 there are boundaries at 0 and 2 but none at 1, so the test at
        // i + 1 fails and the bracket is left alone.
        if (boundaryAt(i) && boundaryAt(i + 1))
            replaced[i] = QChar(replacement);
    }
    // QString::trimmed() trims exactly the Z separators, U+0009 to U+000D and U+0085. A text no longer than the
    // limit in UTF-16 units has no more characters than that.
    const QString trimmed = replaced.trimmed();
    // A text over the limit in units may still be within it in characters, since one emoji can
    // take several units, so the longer ones are left to the slower count.
    return trimmed.size() <= limit ? trimmed : Text::firstCharacters(trimmed, limit);
}

GuideManifest GuideManifest::cleaned() const
{
    // Starting from a copy means that whatever is not assigned below passes through as it was
    // decoded: slug, version, category, the author's kind, a habit's when and the members of each
    // source.
    GuideManifest result = *this;
    result.title = cleanText(title, titleLimit);
    result.summary = cleanText(summary, summaryLimit);
    result.author.name = cleanText(author.name, authorLimit);
    if (persona) {
        result.persona->name = cleanText(persona->name, personaNameLimit);
        result.persona->manner = cleanText(persona->manner, mannerLimit);
        result.persona->leads = cleanedList(persona->leads, leadLimit, leadCount);
    }
    // Habits and lists are capped first and emptied ones dropped after, so a blank among the first ones costs a
    // place.
    if (habits) {
        // With nine habits of which the second is blank, the first eight are taken and seven are
        // kept; the ninth does not move up. If all are blank the list ends up empty, not absent.
        QList<Habit> kept;
        for (const Habit &habit : habits->mid(0, habitCount)) {
            Habit cleaned{cleanText(habit.title, habitLimit), habit.when};
            if (!cleaned.title.isEmpty())
                kept.append(cleaned);
        }
        result.habits = kept;
    }
    if (board) {
        QList<Column> kept;
        for (const Column &column : board->mid(0, columnCount)) {
            // Cards inside a list follow the other rule: blanks go before the cap of 12 is applied
            // and cost no place. A list without a title is dropped together with its cards.
            Column cleaned{cleanText(column.title, columnLimit), cleanedList(column.cards, cardLimit, cardCount)};
            if (!cleaned.title.isEmpty())
                kept.append(cleaned);
        }
        result.board = kept;
    }
    if (journal) {
        result.journal->morning = cleanedList(journal->morning, questionLimit, questionCount);
        result.journal->evening = cleanedList(journal->evening, questionLimit, questionCount);
    }
    // Sources are capped in number only, at the first eight.
    if (sources)
        result.sources = sources->mid(0, sourceCount);
    return result;
}

bool GuideManifest::hasJournal() const
{
    // Going through questions() makes an absent journal, an absent list and an empty list all
    // count as no questions.
    return !questions(false).isEmpty() || !questions(true).isEmpty();
}

QStringList GuideManifest::questions(bool evening) const
{
    if (!journal)
        return {};
    // Answers are stored under the position in this list, so it has to keep the manifest's order
    // and leave nothing out.
    return (evening ? journal->evening : journal->morning).value_or(QStringList());
}

QString GuideManifest::adds() const
{
    QStringList items;
    if (persona)
        items << tr("Voice");
    // Absent and empty both give a count of 0, which fails the condition and adds nothing. One has
    // a text of its own, as the plural pattern would read wrongly for it; %lld stands for a 64-bit
    // integer, hence the cast from qsizetype, whose width follows the platform.
    if (const qsizetype count = habits ? habits->size() : 0)
        items << (count == 1 ? tr("1 habit") : trf("%lld habits", qint64(count)));
    if (const qsizetype count = board ? board->size() : 0)
        items << (count == 1 ? tr("1 list") : trf("%lld lists", qint64(count)));
    if (hasJournal())
        items << tr("journal");
    return items.join(QStringLiteral(" \u00B7 "));
}

const QList<GuideManifest::Category> &GuideManifest::categories()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The labels are only marked for translation here; whoever shows one has to look
    // it up in the interface language.
    static const QList<Category> table{
        {QStringLiteral("focus"), QT_TRID_NOOP("Focus"), QStringLiteral("scope")},
        {QStringLiteral("calm"), QT_TRID_NOOP("Calm"), QStringLiteral("moon.stars")},
        {QStringLiteral("purpose"), QT_TRID_NOOP("Purpose"), QStringLiteral("location.north.circle")},
        {QStringLiteral("body"), QT_TRID_NOOP("Body"), QStringLiteral("figure.walk")},
        {QStringLiteral("faith"), QT_TRID_NOOP("Faith"), QStringLiteral("hands.and.sparkles")},
        {QStringLiteral("people"), QT_TRID_NOOP("People"), QStringLiteral("person.2")},
    };
    return table;
}

QString GuideManifest::symbol(const QString &category)
{
    // Decoding takes the category as any text and does not check it against the table, so an id
    // without a row can arrive here and must still get a symbol.
    for (const Category &row : categories())
        if (row.id == category)
            return row.symbol;
    return QStringLiteral("book.closed");
}

// Each call encodes the whole manifest, so its cost grows with the length of the guide.
size_t qHash(const GuideManifest &manifest, size_t seed)
{
    // The encoding holds every field with its presence, and equal manifests encode alike.
    return qHash(QJsonDocument(manifest.toJson()).toJson(QJsonDocument::Compact), seed);
}
