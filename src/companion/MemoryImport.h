#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

// Bringing over what other AI assistants remember about the user: the assistants to ask, the question to
// ask them, and the reading of a pasted answer into short, distinct facts. Runs on this computer only.
namespace MemoryImport {

// One assistant the user can ask.
struct App
{
    QString id; // stable, lower case
    QString name;
    QUrl url; // the assistant's own web chat

    bool operator==(const App &other) const = default;
};

// The assistants, in the order the panel shows them.
const QList<App> &apps();
// The one fixed English question the user copies; never translated.
QString question();
// The first 40 distinct facts of a pasted answer, in its order; list markers and inline marks removed,
// headings, labels and an assistant's filler sentences dropped.
QStringList facts(const QString &answer);

// At most this many facts come from one answer.
inline constexpr int factLimit = 40;

} // namespace MemoryImport
