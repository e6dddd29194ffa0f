/*
 * Sets up what the day tests share: settings in memory, a clock, a private home, and the ledger
 * and store built on them. A test may fill the settings first with storeDays() or storeJson();
 * open() then builds the store over them, and storedJson() reads back what was written.
 */
#pragma once

#include "EssenceLedger.h"
#include "TodayStore.h"

#include "FakeClock.h"
#include "MemoryDefaults.h"
#include "TempHome.h"

#include <QJsonDocument>

#include <memory>

// A day store over settings in memory, a clock that moves only when told and a private home.
struct DayFixture
{
    explicit DayFixture(const QDateTime &start = localTime(2025, 6, 30, 12, 0))
        : clock(start)
    {}

    // Local time, because days are filed under the local date.
    static QDateTime localTime(int year, int month, int day, int hour = 12, int minute = 0)
    {
        return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
    }

    // Opens (or opens again) the ledger and the store over what the settings hold now.
    TodayStore &open()
    {
        // The old store goes first, since it was given the ledger that the next line destroys.
        // References from an earlier open() end here.
        store.reset();
        essence = std::make_unique<EssenceLedger>(defaults, clock);
        store = std::make_unique<TodayStore>(defaults, clock, home.paths(), *essence);
        return *store;
    }

    void storeJson(const QString &key, const QJsonValue &json)
    {
        // A value that is neither array nor object is stored as an empty object.
        defaults.setData(key, json.isArray() ? QJsonDocument(json.toArray()).toJson()
                                             : QJsonDocument(json.toObject()).toJson());
    }
    void storeDays(const QMap<QString, TodayDay> &days)
    {
        QJsonObject object;
        for (auto it = days.constBegin(); it != days.constEnd(); ++it)
            object.insert(it.key(), it.value().toJson());
        storeJson(QStringLiteral("todayDays"), object);
    }
    QJsonValue storedJson(const QString &key) const
    {
        const auto bytes = defaults.data(key);
        // Undefined tells a missing key from an empty object.
        if (!bytes)
            return QJsonValue(QJsonValue::Undefined);
        const auto document = QJsonDocument::fromJson(*bytes);
        return document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    }

    // Members are destroyed from the last to the first, so the store goes before the ledger,
    // clock, settings and home it was built with.
    TempHome home;
    MemoryDefaults defaults;
    FakeClock clock;
    std::unique_ptr<EssenceLedger> essence;
    std::unique_ptr<TodayStore> store;
};
