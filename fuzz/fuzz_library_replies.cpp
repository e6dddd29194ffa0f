// The wisdom site's and the library voices' replies, as their bodies arrive. Any bytes give a page, a feed, a
// search result and a voice list or nothing, and an answer or a failure; no link of a card or a citation is
// anything but https; a lesson's link stays on the site, under "s/"; the readings do not depend on the JSON's
// layout.
#include "FuzzSupport.h"

#include "OracleReplies.h"
#include "WisdomReplies.h"

#include <QJsonDocument>
#include <QJsonParseError>

namespace {

const QUrl origin(QStringLiteral("https://wisdom.example"));

bool httpsOrEmpty(const QUrl &url)
{
    return url.isEmpty() || url.scheme() == QLatin1String("https");
}

void checkCards(const QList<ScrollCard> &cards)
{
    for (const ScrollCard &card : cards) {
        Fuzz::require(httpsOrEmpty(card.source), "a source is https or none");
        if (card.isLesson()) {
            Fuzz::require(card.lesson.host() == origin.host(), "a lesson's link stays on the site");
            Fuzz::require(card.lesson.path(QUrl::FullyEncoded).count(QLatin1Char('/')) == 2,
                          "a lesson id is one segment");
            Fuzz::require(card.id.startsWith(QLatin1String("post-")), "a lesson's id is marked");
        }
    }
}

void checkLayout(const QByteArray &bytes, const QJsonDocument &document)
{
    for (const auto format : {QJsonDocument::Compact, QJsonDocument::Indented}) {
        const QByteArray again = document.toJson(format);
        Fuzz::require(WisdomReplies::decodePage(again) == WisdomReplies::decodePage(bytes), "page layout");
        Fuzz::require(WisdomReplies::decodeFound(again, origin) == WisdomReplies::decodeFound(bytes, origin),
                      "search layout");
        Fuzz::require(Oracles::decodeVoices(again) == Oracles::decodeVoices(bytes), "voices layout");
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    Fuzz::quietMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = Fuzz::bytes(data, size);
    if (const auto page = WisdomReplies::decodePage(bytes))
        checkCards(page->lines);
    if (const auto lessons = WisdomReplies::decodeFeed(bytes, origin))
        checkCards(*lessons);
    if (const auto found = WisdomReplies::decodeFound(bytes, origin)) {
        checkCards(found->lines);
        checkCards(found->lessons);
        const qsizetype total = found->lines.size() + found->lessons.size();
        Fuzz::require(WisdomReplies::interleave(found->lines, found->lessons).size() == total, "nothing lost");
    }
    for (const std::optional<int> status :
         {std::optional<int>(200), std::optional<int>(401), std::optional<int>(402)}) {
        const Oracles::Answer answer = Oracles::decodeAnswer(status, bytes);
        if (answer.turn) {
            for (const Oracles::Citation &citation : answer.turn->citations)
                Fuzz::require(httpsOrEmpty(citation.url), "a citation links only to https");
        } else {
            Fuzz::require(answer.failure.serverText.isEmpty() || answer.failure.kind == Oracles::FailureKind::Server,
                          "the server's words only for its own failure");
        }
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &parseError);
    if (parseError.error == QJsonParseError::NoError && document.isObject())
        checkLayout(bytes, document);
    return 0;
}
