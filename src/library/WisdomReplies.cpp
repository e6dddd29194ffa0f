/*
 * Builds the request addresses for the wisdom site and turns its JSON replies into scroll cards.
 * The functions share no state: addresses are made from an origin by withPath, and the decoders
 * check a reply field by field and return either a complete result or nothing. Lesson decoders
 * also take the origin, because a lesson's link is built from its id, while a line's link comes
 * from the reply. The two kinds of card stay in separate lists until interleave merges them.
 */
#include "WisdomReplies.h"

#include "LibraryText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace WisdomReplies {

namespace {

// Strict mode takes the path and query as already percent-encoded, so variable text has to pass
// through encoded() first. The path replaces that of the origin, so an origin with a path of its
// own loses it.
QUrl withPath(const QUrl &origin, const QString &encodedPath, const QString &encodedQuery = QString())
{
    QUrl url = origin;
    url.setPath(u"/"_s + encodedPath, QUrl::StrictMode);
    if (!encodedQuery.isEmpty())
        url.setQuery(encodedQuery, QUrl::StrictMode);
    return url;
}

// Separators are encoded too: "a&b c" becomes "a%26b%20c", so a value cannot start another query
// parameter, and a slash in an id becomes "%2F" and stays within one path segment.
QString encoded(const QString &value)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

std::optional<QJsonObject> objectOf(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// The strings under the keys, or nothing when one is missing or not a string.
std::optional<QStringList> strings(const QJsonObject &object, std::initializer_list<const char16_t *> keys)
{
    // The values keep the order of the keys, and the callers pick them out by that position.
    QStringList values;
    for (const char16_t *key : keys) {
        const QJsonValue value = object.value(QStringView(key));
        if (!value.isString())
            return std::nullopt;
        values.append(value.toString());
    }
    return values;
}

// An optional string: empty when absent or null; nothing when present as another type.
std::optional<QString> optionalString(const QJsonObject &object, QStringView key)
{
    const QJsonValue value = object.value(key);
    if (value.isUndefined() || value.isNull())
        return QString();
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<QList<ScrollCard>> libraryLines(const QJsonValue &value)
{
    // A missing key arrives as undefined and fails here like a wrong type, whereas an empty array
    // is valid and gives an empty list.
    if (!value.isArray())
        return std::nullopt;
    QList<ScrollCard> lines;
    for (const QJsonValue &item : value.toArray()) {
        if (!item.isObject())
            return std::nullopt;
        const QJsonObject quote = item.toObject();
        const std::optional<QStringList> required = strings(quote, {u"id", u"text", u"author", u"topic"});
        const std::optional<QString> work = optionalString(quote, u"work");
        const std::optional<QString> source = optionalString(quote, u"sourceUrl");
        // One bad quote rejects the whole list. A missing work or source is no failure, since
        // optionalString turns it into an empty string.
        if (!required || !work || !source)
            return std::nullopt;
        // A source address that httpsOnly refuses costs the line its link, not its place in the
        // list.
        lines.append(ScrollCard::line(required->at(0), required->at(1), required->at(2), required->at(3), *work,
                                      httpsOnly(*source)));
    }
    return lines;
}

// The prefix belongs to the card's id only; the link needs the bare one. The id "42" gives the
// card "post-42" and the path "/s/42".
ScrollCard lessonCard(const QUrl &origin, const QString &id, const QString &text, const QString &author,
                      const QString &topic)
{
    return ScrollCard::lessonCard(u"post-"_s + id, text, author, topic, lessonUrl(origin, id));
}

} // namespace

QUrl libraryUrl(const QUrl &origin, int cursor, const QString &topic)
{
    QString query = u"limit="_s + QString::number(pageSize) + u"&cursor="_s + QString::number(cursor);
    // An empty topic leaves the parameter out instead of sending it without a value.
    if (!topic.isEmpty())
        query += u"&topic="_s + encoded(topic);
    return withPath(origin, u"api/wisdom-network/library"_s, query);
}

QUrl feedUrl(const QUrl &origin)
{
    return withPath(origin, u"api/wisdom-network/feed"_s, u"tab=for_you"_s);
}

QUrl searchUrl(const QUrl &origin, const QString &query)
{
    return withPath(origin, u"api/wisdom-network/search"_s, u"q="_s + encoded(query));
}

QUrl lessonUrl(const QUrl &origin, const QString &id)
{
    return withPath(origin, u"s/"_s + encoded(id));
}

QUrl siteUrl(const QUrl &origin)
{
    return withPath(origin, u"wisdom-web"_s);
}

QUrl httpsOnly(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    // The host is checked separately because text such as "https:page" can parse as a valid
    // address without one. The scheme test needs no case folding, since QUrl keeps schemes in
    // lower case.
    if (!url.isValid() || url.scheme() != u"https"_s || url.host().isEmpty())
        return QUrl();
    return url;
}

std::optional<LibraryPage> decodePage(const QByteArray &body)
{
    const std::optional<QJsonObject> object = objectOf(body);
    if (!object)
        return std::nullopt;
    std::optional<QList<ScrollCard>> lines = libraryLines(object->value(u"quotes"_s));
    if (!lines)
        return std::nullopt;
    LibraryPage page{std::move(*lines), std::nullopt};
    const QJsonValue next = object->value(u"nextCursor"_s);
    // An absent or null cursor is valid and leaves nextCursor empty. A cursor of another type, or
    // one such as 12.5 or -1, rejects the page together with its lines.
    if (!next.isUndefined() && !next.isNull()) {
        const double number = next.toDouble(-1.5);
        if (!next.isDouble() || number != double(qint64(number)) || number < 0 || number > 2147483647.0)
            return std::nullopt;
        // The value is whole and within 0 to 2147483647 here, so it fits an int unchanged.
        page.nextCursor = int(number);
    }
    return page;
}

std::optional<QList<ScrollCard>> decodeFeed(const QByteArray &body, const QUrl &origin)
{
    const std::optional<QJsonObject> object = objectOf(body);
    if (!object || !object->value(u"items"_s).isArray())
        return std::nullopt;
    QList<ScrollCard> lessons;
    for (const QJsonValue &value : object->value(u"items"_s).toArray()) {
        if (!value.isObject())
            return std::nullopt;
        const QJsonObject item = value.toObject();
        const std::optional<QStringList> required = strings(item, {u"kind", u"id"});
        const std::optional<QString> body = optionalString(item, u"body");
        const std::optional<QString> creator = optionalString(item, u"creatorName");
        const std::optional<QString> topic = optionalString(item, u"topic");
        // The fields are checked before the kind is looked at, so a malformed item of any kind
        // rejects the feed, while a well-formed one of another kind is merely skipped below.
        if (!required || !body || !creator || !topic)
            return std::nullopt;
        const QString text = LibraryText::trimmed(*body);
        // The text was trimmed first, so a body of nothing but white space counts as empty and
        // gives no card.
        if (required->at(0) != u"signal"_s || text.isEmpty())
            continue;
        // optionalString gives an empty string both for a missing name and for one sent empty, so
        // the raw value is asked again. A missing or null name becomes "A community member"; a
        // name sent as an empty string stays empty.
        const bool named = item.value(u"creatorName"_s).isString();
        lessons.append(lessonCard(origin, required->at(1), text, named ? *creator : u"A community member"_s, *topic));
    }
    return lessons;
}

std::optional<Found> decodeFound(const QByteArray &body, const QUrl &origin)
{
    const std::optional<QJsonObject> object = objectOf(body);
    if (!object)
        return std::nullopt;
    std::optional<QList<ScrollCard>> lines = libraryLines(object->value(u"library"_s));
    const QJsonValue lessons = object->value(u"lessons"_s);
    if (!lines || !lessons.isArray())
        return std::nullopt;
    Found found{std::move(*lines), {}};
    for (const QJsonValue &value : lessons.toArray()) {
        // All four strings are required here, unlike in the feed, where the text, name and topic
        // may be missing. The snippet is used as it comes, neither trimmed nor filtered when
        // empty.
        const std::optional<QStringList> lesson =
            value.isObject() ? strings(value.toObject(), {u"id", u"snippet", u"creatorName", u"topic"}) : std::nullopt;
        if (!lesson)
            return std::nullopt;
        found.lessons.append(lessonCard(origin, lesson->at(0), lesson->at(1), lesson->at(2), lesson->at(3)));
    }
    return found;
}

// Puts one lesson after every fourth line and the remaining lessons at the end, keeping the order
// of both lists. With 8 lines and 3 lessons, the first lesson follows the fourth line, the second
// follows the eighth, and the third comes last. With fewer than 4 lines all lessons come after
// them.
QList<ScrollCard> interleave(const QList<ScrollCard> &lines, const QList<ScrollCard> &lessons)
{
    QList<ScrollCard> merged;
    merged.reserve(lines.size() + lessons.size());
    qsizetype used = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        merged.append(lines.at(i));
        if (i % 4 == 3 && used < lessons.size())
            merged.append(lessons.at(used++));
    }
    for (; used < lessons.size(); ++used)
        merged.append(lessons.at(used));
    return merged;
}

} // namespace WisdomReplies
