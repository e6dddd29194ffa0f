#pragma once

#include <QDateTime>
#include <QString>

class AccountabilityStore;
class KeptDays;
class TodayStore;

namespace TodaySlipping {

// How many things are slipping now, from the day records, the streak over the kept days and the commitments: the
// count the Today page's slipping row shows.
qsizetype count(const TodayStore &today, const KeptDays &kept, const AccountabilityStore &commitments,
                const QDateTime &now, const QString &localeName);

} // namespace TodaySlipping
