#pragma once

#include <QList>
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

} // namespace BoardSuggestions
