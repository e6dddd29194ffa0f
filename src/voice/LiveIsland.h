#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <optional>

// The shared display of timed activities. Until its view lands it only keeps the activities.
class LiveIsland : public QObject
{
    Q_OBJECT

public:
    struct Activity
    {
        QString id;
        QString symbol;
        QString title;
        QDateTime ends; // an invalid date stands for the open-ended distant future
        double total = 0;
        std::optional<QString> doneTitle;
        std::optional<QString> endTitle;
        std::optional<QString> barTitle;
        std::optional<QString> endsLabel;
        bool operator==(const Activity &other) const = default;
    };
    using Extra = QPair<QString, std::function<void()>>;

    using QObject::QObject;

    // Adds the activity, or replaces the one with the same id.
    void set(const Activity &activity, std::function<void()> onDone = {}, std::function<void()> onEnd = {},
             QList<Extra> extras = {});
    // Removes the activity with the id; nothing happens when there is none.
    void remove(const QString &id);

    QList<Activity> activities() const { return m_activities; }
    std::optional<Activity> activity(const QString &id) const;

Q_SIGNALS:
    void activitiesChanged();

private:
    QList<Activity> m_activities;
};
