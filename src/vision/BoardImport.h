#pragma once

#include "BoardStore.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <variant>

// Board lists from what other tools export: a Trello board as JSON, a Notion database as CSV, and plain or
// Markdown text (a Notion page, a note). Pure functions: they read outside data and change nothing; every list
// and card made gets a new id, and no card a picture.
namespace BoardImport {

using Columns = QList<BoardStore::Column>;

enum class Failure {
    Unreadable,   // the file could not be read, or a ".json" file is no Trello board
    NothingFound, // the file gave no list
};

// The text shown for a failure.
QString failureText(Failure failure);

// The largest file read; a larger one counts as unreadable. A board export of thousands of cards stays far below.
inline constexpr qint64 fileLimit = 64 * 1024 * 1024;

// The lists of the file at path, chosen by its extension in lower case: "json" a Trello export, "csv" a table
// with a header row, anything else text.
std::variant<Columns, Failure> file(const QString &path);
// The lists of file contents named name (only its extension counts).
std::variant<Columns, Failure> contents(const QString &name, const QByteArray &bytes);
// A Trello board export; nothing when the bytes are no JSON object with a "lists" array of objects.
std::optional<Columns> trello(const QByteArray &bytes);
// A table with a header row, grouped into lists by its status (or a similar) column.
Columns csv(const QString &text);
// Notes or Markdown: "#" headings and short lines ending in ":" open lists, bullets and other lines are cards.
Columns text(const QString &text);
// The rows of comma-separated text, each a list of fields.
QList<QStringList> parseCsv(const QString &text);

} // namespace BoardImport
