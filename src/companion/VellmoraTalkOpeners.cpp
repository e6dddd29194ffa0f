/*
 * Composes the companion's opening lines and the phrases that say a user's own notes back to them.
 * Stored notes mark a returning user, who gets a greeting and then a due follow-up, a thread from
 * an earlier note or a plain question. Without notes, the profile's reason for coming is quoted,
 * or a first hello is used. The local day number picks among the greetings, so the choice stays
 * the same through one day and needs no stored state. Phrases are assembled from fragments, which
 * is why helpers strip end marks and adjust the first letter before joining.
 */
#include "VellmoraTalk.h"

#include "IcuPattern.h"
#include "Text.h"
#include "TodayStore.h"

#include <QLocale>

namespace VellmoraTalk {

namespace {

enum class DayPart { Morning, Afternoon, Evening, Late };

// The bounds differ from those of localMoment: 21:00 is still evening here but "night" there, and
// 22:00 is already late.
DayPart dayPart(const QDateTime &date)
{
    const int hour = date.toLocalTime().time().hour();
    if (hour <= 4 || hour >= 22)
        return DayPart::Late;
    if (hour <= 11)
        return DayPart::Morning;
    if (hour <= 16)
        return DayPart::Afternoon;
    return DayPart::Evening;
}

qint64 positiveModulo(qint64 value, qint64 by)
{
    // In C++ the remainder takes the sign of the dividend, so -1 % 5 is -1; adding 5 and reducing
    // again gives 4. The divisor must be positive.
    return ((value % by) + by) % by;
}

QString upperFirst(const QString &text)
{
    const QStringList characters = Text::characters(text);
    if (characters.isEmpty())
        return text;
    // Skips the original character by its own length, since upper-casing can lengthen it, as "ß"
    // becomes "SS".
    return characters.first().toUpper() + text.mid(characters.first().size());
}

// A text keeps its first character when it starts with "I" as a word, "I'" or an abbreviation.
QString naturalStart(const QString &text)
{
    if (IcuPattern(QStringLiteral("^(I\\b|I'|[A-Z]{2,})")).matches(text))
        return text;
    const QStringList characters = Text::characters(text);
    if (characters.isEmpty())
        return text;
    return characters.first().toLower() + text.mid(characters.first().size());
}

// Callers add their own closing mark, so "Really?!" must lose both of its marks first.
QString withoutTrailingMarks(const QString &text)
{
    return IcuPattern(QStringLiteral("[.!?\\s]+$")).replaceAll(text, QString());
}

QString singleSpaced(const QString &text)
{
    return IcuPattern(QStringLiteral("\\s+")).replaceAll(Text::trimSpaces(text), QStringLiteral(" "));
}

// The spaced argument is empty or a space and the name, so each sentence reads properly with or
// without one. The index runs from 0 to 4, and 4 takes the default.
QString returnGreeting(qint64 index, const QString &spaced)
{
    switch (index) {
    case 0:
        return QStringLiteral("Hey") + spaced + QStringLiteral(", it's really good to see you again.");
    case 1:
        return QStringLiteral("There you are") + spaced + QStringLiteral(". I'm glad you came back.");
    case 2:
        return QStringLiteral("Hey") + spaced + QStringLiteral(", good to see you.");
    case 3:
        return QStringLiteral("Hi") + spaced + QStringLiteral(". Whatever today has been like, I'm glad you're here.");
    default:
        return QStringLiteral("Welcome back") + spaced + QStringLiteral(". I'm glad you're here.");
    }
}

// Takes the name in two forms because the sentences need different joints: "Hey Sam" but "Morning,
// Sam". Index 0 ignores the part of the day; the other two choices use it.
QString firstHello(qint64 index, const QString &spaced, const QString &comma, DayPart part)
{
    if (index == 0)
        return QStringLiteral("Hey") + spaced + QStringLiteral(", I'm glad you're here. What's on your mind?");
    if (index == 1) {
        QString start;
        switch (part) {
        case DayPart::Morning:
            start = QStringLiteral("Morning") + comma;
            break;
        case DayPart::Afternoon:
            start = QStringLiteral("Hi") + spaced;
            break;
        case DayPart::Evening:
            start = QStringLiteral("Evening") + comma;
            break;
        case DayPart::Late:
            start = QStringLiteral("You're up late") + comma;
            break;
        }
        return start + QStringLiteral(". I'm glad you came. What's on your mind?");
    }
    QString span;
    switch (part) {
    case DayPart::Morning:
        span = QStringLiteral("morning");
        break;
    case DayPart::Afternoon:
        span = QStringLiteral("day");
        break;
    case DayPart::Evening:
        span = QStringLiteral("evening");
        break;
    case DayPart::Late:
        span = QStringLiteral("night");
        break;
    }
    return QStringLiteral("Hi") + spaced + QStringLiteral(", it's good to meet you. How's your ") + span +
           QStringLiteral(" going?");
}

} // namespace

QDate dayOfKey(const QString &key)
{
    return TodayStore::dateOfKey(key);
}

qint64 dayNumber(const QDateTime &now)
{
    // Adding the offset moves the change of day to local midnight. At an offset of two hours,
    // 22:30 UTC on 1 January 1970 is 81000 + 7200 = 88200 seconds, which is day 1.
    const qint64 seconds = now.toSecsSinceEpoch() + now.toLocalTime().offsetFromUtc();
    return seconds / 86400;
}

QStringList openers(const Chat::Profile &profile, const QList<Chat::Note> &notes,
                    const std::optional<Chat::FollowUp> &due, const QDateTime &now)
{
    const QString spaced = profile.callMe.isEmpty() ? QString() : u' ' + profile.callMe;
    const QString comma = profile.callMe.isEmpty() ? QString() : QStringLiteral(", ") + profile.callMe;
    const qint64 day = dayNumber(now);

    // A due follow-up is used only inside this branch; with no notes it is ignored.
    if (!notes.isEmpty()) {
        // A birthday replaces only the greeting; the second line is chosen as on other days.
        const QString greeting =
            isBirthday(profile.birthday, now)
                ? QStringLiteral("Happy birthday") + spaced + QStringLiteral(". I'm really glad you're here.")
                : returnGreeting(positiveModulo(day, 5), spaced);
        if (due)
            return {greeting, followUpQuestion(*due)};
        // Takes the first note that is not sensitive, so a sensitive topic is not raised unasked.
        // Only this note is tried: if it has neither commitments nor themes, the plain question
        // follows.
        const auto open = std::find_if(notes.cbegin(), notes.cend(), [](const Chat::Note &n) { return !n.sensitive; });
        QString thread;
        if (open != notes.cend()) {
            if (!open->commitments.isEmpty())
                thread = commitmentThread(open->commitments.first());
            else if (!open->themes.isEmpty())
                thread = themeThread(open->themes.first());
        }
        if (thread.isEmpty())
            return {greeting, QStringLiteral("What's on your mind today?")};
        // With a note from yesterday and the commitment "call my sister", this reads "Yesterday
        // you said you would call your sister. Want to pick that up, or is something else on your
        // mind?"
        return {greeting, upperFirst(daysAgo(open->at, now)) + u' ' + thread +
                              QStringLiteral(". Want to pick that up, or is something else on your mind?")};
    }

    // Trimmed first, so an answer of spaces alone counts as none and leads to the first hello.
    const QString brought = Text::trimSpaces(profile.broughtHere);
    if (!brought.isEmpty()) {
        const QString answer = naturalStart(withoutTrailingMarks(brought));
        return {QStringLiteral("Hey") + spaced + QStringLiteral(", I'm glad you're here. You said \"") + answer +
                QStringLiteral(".\" Want to tell me more?")};
    }
    return {firstHello(positiveModulo(day, 3), spaced, comma, dayPart(now))};
}

QString followUpQuestion(const Chat::FollowUp &followUp)
{
    const QString subject = naturalStart(followUp.about);
    // The subject is escaped because it is free text and its punctuation must not act as pattern
    // syntax. The word boundaries keep "art" from matching inside "party".
    const IcuPattern named(QStringLiteral("\\b") + IcuPattern::escaped(subject) + QStringLiteral("\\b"), true);
    if (!named.matches(followUp.ask))
        return followUp.ask;
    // The subject moves to the front and "it" takes its first place in the question: "the
    // interview" with "How did the interview go?" gives "Last time you mentioned the interview.
    // How did it go?"
    return QStringLiteral("Last time you mentioned ") + subject + QStringLiteral(". ") +
           named.replaceFirst(followUp.ask, QStringLiteral("it"));
}

QString commitmentThread(const QString &text)
{
    QString said = withoutTrailingMarks(singleSpaced(text));
    const IcuPattern intent(QStringLiteral("^(?:I(?:'ll| will| am going to|'m going to| want to| need to)|to)\\s+"),
                            true);
    if (const std::optional<IcuPattern::Match> match = intent.find(said)) {
        said = said.mid(match->end);
    } else if (IcuPattern(QStringLiteral("^I\\b")).matches(said)) {
        return QStringLiteral("you said, \"") + upperFirst(said) + QStringLiteral(".\"");
    }
    // Turns the user's pronouns around: "call my sister" becomes "call your sister". The word
    // boundaries keep "my" from matching in "myself" and "me" from matching in "message".
    said = IcuPattern(QStringLiteral("\\bmy\\b"), true).replaceAll(said, QStringLiteral("your"));
    said = IcuPattern(QStringLiteral("\\bmyself\\b"), true).replaceAll(said, QStringLiteral("yourself"));
    said = IcuPattern(QStringLiteral("\\bme\\b"), true).replaceAll(said, QStringLiteral("you"));
    return QStringLiteral("you said you would ") + naturalStart(said);
}

QString themeThread(const QString &text)
{
    const QString theme = singleSpaced(text);
    // Judged on the text before its end marks are stripped, or the question mark would be gone. An
    // opening question word is enough: "How to rest" becomes "you asked, "How to rest?""
    const bool question =
        theme.endsWith(u'?') ||
        IcuPattern(
            QStringLiteral("^(how|what|why|when|where|who|which|should|could|would|can|do|does|did|is|are|am|will)\\b"),
            true)
            .matches(theme);
    const bool aboutUser = IcuPattern(QStringLiteral("\\b(I|I'm|I've|I'll|I'd|me|my|myself)\\b")).matches(theme);
    const QString cleaned = withoutTrailingMarks(theme);
    if (question)
        return QStringLiteral("you asked, \"") + upperFirst(cleaned) + QStringLiteral("?\"");
    // Only a short topic that does not refer to the user fits after "we talked about", such as
    // "sleep and work". Eight words or more, or a "my", lead to a quotation instead.
    if (!aboutUser && cleaned.split(u' ', Qt::SkipEmptyParts).size() < 8)
        return QStringLiteral("we talked about ") + naturalStart(cleaned);
    return QStringLiteral("you said, \"") + upperFirst(cleaned) + QStringLiteral(".\"");
}

QString dayName(const QString &key, const QDateTime &now)
{
    const QDate day = dayOfKey(key);
    // A key that is not a date is returned unchanged, so the caller still has something to show.
    if (!day.isValid())
        return key;
    const qint64 d = now.toLocalTime().date().daysTo(day);
    if (d == 0)
        return QStringLiteral("today");
    if (d == 1)
        return QStringLiteral("tomorrow");
    const QLocale locale;
    // Six days ahead is the last that gets a weekday, since the seventh has the same weekday as
    // today. Names follow the default locale here, not the fixed British one of localMoment.
    if (d > 6)
        return locale.toString(day, QStringLiteral("MMM d"));
    return locale.toString(day, QStringLiteral("dddd"));
}

bool isBirthday(const std::optional<QString> &birthday, const QDateTime &now)
{
    if (!birthday)
        return false;
    QList<int> numbers;
    for (const QString &piece : birthday->split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int number = piece.toInt(&ok, 10);
        // Pieces that are not numbers are skipped and exactly two must remain, so "05-12" is read
        // as month and day while "1990-05-12" gives false.
        if (ok)
            numbers.append(number);
    }
    if (numbers.size() != 2)
        return false;
    const QDate today = now.toLocalTime().date();
    if (today.month() != numbers.at(0))
        return false;
    if (today.day() == numbers.at(1))
        return true;
    // In a leap year 28 February does not count, because the birthday itself comes the next day
    // and would otherwise be greeted twice.
    return numbers.at(0) == 2 && numbers.at(1) == 29 && !QDate::isLeapYear(today.year()) && today.day() == 28;
}

} // namespace VellmoraTalk
