#pragma once

#include "ReflectionActions.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <chrono>

class AIConsent;
class Clock;
class QNetworkAccessManager;
class RequestAuthoriser;

// The companion's reply to the journal answers: the answers and a few facts about the user's journalling
// streak go to the maker's server, and its answer or failure comes back as a result the journal card shows.
// Nothing is stored.
class JournalReply : public ReflectionActions
{
public:
    struct Parts
    {
        QNetworkAccessManager &network;
        Clock &clock;
        AIConsent &consent;
        RequestAuthoriser &authoriser;
        QUrl server;
    };

    static constexpr std::chrono::seconds timeout{45};
    static constexpr int questionLength = 200;
    static constexpr int answerLength = 600;

    explicit JournalReply(Parts parts);

    QCoro::Task<ReflectResult> reflect(bool evening, QList<QuestionAnswer> pairs, int inARow, int thisWeek,
                                       bool firstEver) override;

    // The request body: "mode", "kind", "style", "answers" (questions and answers cut to their first 200 and
    // 600 characters as the user sees them) and "facts".
    static QByteArray body(bool evening, const QList<QuestionAnswer> &pairs, int inARow, int thisWeek, bool firstEver);
    // The result of an answer that arrived with the status.
    static ReflectResult result(int status, const QByteArray &answer);
    // The first count user-perceived characters of text; a character made of several code points is kept whole.
    static QString firstCharacters(const QString &text, int count);

private:
    Parts m_parts;
};
