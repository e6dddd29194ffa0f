#pragma once

#include "ChatRecords.h"

#include <QByteArrayView>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// The server's memory note of a conversation ("api/mirror/memory"), read from an answer's body.
struct MemoryReply
{
    // The note as the server made it, without its id, time and thread (the summariser's to give); none when the
    // answer held no note worth keeping.
    std::optional<Chat::Note> note;
    // The user's birthday the conversation told, "MM-DD"; only beside a note.
    std::optional<QString> birthday;

    // Reads an answer of "ok": true; none for any other body. Lists with an entry that is no text read as empty;
    // follow-ups as followUps() accepts them, counted from today (a day key).
    static std::optional<MemoryReply> parse(QByteArrayView body, const QString &today);

    // The follow-ups of a note that are well formed, due from today up to two weeks ahead and not repeated; at
    // most three, each with a fresh id.
    static QList<Chat::FollowUp> followUps(const QJsonValue &json, const QString &today);

    bool operator==(const MemoryReply &other) const = default;
};
