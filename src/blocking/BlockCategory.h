#pragma once

#include <QString>
#include <QStringList>

// A built-in block category: a kind of distraction the user switches on as a whole. Apps are named by
// their desktop entry ids ("com.discordapp.Discord.desktop") and by their names.
struct BlockCategory
{
    // The vice a category feeds: a short name and what the traditions call it.
    struct Vice
    {
        QString name;
        QString meaning;
        bool operator==(const Vice &other) const = default;
    };

    QString id;
    QString title;
    QString detail;
    QString symbol;
    QStringList domains;      // registrable domains, lower case, without "www."
    QStringList hostKeywords; // lower-case fragments; a host containing one is covered
    QStringList appBundleIDs; // desktop entry ids of apps covered outright
    QStringList appNames;     // an app whose name contains one of these is covered

    // True when the host (lower case, without a leading "www.") is one of the domains or below one, or
    // contains one of the keywords.
    bool matches(const QString &host) const;
    Vice vice() const;

    bool operator==(const BlockCategory &other) const = default;
};

size_t qHash(const BlockCategory &category, size_t seed = 0);
