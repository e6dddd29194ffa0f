/*
 * Turns an answer into a chat focus made of a fixed title, facts drawn from the question, the
 * speech and the quote, and a fixed request in the user's voice.
 */
#include "DeeperMeaning.h"

ChatStore::Focus DeeperMeaning::focus(const Answer &answer)
{
    QStringList facts;
    const QString question = answer.question.isEmpty() ? QStringLiteral("what's under my cursor") : answer.question;
    facts << QStringLiteral("I asked about something on my screen: ") + question + QStringLiteral(".");
    facts << QStringLiteral("The Vellmora said: ") + answer.speech;
    // The quote is optional: without one the list holds two facts instead of three.
    if (answer.quote) {
        facts << QStringLiteral("The line it gave: \u201c") + answer.quote->text + QStringLiteral("\u201d \u2014 ") +
                     answer.quote->author + QStringLiteral(".");
    }
    return {QStringLiteral("Deeper meaning"), facts,
            QStringLiteral("Give me the deeper meaning of this. Why does it matter for how I live, and what does "
                           "it ask of me? ")};
}
