#pragma once

#include "Slipping.h"

#include <QDateTime>
#include <QList>
#include <QString>

class AccountabilityStore;
class KeptDays;
class TodayStore;

namespace TodaySlipping {

// Where the user is slipping now, from the day records, the streak over the kept days and the commitments: what the
// slipping card lists and the count the Today page's slipping row shows.
QList<Slipping::Item> items(const TodayStore &today, const KeptDays &kept, const AccountabilityStore &commitments,
                            const QDateTime &now, const QString &localeName);

} // namespace TodaySlipping
