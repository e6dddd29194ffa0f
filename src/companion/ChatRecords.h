#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The records of the conversation store and their stored JSON form: dates as seconds since
// 2001-01-01 UTC, identifiers as upper-case UUID texts, required members strict, absent optionals
// left out, unknown members ignored. One bad record fails the list that holds it, and with it the vault.
namespace Chat {

struct Message
{
    QString id;
    QString role; // "user" or "assistant"
    QString content;
    QDateTime at;
    std::optional<QStringList> council; // the members that sat in, in pick order
    std::optional<QString> specialist;
    std::optional<bool> opener;
    std::optional<QString> pictureOffer;
    std::optional<QString> picture;

    bool operator==(const Message &other) const = default;

    // A message with a fresh id and nothing but its words.
    static Message fresh(const QString &role, const QString &content, const QDateTime &at);

    static std::optional<Message> fromJson(const QJsonValue &json, QString *error = nullptr);
    QJsonObject toJson() const;
};

struct Thread
{
    QString id;
    QList<Message> messages;
    QDateTime updated;
    bool remembered = false;
    std::optional<qint64> savedCount;
    std::optional<QString> support; // "crisis", "urge" or "distress"

    bool operator==(const Thread &other) const = default;

    // The first user message cut to 48 characters and "…", or "New conversation".
    QString title() const;
    bool hasUserMessage() const;

    static std::optional<Thread> fromJson(const QJsonValue &json, QString *error = nullptr);
    QJsonObject toJson() const;
};

struct FollowUp
{
    QString id;
    QString about;
    QString on; // a day key "yyyy-MM-dd"
    QString ask;
    QString state; // "pending" or "asked"
    bool shown = false;

    bool operator==(const FollowUp &other) const = default;

    static std::optional<FollowUp> fromJson(const QJsonValue &json, QString *error = nullptr);
    QJsonObject toJson() const;
};

struct Note
{
    QString id;
    QDateTime at;
    QString summary;
    QStringList themes;
    QStringList commitments;
    QStringList helped;
    QStringList preferences;
    bool sensitive = false;
    std::optional<QString> thread;
    std::optional<QStringList> people;
    std::optional<QList<FollowUp>> followUps;

    bool operator==(const Note &other) const = default;

    static std::optional<Note> fromJson(const QJsonValue &json, QString *error = nullptr);
    QJsonObject toJson() const;
};

struct Profile
{
    std::optional<QDateTime> metAt;
    QString callMe;
    QString broughtHere;
    QString hope;
    std::optional<QString> birthday;
    std::optional<QStringList> about;
    std::optional<QStringList> aboutFrom;

    bool operator==(const Profile &other) const = default;

    static std::optional<Profile> fromJson(const QJsonValue &json, QString *error = nullptr);
    QJsonObject toJson() const;
};

// The content of the sealed vault file.
struct Vault
{
    QList<Thread> threads;
    QList<Note> notes;
    std::optional<Profile> profile;

    bool operator==(const Vault &other) const = default;

    static std::optional<Vault> fromJson(const QJsonValue &json, QString *error = nullptr);
    QJsonObject toJson() const;
    // Compact UTF-8 JSON, the same bytes as toJson() written compactly; the second form appends them to out.
    QByteArray encode() const;
    void encode(QByteArray &out) const;
    // The strict reading: exactly what a JSON document read by fromJson() accepts (nothing for text that is
    // not a vault object), without building the document.
    static std::optional<Vault> decode(QByteArrayView json, QString *error = nullptr);
};

// The records with every surrogate that is not half of a pair replaced by U+FFFD, as text enters the store: the
// vault's UTF-8 could not carry it, and what is saved reads back the same.
void makeWellFormed(Message &message);
void makeWellFormed(Note &note);
void makeWellFormed(Profile &profile);
void makeWellFormed(Vault &vault);

// The page context a conversation opens with; in memory only.
struct Focus
{
    QString title;
    QStringList facts;
    QString ask;

    bool operator==(const Focus &other) const = default;
};

} // namespace Chat

// Every member moves by its bytes (implicitly shared Qt values and optionals of them), so a growing list of
// records moves them as a block, as reading a long history does.
Q_DECLARE_TYPEINFO(Chat::Message, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(Chat::Thread, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(Chat::FollowUp, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(Chat::Note, Q_RELOCATABLE_TYPE);
