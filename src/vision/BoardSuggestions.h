#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// The lists a new board can start with: one per part of life, each with a line saying what it is for and a few
// example cards. Fixed texts in English; titles and reasons are translation keys, shown through tr().
namespace BoardSuggestions {

struct List
{
    QString id; // stable key, one lower-case word
    QString title;
    QString why;
    QStringList examples;
    bool operator==(const List &other) const = default;
};

// The fourteen suggestions in order; the last one's title carries the year, so it is made on every read.
QList<List> all(int year);
// Every title and example of the suggestions: the board's only texts that are looked up in the translations, since
// what the user wrote is shown as written.
QSet<QString> texts(int year);

} // namespace BoardSuggestions
