#pragma once

#include "ChatRecords.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The fixed vocabulary of the companion: the support kinds the server reports, the reply styles, the public
// help lines of the user's region, and the pure text rules of context lines and memory. Nothing here touches
// a store; dates are read in the local time zone.
namespace VellmoraTalk {

enum class Support { Crisis, Urge, Distress };
// Only the exact, case-sensitive wire texts "crisis", "urge" and "distress" name a kind.
std::optional<Support> supportFromRaw(const QString &raw);
QString rawValue(Support support);

enum class Style { Balanced, Heart, Head };
std::optional<Style> styleFromRaw(const QString &raw);

struct Line
{
    QString name;
    QString number; // written as the country writes it
    QString how;
    bool emergency = false;

    bool operator==(const Line &other) const = default;
};

// The help lines for the region of a POSIX locale name ("en_GB.UTF-8", "de", "C"): "US" when the name
// gives no region; none for a region not in the table.
QList<Line> supportLines(const QString &localeName);
// The same for the session's locale (LC_ALL, else LANG).
QList<Line> supportLines();

enum class Depth { Brief, Deep };
// Only "brief" and "deep" name an answer length.
std::optional<Depth> depthFromRaw(const QString &raw);

// The user's local moment in British English, such as "Monday morning, 15 December".
QString localMoment(const QDateTime &date);
// The line that tells the companion the user's name, or that it does not know it.
QString nameLead(const QString &callMe);
// A past day in words counted in local calendar days: "earlier today", "yesterday", "3 days ago",
// "a week ago", "2 weeks ago".
QString daysAgo(const QDateTime &date, const QDateTime &now);

// The content words of a text: lower-cased, at least three characters, no stop words, "'s" dropped.
QSet<QString> words(const QString &text);
// How many of words occur among the words of the note.
int overlap(const Chat::Note &note, const QSet<QString> &words);
// Up to limit notes for the newest text: the newest eligible note first, then the best overlaps, then
// the rest newest first. Sensitive notes only when they share a word with the text.
QList<Chat::Note> relevant(const QList<Chat::Note> &notes, const QString &latest, int limit);
// What the companion remembers, as one context line; none with nothing to remember.
std::optional<QString> memoryLead(const Chat::Profile &profile, const QList<Chat::Note> &notes, const QString &latest,
                                  const QDateTime &now);

// The companion's first lines of a new day's conversation: a greeting and, for a returning user, the due
// follow-up or the thread of the last conversation.
QStringList openers(const Chat::Profile &profile, const QList<Chat::Note> &notes,
                    const std::optional<Chat::FollowUp> &due, const QDateTime &now);
// A follow-up's question, introduced by its subject when the question names it.
QString followUpQuestion(const Chat::FollowUp &followUp);
// A commitment of a note as said back to the user ("you said you would call your sister").
QString commitmentThread(const QString &text);
// A theme of a note as said back to the user.
QString themeThread(const QString &text);
// A day key named from today: "today", "tomorrow", a weekday, or a short month and day beyond a week.
QString dayName(const QString &key, const QDateTime &now);
// Whether now is the birthday given as "MM-DD"; 29 February is kept on 28 February in other years.
bool isBirthday(const std::optional<QString> &birthday, const QDateTime &now);
// Whole local days since 1 January 1970.
qint64 dayNumber(const QDateTime &now);
// The local calendar day of a day key "yyyy-MM-dd", or an invalid date.
QDate dayOfKey(const QString &key);

} // namespace VellmoraTalk
