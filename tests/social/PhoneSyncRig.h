#pragma once

#include "PhoneSync.h"

#include "../account/AccountFixture.h"

#include "EssenceLedger.h"
#include "FakeTables.h"
#include "TodayStore.h"

#include <QJsonDocument>
#include <QSignalSpy>

// The phone sync against the hosted tables on loopback, signed in as "user-1", over a day store.
struct PhoneSyncRig
{
    static inline const QString checkins = QStringLiteral("daily_checkins");
    static inline const QString profiles = QStringLiteral("rudizovnt_profiles");

    PhoneSyncRig()
    {
        tables.serve(checkins);
        tables.serve(profiles);
        f.signIn(AccountFixture::session(jwt(QJsonObject{{QStringLiteral("sub"), QStringLiteral("user-1")}}),
                                         QStringLiteral("R")));
        f.server.clearRequests();
    }

    static QString jwt(const QJsonObject &payload)
    {
        const auto part = [](const QByteArray &bytes) {
            return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
        };
        return part("{\"alg\":\"HS256\"}") + QLatin1Char('.') +
               part(QJsonDocument(payload).toJson(QJsonDocument::Compact)) + QStringLiteral(".signature");
    }
    static TodayDay::Checkin checkin(int stability, int execution, int regulation, int closure)
    {
        return {{QStringLiteral("stability"), stability},
                {QStringLiteral("execution"), execution},
                {QStringLiteral("regulation"), regulation},
                {QStringLiteral("closure"), closure}};
    }
    // The key of the day n days before today.
    QString key(int daysAgo) const { return TodayStore::dayKey(f.clock.now().addDays(-daysAgo)); }
    QString phoneDay(int daysAgo) const { return *PhoneSync::phoneKey(key(daysAgo)); }
    // Runs one pass (the first through start()) and waits for its end.
    bool pass()
    {
        QSignalSpy ended(&sync, &PhoneSync::passFinished);
        if (started)
            sync.run();
        else
            sync.start(f.account.get());
        started = true;
        return !ended.isEmpty() || ended.wait();
    }
    // The table's row of a day, or an empty object.
    QJsonObject row(int daysAgo) const
    {
        for (const QJsonValue &row : tables.rows(checkins)) {
            if (row[QStringLiteral("day")].toString() == phoneDay(daysAgo))
                return row.toObject();
        }
        return {};
    }

    AccountFixture f;
    FakeTables tables{f.server, AccountFixture::anonKey};
    EssenceLedger essence{f.defaults, f.clock};
    TodayStore today{f.defaults, f.clock, f.home.paths(), essence};
    PhoneSync sync{f.clock, f.defaults, today};
    bool started = false;
};
