#pragma once

#include "EssenceLedger.h"
#include "KeptDays.h"
#include "Streaks.h"
#include "TodayKinds.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "TempHome.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <memory>

// The day store and the record of kept days over settings in memory, on a clock that moves only when told, with
// day records written before the store opens, as if found on disk.
struct DayRig
{
    explicit DayRig(const QDateTime &now)
        : clock(now)
    {}

    static QDateTime local(int year, int month, int day, int hour = 12, int minute = 0)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
    }
    // A day that counts as kept through its check-in alone.
    static TodayDay keptDay()
    {
        TodayDay day;
        day.checkin = TodayDay::Checkin();
        return day;
    }
    // A checked-in day of these four ratings (in the order of TodayKinds::allAxes()), and an authenticity rating
    // when given; without a well-being result its Ridid score is the check-in's ((4, 4, 4, 5) scores 80).
    static TodayDay rated(const QList<int> &ratings, std::optional<int> authenticity = std::nullopt)
    {
        TodayDay day;
        TodayDay::Checkin checkin;
        const QList<TodayAxis> axes = TodayKinds::allAxes();
        for (qsizetype i = 0; i < axes.size(); ++i)
            checkin.insert(TodayKinds::rawValue(axes.at(i)), ratings.at(i));
        day.checkin = checkin;
        day.authenticity = authenticity;
        return day;
    }
    // The key of the day `back` local days before the clock's day.
    QString keyBack(int back) const { return TodayStore::dayKey(clock.now().toLocalTime().date().addDays(-back)); }

    // Stores the records and opens the ledger, the store and the kept days over them (again, when already open).
    void open(const QMap<QString, TodayDay> &days = {})
    {
        if (!days.isEmpty()) {
            QJsonObject object;
            for (auto it = days.constBegin(); it != days.constEnd(); ++it)
                object.insert(it.key(), it.value().toJson());
            defaults.setData(QStringLiteral("todayDays"), QJsonDocument(object).toJson());
        }
        kept.reset();
        store.reset();
        essence = std::make_unique<EssenceLedger>(defaults, clock);
        store = std::make_unique<TodayStore>(defaults, clock, home.paths(), *essence);
        kept = std::make_unique<KeptDays>(defaults, clock, *store);
    }
    // Opens over days written as one character each, the last being today: 'K' kept, '-' a record that is not
    // kept, '.' no record.
    void openPattern(const QString &pattern)
    {
        QMap<QString, TodayDay> days;
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            const QString key = keyBack(int(pattern.size() - 1 - i));
            if (pattern[i] == u'K')
                days.insert(key, keptDay());
            else if (pattern[i] == u'-')
                days.insert(key, TodayDay());
        }
        open(days);
    }

    Streaks::Result streak() const { return Streaks::compute(*store, *kept); }

    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock;
    std::unique_ptr<EssenceLedger> essence;
    std::unique_ptr<TodayStore> store;
    std::unique_ptr<KeptDays> kept;
};
