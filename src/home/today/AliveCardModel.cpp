#include "AliveCardModel.h"

#include "TodayStore.h"

AliveCardModel::AliveCardModel(TodayStore &today, QObject *parent)
    : QObject(parent)
    , m_today(today)
{
    connect(&m_today, &TodayStore::daysChanged, this, &AliveCardModel::changed);
}

QString AliveCardModel::text() const
{
    return m_today.today().alive.value_or(QString());
}

void AliveCardModel::edit(const QString &text)
{
    const auto stored = m_today.today().alive;
    if (stored && *stored == text)
        return;
    // An untouched day's empty field is not an edit either; anything typed, and cleared again, is.
    if (!stored && text.isEmpty())
        return;
    m_today.setAlive(text);
}
