#pragma once

#include "TodayTask.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <optional>

class JsonWriter;

// The user's record of one local calendar day. A default-made record is the fresh record of a day
// that has none yet: empty journal texts, three blank tasks, three empty gratitude lines, zero counts
// and every optional field absent.
struct TodayDay
{
    using Checkin = QMap<QString, int>;

    QString am;
    QString pm;
    QList<TodayTask> tasks{TodayTask{}, TodayTask{}, TodayTask{}};
    QStringList gratitude{QString(), QString(), QString()};
    std::optional<Checkin> checkin;
    int redirectsChosen = 0;
    int blocksHeld = 0;
    std::optional<int> authenticity;
    std::optional<QStringList> amAnswers;
    std::optional<QStringList> pmAnswers;
    std::optional<QString> alive;
    std::optional<QStringList> practices;
    std::optional<QString> intention;
    std::optional<QString> intentionServes;
    std::optional<QString> outcome;
    std::optional<QString> outcomeWhy;
    std::optional<bool> forTheWork;

    bool operator==(const TodayDay &other) const = default;

    // Stored records may hold fewer than three tasks or gratitude lines; the day's operations address
    // positions 0 to 2, so they work on a copy padded with blank entries.
    TodayDay padded() const;

    QJsonObject toJson() const;
    // The same bytes as toJson() in compact form, written without building the object.
    void write(JsonWriter &json) const;
    static std::optional<TodayDay> fromJson(const QJsonValue &json, QString *error = nullptr);
};
Q_DECLARE_METATYPE(TodayDay)
