#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TodayStore;
class QDateTime;

// The bodies the plan request sends and the readers of its replies, one pair for each mode ("rudizov", "now",
// "steps", "review"). Pure functions: the readers take any object the server sends and never fail; a member
// that is missing or of another type reads as its default.
namespace PlanMessages {

// What the planning modes "rudizov" and "now" tell the server about the user's day.
struct DayContext
{
    QStringList tasks;     // today's open tasks (not done, text not empty)
    QStringList goalSteps; // the open steps of every goal, goal by goal
    QStringList goals;     // the titles of all goals
    std::optional<int> zovoz;
    std::optional<int> authenticity;
    std::optional<int> innerBalance; // positive minus negative of the newest well-being result
    int hour = 0;                    // of the current moment, local time
    QString alive;                   // today's "alive" answer, "" when none

    // The context read from the day store at the moment now.
    static DayContext of(const TodayStore &store, const QDateTime &now);
};

// The screen under the cursor, sent with a check-in when capture is allowed.
struct ScreenPicture
{
    QByteArray jpeg;        // the encoded picture
    QStringList screenText; // the recognised lines, in the reader's order
};

struct ReviewGoal
{
    QString title;
    double progress = 0;
};

// What a review is written from.
struct ReviewMaterial
{
    QString period; // "day", "week", "month" or "year"
    QList<ReviewGoal> goals;
    QList<std::optional<int>> zovozWeek;
    QStringList wins;
    QStringList appreciations;
    int redirects = 0;
};

constexpr int screenLines = 30;

QJsonObject rudizOvBody(const DayContext &day, const std::optional<ScreenPicture> &picture);
QJsonObject nowBody(const DayContext &day);
QJsonObject stepsBody(const QString &goal, const QString &why, const QString &today);
QJsonObject reviewBody(const ReviewMaterial &material);

// The compact JSON text of a body, as it goes over the wire.
QByteArray encode(const QJsonObject &body);

struct Quote
{
    QString text;
    QString author;
    bool operator==(const Quote &other) const = default;
};

// The Rudiz Ov answer.
struct Reading
{
    static constexpr int defaultMinutes = 25;
    static constexpr int longestMinutes = 240;

    std::optional<Quote> quote; // only when both strings are given
    QString hear;
    QString task;
    int minutes = defaultMinutes; // a number, cut to whole minutes; outside 1 to 240 reads as absent
    bool breathFirst = false;

    bool operator==(const Reading &other) const = default;
    static Reading read(const QJsonObject &reply);
};

// The "now" answer: one next move and why.
struct NextMove
{
    QString action;
    QString why;
    bool operator==(const NextMove &other) const = default;
    static NextMove read(const QJsonObject &reply);
};

// The "steps" answer: a goal's new weekly steps; members that are not strings are skipped.
QStringList readSteps(const QJsonObject &reply);

// The "review" answer.
struct Review
{
    QString wins;
    QString adjust;
    QString focus;
    bool operator==(const Review &other) const = default;
    static Review read(const QJsonObject &reply);
};

} // namespace PlanMessages
