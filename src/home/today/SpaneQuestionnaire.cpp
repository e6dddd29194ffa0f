/*
 * Collects the answers between take() and dismiss() and hands them to the card only when complete.
 * Both ends of a run clear the answers, and the setters signal only on a real change.
 */
#include "SpaneQuestionnaire.h"

#include "SpaneCardModel.h"

SpaneQuestionnaire::SpaneQuestionnaire(QObject *parent)
    : QObject(parent)
{}

SpaneQuestionnaire::~SpaneQuestionnaire() = default;

void SpaneQuestionnaire::setCard(SpaneCardModel *card)
{
    if (m_card == card)
        return;
    m_card = card;
    Q_EMIT cardChanged();
}

QList<int> SpaneQuestionnaire::answers() const
{
    QList<int> values;
    for (const QString &item : SpaneCardModel::items())
        values.append(m_answers.value(item, 0));
    return values;
}

bool SpaneQuestionnaire::canSeeBalance() const
{
    // Counting is enough because choose() admits only known items and a second answer to an item
    // replaces its first.
    return m_answers.size() == SpaneCardModel::items().size();
}

void SpaneQuestionnaire::take()
{
    clearAnswers();
    setTaking(true);
}

void SpaneQuestionnaire::choose(const QString &item, int value)
{
    if (!m_taking || value < 1 || value > SpaneCardModel::steps || !SpaneCardModel::items().contains(item))
        return;
    m_answers.insert(item, value);
    Q_EMIT answersChanged();
}

void SpaneQuestionnaire::seeBalance()
{
    // The card is held by a QPointer, so it reads as null once the card is destroyed.
    if (!m_taking || !canSeeBalance() || !m_card)
        return;
    // Recorded before closing, since dismiss() clears the answers.
    m_card->record(m_answers);
    dismiss();
}

void SpaneQuestionnaire::dismiss()
{
    setTaking(false);
    clearAnswers();
}

void SpaneQuestionnaire::setTaking(bool taking)
{
    if (m_taking == taking)
        return;
    m_taking = taking;
    Q_EMIT takingChanged();
}

void SpaneQuestionnaire::clearAnswers()
{
    if (m_answers.isEmpty())
        return;
    m_answers.clear();
    Q_EMIT answersChanged();
}
