/*
 * Serves the first entries of today's gratitude record and hands edits to the store, keeping no
 * copy, so the store's daysChanged is what makes a view read again.
 */
#include "GratitudeCardModel.h"

#include "TodayStore.h"

#include "Language.h"

GratitudeCardModel::GratitudeCardModel(TodayStore &today, QObject *parent)
    : QObject(parent)
    , m_today(today)
{
    connect(&m_today, &TodayStore::daysChanged, this, &GratitudeCardModel::changed);
}

QStringList GratitudeCardModel::lines() const
{
    return m_today.today().gratitude.mid(0, rows);
}

QStringList GratitudeCardModel::numbers() const
{
    QStringList texts;
    // Rows count from zero, labels from one: index 0 gives "1".
    for (int index = 0; index < rows; ++index)
        texts.append(trf("%lld", qint64(index + 1)));
    return texts;
}

void GratitudeCardModel::edit(int index, const QString &text)
{
    if (index < 0 || index >= rows || lines().at(index) == text)
        return;
    m_today.setGratitude(index, text);
}
