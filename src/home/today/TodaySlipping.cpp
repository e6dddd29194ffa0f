/*
 * Turns each commitment into a promise, computes the streak from the day records and kept days,
 * and passes everything to Slipping::items, which picks the items.
 */
#include "TodaySlipping.h"

#include "AccountabilityStore.h"
#include "KeptDays.h"
#include "Streaks.h"
#include "TodayStore.h"

QList<Slipping::Item> TodaySlipping::items(const TodayStore &today, const KeptDays &kept,
                                           const AccountabilityStore &commitments, const QDateTime &now,
                                           const QString &localeName)
{
    QList<Slipping::Promise> promises;
    promises.reserve(commitments.commitments().size());
    for (const Commitment &commitment : commitments.commitments())
        promises.append({commitment.text, commitment.due, commitment.done});
    // One now serves both calls, so the streak and the slipping items are judged at the same
    // moment.
    return Slipping::items({today, Streaks::compute(today, kept, now), promises, now, localeName});
}
