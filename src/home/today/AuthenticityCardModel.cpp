/*
 * Reads and writes today's rating through the store and keeps no copy. rate() only stores; the
 * card refreshes when the store reports daysChanged.
 */
#include "AuthenticityCardModel.h"

#include "TodayStore.h"

#include "Language.h"

AuthenticityCardModel::AuthenticityCardModel(TodayStore &today, QObject *parent)
    : QObject(parent)
    , m_today(today)
{
    connect(&m_today, &TodayStore::daysChanged, this, &AuthenticityCardModel::changed);
}

int AuthenticityCardModel::rating() const
{
    return m_today.today().authenticity.value_or(0);
}

QString AuthenticityCardModel::line() const
{
    // Ordered from step 1 to step 5, so rating 4 reads words[3], "Mostly me". The entries are only
    // marked here and are translated on return.
    static const char *const words[steps] = {QT_TRID_NOOP("Masked"), QT_TRID_NOOP("Guarded"), QT_TRID_NOOP("Mixed"),
                                             QT_TRID_NOOP("Mostly me"), QT_TRID_NOOP("Fully me")};
    const int value = rating();
    // A rating from the phone outside the scale has no word: the hint stands in for it.
    if (value < 1 || value > steps)
        return ::tr("Honest about your limits, no mask, no performance.");
    return ::tr(words[value - 1]);
}

QList<bool> AuthenticityCardModel::filled() const
{
    QList<bool> steps;
    // The local list hides the constant of the same name, hence the qualified bound. Rating 3
    // fills the first three of five.
    for (int step = 1; step <= AuthenticityCardModel::steps; ++step)
        steps.append(rating() >= step);
    return steps;
}

void AuthenticityCardModel::rate(int step)
{
    if (step < 1 || step > steps)
        return;
    m_today.setAuthenticity(step);
}
