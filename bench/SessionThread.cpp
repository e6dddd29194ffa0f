/*
 * Prepares the state of a long-time user and reads it back: an unlocked keyring, a generated
 * conversation sealed under a key kept there, and the message counts found in the file later.
 * startKeyring() has to succeed first, because it points this whole process at the session's bus,
 * through which seal() and threadLengths() reach the key. seal() builds a vault in memory and lets
 * ChatVault write it; threadLengths() goes the other way, from key and file to decoded threads.
 * Waiting is done with a turning event loop, so servers living in this thread keep answering.
 */
#include "SessionThread.h"

#include "ChatVault.h"
#include "ChildProcess.h"
#include "Clock.h"
#include "SecretService.h"
#include "SecretServiceKeychain.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <QCoroTask>

#include <iterator>

namespace {

// What the user writes: short lines and longer thoughts.
const char *const userLines[] = {
    "Morning. Slept badly again, woke at four and could not get back.",
    "I keep putting off the tax forms. Every time I open the folder I close it again.",
    "ok",
    "Can you help me plan the afternoon? I have the report, two calls and I promised to call my sister.",
    "I went for the walk like you said. Twenty minutes, it helped more than I thought it would.",
    "Honestly I don't know why I get so stuck on small things. It's like the smaller the task the bigger the wall.",
    "Thanks, that list makes sense.",
    "My manager moved the deadline to Thursday and I feel the panic coming back. I had a plan and now it's gone and I "
    "can't think straight about what to do first.",
    "What did we say about evenings last week?",
    "Done with the first call. The second one got moved.",
    "I want to write to my father but every draft sounds either cold or like an apology I don't owe.",
    "Quick one: is it better to do the hard thing first or warm up with something easy?",
};

// What the companion answers: a sentence or two, or a longer reply with a list and emphasis.
const char *const companionLines[] = {
    "That sounds like a rough night. Before anything else today: water, light, and one small thing you can finish "
    "before ten. What would that be?",
    "The folder is doing a lot of work in your head. Try this:\n\n1. Open it and take out **only** the first "
    "form.\n2. Fill in the lines you know by heart.\n3. Stop there, on purpose.\n\nTomorrow the folder is a little "
    "smaller.",
    "I'm here.",
    "Here is one way to lay it out:\n\n- **1–2 pm** the report, phone in the other room\n- **2:30** first call\n- "
    "**3:15** a short walk\n- **4 pm** second call\n- **after dinner** your sister, when there is no clock on "
    "it\n\nWant me to keep the report block protected?",
    "Twenty minutes is real. Notice what it did: you came back and wrote to me instead of scrolling. That is the "
    "*momentum* we talked about.",
    "Small tasks have no deadline to pull you, so the only thing they meet is your resistance. It is not a flaw in "
    "you; it is how attention works. Give the small task a time and a place, and it stops floating.",
    "Good. Keep it where you can see it.",
    "Breathe first: in for four, hold, out for six, twice. Then we make a new plan together, because the old one "
    "still holds most of what you need:\n\n> A moved deadline changes the order, not the work.\n\nWhat is the one "
    "part of the report only you can write?",
    "Last week you said evenings go better when the laptop is closed by nine and you read for a while. You also "
    "said the phone on the nightstand was the thing that broke it most often.",
    "One done, one moved: that counts as a good afternoon so far.",
    "You don't have to find the perfect letter. Start with what is true and small: that you have been thinking of "
    "him. **The first line does not need to carry everything.** We can read the draft together if you like.",
    "For you, the hard thing first, while the morning is still yours. Warming up tends to turn into the whole day.",
};

// Builds a vault with one thread and a filled profile. The texts repeat after 24 messages, since
// there are 12 user lines and 12 answers. One index serves both arrays, so companionLines needs at
// least as many entries as userLines.
Chat::Vault longThread(int messages, const QDateTime &now)
{
    Chat::Thread thread;
    thread.id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // About half a minute apart, the last one now: the thread is today's, so the chat page opens on it.
    for (int i = 0; i < messages; ++i) {
        // Even positions are the user's, odd ones the assistant's. Halving i keeps a line and its
        // answer together: messages 2 and 3 both pick entry 1, and messages 24 and 25 are back at
        // entry 0.
        const bool user = i % 2 == 0;
        const int pick = (i / 2) % int(std::size(userLines));
        const char *line = user ? userLines[pick] : companionLines[pick];
        // Times count back from now in steps of 30 s: of 200 messages the first is stamped 6000 s
        // before now and the last 30 s before.
        thread.messages.append(Chat::Message::fresh(user ? QStringLiteral("user") : QStringLiteral("assistant"),
                                                    QString::fromUtf8(line), now.addSecs(qint64(i - messages) * 30)));
    }
    thread.updated = now;
    Chat::Vault vault;
    vault.threads.append(thread);
    Chat::Profile profile;
    profile.metAt = now.addDays(-90);
    profile.callMe = QStringLiteral("Sam");
    profile.broughtHere = QStringLiteral("I lose whole days to my phone");
    profile.hope = QStringLiteral("Finish what I start");
    vault.profile = profile;
    return vault;
}

} // namespace

namespace SessionThread {

// The condition is tested before the clock, so one that already holds gives true even with a limit
// of zero, and it gets a last test after the final turn. The limit is checked only between tests,
// so a slow condition can overrun it.
bool waitServing(const std::function<bool()> &condition, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        // A nested loop of about 10 ms handles this thread's timers, sockets and replies. Quitting
        // it leaves an outer event loop running, and the timer is bound to turn, so it cannot fire
        // once turn is gone.
        QEventLoop turn;
        QTimer::singleShot(10, &turn, &QEventLoop::quit);
        turn.exec();
    }
    return true;
}

// The caller owns daemon and has to keep it as long as the keyring is needed, since destroying a
// QProcess kills its process.
std::optional<QString> startKeyring(QProcess &daemon, const QProcessEnvironment &session)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon"));
    if (program.isEmpty())
        return QStringLiteral("gnome-keyring-daemon is not installed (Debian package gnome-keyring)");
    // Its control socket goes into the runtime folder, which must be private.
    const QString runtime = session.value(QStringLiteral("XDG_RUNTIME_DIR"));
    // mkpath also succeeds for a folder that already exists, so the permissions are set in either
    // case, to owner access alone.
    if (runtime.isEmpty() || !QDir().mkpath(runtime) ||
        !QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return QStringLiteral("no private runtime folder for the keyring");
    // Has to come before the first use of QDBusConnection::sessionBus() in this process: Qt opens
    // that connection once, from this variable, and hands out the same one afterwards.
    qputenv("DBUS_SESSION_BUS_ADDRESS", session.value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")).toUtf8());
    ChildProcess::endsWithTest(daemon);
    daemon.setProcessEnvironment(session);
    daemon.setStandardOutputFile(QProcess::nullDevice());
    daemon.setStandardErrorFile(QProcess::nullDevice());
    daemon.start(program,
                 {QStringLiteral("--foreground"), QStringLiteral("--unlock"), QStringLiteral("--components=secrets")});
    if (!daemon.waitForStarted())
        return QStringLiteral("gnome-keyring-daemon did not start");
    // With --unlock the daemon reads the password from standard input up to its end, so it goes on
    // only after the channel is closed.
    daemon.write("login password of the bench");
    daemon.closeWriteChannel();
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a connection there is no bus interface to ask, so the wait is skipped and the
    // failure returned at once. A registered name alone is not enough: the default collection has
    // to be open too, and keyringOpen is asked only once the name is there.
    const bool open = bus.isConnected() &&
                      waitServing(
                          [&] {
                              return bus.interface()->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")) &&
                                     keyringOpen(bus);
                          },
                          std::chrono::seconds(20));
    if (!open)
        return QStringLiteral("the keyring did not open its default collection");
    return std::nullopt;
}

std::optional<QString> seal(const QString &folder, int messages)
{
    SecretServiceKeychain keychain;
    SystemClock clock;
    ChatVault vault(keychain, clock, folder);
    // waitFor turns the event loop until the coroutine has finished, so keychain, clock and vault,
    // all locals here, outlive the save that uses them.
    const ChatVault::Saved saved = QCoro::waitFor(vault.save(longThread(messages, clock.now())));
    if (saved != ChatVault::Saved::Written)
        return QStringLiteral("the conversations were not sealed (no key in the keyring?)");
    return std::nullopt;
}

// A keychain error, a missing key, an unreadable file, a failed opening and a failed decoding all
// give nullopt. An empty list means something else: the vault opened and holds no threads.
std::optional<QList<qsizetype>> threadLengths(const QString &folder)
{
    SecretServiceKeychain keychain;
    const Keychain::ReadResult read = QCoro::waitFor(keychain.read(ChatVault::service, ChatVault::account));
    QFile file(folder + QLatin1Char('/') + ChatVault::fileName);
    if (read.error || !read.secret || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The keyring holds the key as Base64 text, so it is turned back into bytes before it can open
    // the file.
    const std::optional<QByteArray> plain =
        ChatVault::open(file.readAll(), QByteArray::fromBase64(read.secret->toLatin1()));
    const std::optional<Chat::Vault> vault = plain ? Chat::Vault::decode(*plain) : std::nullopt;
    if (!vault)
        return std::nullopt;
    // The order is that of the vault's threads; a file just sealed with 600 messages gives a list
    // with the single entry 600.
    QList<qsizetype> lengths;
    for (const Chat::Thread &thread : vault->threads)
        lengths.append(thread.messages.size());
    return lengths;
}

} // namespace SessionThread
