/*
 * Holds the fixed morning and evening question sets and picks from a list of answers the one that
 * represents a set. Answers carry no question of their own: they are matched to the items by
 * position, so moving, adding or removing a question changes which question an existing list of
 * answers is read against.
 */
#include "TodayJournalSet.h"

#include "Text.h"

const TodayJournalSet &TodayJournalSet::morning()
{
    // Built on the first call and shared by later ones, so the returned reference stays valid and
    // callers need no copy.
    static const TodayJournalSet set{
        QStringLiteral("Morning Revivovud"),
        QStringLiteral("Choose what matters today."),
        {
            {QStringLiteral("How do you feel right now?"),
             QStringList{QStringLiteral("Heavy"), QStringLiteral("Flat"), QStringLiteral("Steady"),
                         QStringLiteral("Feeling alive")}},
            {QStringLiteral("What do you appreciate in your life?"), std::nullopt},
            {QStringLiteral("How will you keep your peace today?"), std::nullopt},
            {QStringLiteral("What are you building toward?"), std::nullopt},
            {QStringLiteral("What 3 tasks would make me feel accomplished to finish?"), std::nullopt},
            {QStringLiteral("What is in my control?"), std::nullopt},
            {QStringLiteral("What is not in my control?"), std::nullopt},
            {QStringLiteral("What thought would I like to release before I start my day?"), std::nullopt},
            {QStringLiteral("Who do you want to be today?"), std::nullopt},
        }};
    return set;
}

const TodayJournalSet &TodayJournalSet::evening()
{
    // No question here offers choices, so firstWritten() can return the answer to any of them, the
    // first included.
    static const TodayJournalSet set{
        QStringLiteral("Evening Reflection"),
        QStringLiteral("Review today and choose what comes next."),
        {
            {QStringLiteral("How did today leave you?"), std::nullopt},
            {QStringLiteral("Where were you at your best today?"), std::nullopt},
            {QStringLiteral("Is there a moment you would handle differently?"), std::nullopt},
            {QStringLiteral("Did anything important go unfinished?"), std::nullopt},
            {QStringLiteral("Did you mostly respond or react?"), std::nullopt},
            {QStringLiteral("What guided your choices today?"), std::nullopt},
            {QStringLiteral("Does this reflect the person you want to be?"), std::nullopt},
            {QStringLiteral("What is one thing you will do tomorrow?"), std::nullopt},
            {QStringLiteral("What would you like to let go of?"), std::nullopt},
        }};
    return set;
}

QStringList TodayJournalSet::questions() const
{
    QStringList texts;
    texts.reserve(items.size());
    for (const auto &item : items)
        texts.append(item.text);
    return texts;
}

QString TodayJournalSet::firstWritten(const QStringList &answers) const
{
    // The lists may differ in length: unanswered questions at the end are not looked at, and
    // answers beyond the last question are ignored.
    const qsizetype count = std::min(answers.size(), items.size());
    for (qsizetype i = 0; i < count; ++i) {
        // In the morning set the first question has choices, so for the answers "Steady", " ", "My
        // family" the first two are passed over and "My family" is returned.
        if (!items.at(i).choices && !Text::isSpaceBlank(answers.at(i)))
            return answers.at(i);
    }
    return {};
}
