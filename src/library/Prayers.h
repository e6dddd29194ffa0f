#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>

class Clock;
class Defaults;

// The prayers that come with the app, read once from the resource "prayers.json": house prayers grouped by need and
// the prayers of faith traditions. One missing or mistyped required key anywhere leaves the whole library empty, so
// the views never show half a library. On top of the content it keeps the rules the prayer views share: the need of
// the hour, the need chips, the prayer of the day and how a house prayer addresses the divine.
class Prayers
{
public:
    struct House
    {
        QString id;
        QString title;
        QString body; // personalised before it is shown
        QString source;

        bool operator==(const House &) const = default;
    };

    struct Category
    {
        QString id; // the need id
        QString label;
        QString hint;
        QList<House> prayers;

        bool operator==(const Category &) const = default;
    };

    struct Library
    {
        QString id;
        QString title;
        QString text; // shown unchanged
        QString source;
        std::optional<QString> ritualNote;
        std::optional<QString> whenUsed;

        bool operator==(const Library &) const = default;
    };

    struct Tradition
    {
        QString id;
        QList<Library> prayers;

        bool operator==(const Tradition &) const = default;
    };

    struct Bundle
    {
        QString morning; // the default need before 17:00
        QString night;   // the default need from 17:00 on
        QList<Category> categories;
        QList<Tradition> traditions;
    };

    // What every view shows of one prayer, whichever list it came from.
    struct Reading
    {
        QString id;
        QString title;
        QString text;
        QString source;
        std::optional<QString> note;

        bool operator==(const Reading &) const = default;
    };

    struct Need
    {
        QString id;
        QString label;

        bool operator==(const Need &) const = default;
    };

    static const QString addressKey;    // "prayerAddress"
    static const QString traditionNeed; // "tradition": the user's tradition in pick and count
    // The addresses the "Pray to" picker offers, in order; "Lord" when none is stored.
    static const QStringList addresses;

    Prayers(Defaults &defaults, const Clock &clock, const QString &resource = QStringLiteral(":/prayers.json"));

    // The whole library; none when the resource is missing or does not decode.
    static std::optional<Bundle> decode(const QByteArray &json);

    bool hasData() const { return m_data.has_value(); }
    QList<Category> categories() const { return m_data ? m_data->categories : QList<Category>(); }
    QList<Tradition> traditions() const { return m_data ? m_data->traditions : QList<Tradition>(); }

    std::optional<Tradition> tradition(const QString &id) const;
    int count(const QString &need, const std::optional<QString> &tradition) const;
    // The prayer a need shows today: it turns at midnight UTC and moves one on for each step of offset.
    std::optional<Reading> pick(const QString &need, const std::optional<QString> &tradition, int offset) const;
    // The need shown when none is chosen: the morning need before 17:00 local time, the night need after.
    QString defaultNeed() const;
    // The need chips: the default need first, then the others in their fixed order, only those with a category.
    QList<Need> needs() const;
    // The text with an opening "Lord," or "God," replaced by the user's address.
    QString personalised(const QString &text) const;
    // The user's address, "Lord" when none is stored.
    QString address() const;

    static QString traditionName(const QString &id);
    static std::optional<QString> libraryID(const QString &faith);

private:
    Defaults &m_defaults;
    const Clock &m_clock;
    std::optional<Bundle> m_data;
};
