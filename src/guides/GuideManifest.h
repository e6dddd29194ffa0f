#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One installable guide: who made it, the voice it can give the companion, its daily protocol, its lists for the
// board, its journal questions and its reading. A plain value read strictly from outside JSON (the bundled list,
// the server's catalog, the installed list): a missing or mistyped required member, or a mistyped optional one,
// fails the whole manifest, and an absent optional value stays apart from an empty one.
struct GuideManifest
{
    struct Author
    {
        QString name;
        QString kind; // free text, kept as given
        bool operator==(const Author &other) const = default;
    };
    struct Persona
    {
        QString name;
        QString manner;
        std::optional<QStringList> leads;
        bool operator==(const Persona &other) const = default;
    };
    struct Habit
    {
        QString title;
        std::optional<QString> when;
        bool operator==(const Habit &other) const = default;
    };
    struct Column
    {
        QString title;
        std::optional<QStringList> cards;
        bool operator==(const Column &other) const = default;
    };
    struct Journal
    {
        std::optional<QStringList> morning;
        std::optional<QStringList> evening;
        bool operator==(const Journal &other) const = default;
    };
    struct Source
    {
        QString kind; // "mind" names a library voice; anything else is a link
        std::optional<QString> id;
        std::optional<QString> title;
        std::optional<QString> url;
        bool operator==(const Source &other) const = default;
    };
    // A row of the category table.
    struct Category
    {
        QString id;
        const char *label; // the untranslated label
        QString symbol;
    };

    QString slug;
    qint64 version = 0;
    QString title;
    QString summary;
    Author author;
    QString category;
    std::optional<Persona> persona;
    std::optional<QList<Habit>> habits; // "protocol" in JSON
    std::optional<QList<Column>> board;
    std::optional<Journal> journal;
    std::optional<QList<Source>> sources;

    // The caps cleaning keeps every text within, in user-perceived characters or entries.
    static constexpr int titleLimit = 60;
    static constexpr int summaryLimit = 200;
    static constexpr int authorLimit = 60;
    static constexpr int personaNameLimit = 40;
    static constexpr int mannerLimit = 600;
    static constexpr int leadCount = 4;
    static constexpr int leadLimit = 300;
    static constexpr int habitCount = 8;
    static constexpr int habitLimit = 80;
    static constexpr int columnCount = 6;
    static constexpr int columnLimit = 60;
    static constexpr int cardCount = 12;
    static constexpr int cardLimit = 120;
    static constexpr int questionCount = 9;
    static constexpr int questionLimit = 160;
    static constexpr int sourceCount = 8;

    bool operator==(const GuideManifest &other) const = default;

    const QString &id() const { return slug; }

    // The manifest, or nothing with the reason in error ("$.author.kind: missing").
    static std::optional<GuideManifest> fromJson(const QJsonValue &json, QString *error = nullptr);
    // A list of manifests; one that fails fails the list.
    static std::optional<QList<GuideManifest>> listFromJson(const QJsonValue &json, QString *error = nullptr);
    QJsonObject toJson() const;

    // Every kept text with its brackets turned to parentheses, trimmed and cut to its cap, and lists capped; see
    // the .cpp for the order of caps and drops in each field. Never fails, never drops the manifest.
    GuideManifest cleaned() const;
    // The text cleaning gives one text: brackets, trim, then the first limit characters.
    static QString cleanText(const QString &text, int limit);

    // A journal with at least one morning or evening question.
    bool hasJournal() const;
    // The questions of one half of the day; none when the journal or that list is absent.
    QStringList questions(bool evening) const;
    // One line of what the guide adds ("Voice · 3 habits · 1 list · journal"), in the interface language; empty
    // when it adds nothing.
    QString adds() const;

    static const QList<Category> &categories();
    // The symbol of a category id (exact match); "book.closed" for any other.
    static QString symbol(const QString &category);
};

size_t qHash(const GuideManifest &manifest, size_t seed = 0);
