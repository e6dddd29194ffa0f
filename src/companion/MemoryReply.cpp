/*
 * Turns the body of a server answer into a MemoryReply. parse() has three outcomes: nothing when
 * the body isn't a positive answer, a reply with no note, or a reply with a note and perhaps a
 * birthday. It hands the note's dated questions to followUps(), which filters them against today
 * and keeps no state between calls.
 */
#include "MemoryReply.h"

#include "Json.h"
#include "Text.h"
#include "VellmoraTalk.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>

std::optional<MemoryReply> MemoryReply::parse(QByteArrayView body, const QString &today)
{
    const QJsonDocument document = QJsonDocument::fromJson(body.toByteArray());
    const QJsonObject reply = document.object();
    const QJsonValue ok = reply.value(QLatin1String("ok"));
    // A body that fails to parse gives an empty object, so it ends here too. "ok" has to be the
    // boolean true; a 1 or the text "true" is refused.
    if (!document.isObject() || !ok.isBool() || !ok.toBool())
        return std::nullopt;

    MemoryReply read;
    const QJsonValue given = reply.value(QLatin1String("note"));
    const QJsonValue summary = given.toObject().value(QLatin1String("summary"));
    // Still a valid answer, only one without a note: the caller gets a reply, not nullopt. A
    // birthday sent along is left unread.
    if (!given.isObject() || !summary.isString() || summary.toString().isEmpty())
        return read;
    const QJsonObject made = given.toObject();
    // A missing key or a value that is no array reads as an empty list. One entry that isn't text
    // empties the whole list, so no partly read list reaches the note.
    const auto texts = [&made](const char *key) {
        const QJsonValue value = made.value(QLatin1String(key));
        QStringList list;
        if (!value.isArray())
            return list;
        for (const QJsonValue &entry : value.toArray()) {
            if (!entry.isString())
                return QStringList();
            list.append(entry.toString());
        }
        return list;
    };
    Chat::Note note;
    note.summary = summary.toString();
    note.themes = texts("themes");
    note.commitments = texts("commitments");
    note.helped = texts("helped");
    note.preferences = texts("preferences");
    const QJsonValue sensitive = made.value(QLatin1String("sensitive"));
    note.sensitive = sensitive.isBool() && sensitive.toBool();
    note.people = texts("people");
    note.followUps = followUps(made.value(QLatin1String("followUps")), today);
    read.note = std::move(note);
    const QJsonValue birthday = made.value(QLatin1String("birthday"));
    // Tests the shape alone, two digits on each side of a hyphen. A mismatch leaves the birthday
    // unset but keeps the note.
    const QRegularExpression monthDay(QStringLiteral("^[0-9]{2}-[0-9]{2}$"));
    if (birthday.isString() && monthDay.match(birthday.toString()).hasMatch())
        read.birthday = birthday.toString();
    return read;
}

QList<Chat::FollowUp> MemoryReply::followUps(const QJsonValue &json, const QString &today)
{
    const QDate start = VellmoraTalk::dayOfKey(today);
    if (!json.isArray() || !start.isValid())
        return {};
    const QJsonArray items = json.toArray();
    if (!std::all_of(items.begin(), items.end(), [](const QJsonValue &item) { return item.isObject(); }))
        return {};
    QList<Chat::FollowUp> accepted;
    for (const QJsonValue &item : items) {
        // Counts accepted entries, so refused ones don't use up the three places.
        if (accepted.size() >= 3)
            break;
        const QJsonObject object = item.toObject();
        const QJsonValue aboutValue = object.value(QLatin1String("about"));
        const QJsonValue askValue = object.value(QLatin1String("ask"));
        const QJsonValue onValue = object.value(QLatin1String("on"));
        if (!aboutValue.isString() || !askValue.isString() || !onValue.isString())
            continue;
        const QString about = Text::trimSpaces(aboutValue.toString());
        const QString ask = Text::trimSpaces(askValue.toString());
        const QString on = onValue.toString();
        const QDate day = VellmoraTalk::dayOfKey(on);
        if (about.isEmpty() || ask.isEmpty() || !day.isValid())
            continue;
        // The count is signed. With today at 2025-03-10, 2025-03-24 is 14 days ahead and stays,
        // 2025-03-25 is 15 and goes, and 2025-03-09 gives -1 and goes.
        const qint64 ahead = start.daysTo(day);
        if (ahead < 0 || ahead > 14)
            continue;
        // The day takes part in the comparison, so one subject may return on two different days.
        const bool repeated = std::any_of(accepted.cbegin(), accepted.cend(), [&](const Chat::FollowUp &kept) {
            return kept.on == on && kept.about.toLower() == about.toLower();
        });
        if (repeated)
            continue;
        accepted.append(Chat::FollowUp{Json::newId(), Text::firstCharacters(about, 60), on,
                                       Text::firstCharacters(ask, 200), QStringLiteral("pending"), false});
    }
    return accepted;
}
