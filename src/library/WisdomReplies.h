#pragma once

#include "ScrollCard.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

// The wisdom site's addresses and the readers of its replies: pure functions, so that they can be tested and
// fuzzed without a network. Every address is made from the site's origin and fixed parts; a value from elsewhere
// enters it only percent-encoded, a query value as one value and an id as one path segment.
namespace WisdomReplies {

inline constexpr int pageSize = 12;

struct LibraryPage
{
    QList<ScrollCard> lines;
    std::optional<int> nextCursor; // none on the last page

    bool operator==(const LibraryPage &) const = default;
};

struct Found
{
    QList<ScrollCard> lines;
    QList<ScrollCard> lessons;

    bool operator==(const Found &) const = default;
};

// "api/wisdom-network/library" with limit, cursor and, when not empty, topic, in this order.
QUrl libraryUrl(const QUrl &origin, int cursor, const QString &topic);
// "api/wisdom-network/feed?tab=for_you".
QUrl feedUrl(const QUrl &origin);
// "api/wisdom-network/search" with the one item q.
QUrl searchUrl(const QUrl &origin, const QString &query);
// The lesson's page: "s/" and the id as one segment.
QUrl lessonUrl(const QUrl &origin, const QString &id);
// The site's own pages, "wisdom-web".
QUrl siteUrl(const QUrl &origin);

// The address of a "sourceUrl" text when it parses as an https address; empty otherwise.
QUrl httpsOnly(const QString &text);

// A library reply: an object whose "quotes" all carry the string keys "id", "text", "author" and "topic" ("work"
// and "sourceUrl" optional) and whose "nextCursor", when present and not null, is an integer. Nothing when any of
// that fails.
std::optional<LibraryPage> decodePage(const QByteArray &body);
// The lesson cards of the community feed: the "signal" items with a body that is not blank. Nothing when the reply
// is not an object whose "items" all carry the strings "kind" and "id".
std::optional<QList<ScrollCard>> decodeFeed(const QByteArray &body, const QUrl &origin);
// A search reply: "library" lines as in a library reply and "lessons" with the strings "id", "snippet",
// "creatorName" and "topic". Nothing when any of that fails.
std::optional<Found> decodeFound(const QByteArray &body, const QUrl &origin);

// The lines with a lesson after every fourth line while lessons last, then the lessons left.
QList<ScrollCard> interleave(const QList<ScrollCard> &lines, const QList<ScrollCard> &lessons);

} // namespace WisdomReplies
