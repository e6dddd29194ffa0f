/*
 * Builds the JSON body of one chat exchange and decides by pattern whether the user's text asks
 * for a picture. compose() gathers the optional lines first and then joins them in a fixed order,
 * with the context's leads in front and the history at the end, so the newest message closes the
 * list.
 */
#include "ChatRequest.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <algorithm>

namespace ChatRequest {

QJsonObject line(const QString &role, const QString &content)
{
    return {{QStringLiteral("role"), role}, {QStringLiteral("content"), content}};
}

Composed compose(ChatContext &context, const ChatContext::Conversation &conversation, const QString &threadId,
                 const QList<Chat::Message> &messages, const std::optional<Chat::Focus> &focus, bool council)
{
    const QString &text = conversation.latest;
    QJsonArray history;
    // Starts at the first message inside the window: 55 messages start at index 15, while 10 would
    // give -30 and start at 0. The sizes are signed, which is what lets the clamp work.
    for (qsizetype i = std::max<qsizetype>(0, messages.size() - historyWindow); i < messages.size(); ++i)
        history.append(line(messages.at(i).role, messages.at(i).content));

    Composed composed;
    std::optional<QJsonObject> councilLine;
    if (council) {
        // When the context has no lead for this text, composed.council stays unset, and the reply
        // is not marked with members although the Council was asked for.
        if (const std::optional<ChatContext::CouncilLead> lead = context.councilLead(text)) {
            councilLine = line(QStringLiteral("user"), lead->lead);
            composed.council = lead->names;
        }
    }

    std::optional<QJsonObject> focusLine;
    if (focus) {
        QString content = QStringLiteral("I opened you from ") + focus->title +
                          QStringLiteral(" in the app. Here's what that screen shows me:\n");
        QStringList facts;
        for (const QString &fact : std::as_const(focus->facts))
            facts.append(QStringLiteral("- ") + fact);
        focusLine = line(QStringLiteral("user"), content + facts.join(u'\n'));
    }

    composed.pictureQuestion = asksForPicture(text);

    QJsonArray lines = context.leads(conversation);
    if (composed.pictureQuestion)
        lines.append(line(QStringLiteral("user"), context.pictureLead()));
    if (focusLine)
        lines.append(*focusLine);
    if (councilLine)
        lines.append(*councilLine);
    for (const QJsonValue &entry : std::as_const(history))
        lines.append(entry);

    composed.body = QJsonObject{{QStringLiteral("messages"), lines},
                                {QStringLiteral("sessionId"), threadId},
                                {QStringLiteral("supportCard"), true}};
    if (const std::optional<QJsonObject> guide = context.guideReference(conversation.support))
        composed.body.insert(QStringLiteral("guide"), *guide);
    return composed;
}

bool asksForPicture(const QString &text)
{
    if (text.isEmpty() || text.size() > 2000)
        return false;
    static const QList<QRegularExpression> patterns = [] {
        const QRegularExpression::PatternOptions options =
            QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
        QList<QRegularExpression> list;
        for (
            const char *pattern :
            {R"(\b(draw|sketch|paint|illustrate|visuali[sz]e)\s+(me|us|it|this|that|what|how|a|an|the|my|our|something)\b)",
             R"(\b(show|give|make|create|generate)\s+me\s+(a|an|the|some)?\s*(picture|image|visual|drawing|illustration|photo)\b)",
             R"(\b(picture|image|visual|drawing|illustration)\s+(of|for)\b)",
             R"(\bwhat\s+(would|does|might|could)\b.{0,60}\blook\s+like\b)", R"(\bshow\s+me\s+what\b.{0,40}\blooks?\b)",
             R"(\bcan\s+i\s+see\s+(it|this|that|what|how|a\s+picture|an\s+image)\b)"})
            list.append(QRegularExpression(QString::fromLatin1(pattern), options));
        return list;
    }();
    return std::any_of(patterns.cbegin(), patterns.cend(),
                       [&text](const QRegularExpression &pattern) { return pattern.match(text).hasMatch(); });
}

} // namespace ChatRequest
