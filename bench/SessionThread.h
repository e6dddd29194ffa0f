#pragma once

#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

// What the session bench puts into the temporary home before the app starts, as a user of some months has it: the
// desktop's keyring on the bench's bus, holding the conversations' key, and the sealed conversations with one long
// thread.
namespace SessionThread {

// Turns the bench's event loop (a fake server answers meanwhile) until the condition holds; false when the time is up.
bool waitServing(const std::function<bool()> &condition, std::chrono::milliseconds limit);

// Starts gnome-keyring-daemon, unlocked, on the session's bus, which the bench itself talks to from now on; what
// failed, or nothing.
std::optional<QString> startKeyring(QProcess &daemon, const QProcessEnvironment &session);

// Seals one thread of that many messages (the user and the companion in turn, of everyday lengths, a few replies
// with lists and emphasis) into the conversations' file in folder, under a key the app's keychain layer stores in
// the keyring; what failed, or nothing.
std::optional<QString> seal(const QString &folder, int messages);

// The number of messages of each thread in the conversations' file as it is now, opened with the key in the
// keyring; none when it cannot be opened.
std::optional<QList<qsizetype>> threadLengths(const QString &folder);

} // namespace SessionThread
