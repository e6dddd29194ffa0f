#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class QLocalServer;

// One running instance per user: the first start listens on a local socket in the user's socket folder; a later
// start hands its arguments to it and ends. The socket is private to the user (a private folder, a user-only
// socket), and each end talks only to a process of its own user, so no one else can drive the app through it or
// take a start's arguments.
class SingleInstance : public QObject
{
    Q_OBJECT

public:
    // The longest message a start hands over, and the longest argument in it (an address, a verb's text).
    static constexpr qsizetype maximumMessage = 64 * 1024;
    static constexpr qsizetype maximumArgument = 8 * 1024;

    // What a claim came to.
    struct Claim
    {
        enum class Outcome {
            running,   // this process is the running instance
            forwarded, // the arguments went to the running instance
            refused,   // they could not go to it, and this process must not run either
        };
        Outcome outcome = Outcome::running;
        QString refusal; // why, for the user

        bool running() const { return outcome == Outcome::running; }
    };

    explicit SingleInstance(const QString &socketDir, QObject *parent = nullptr);
    ~SingleInstance() override;

    // The socket's path.
    QString socketPath() const { return m_path; }

    // Becomes the running instance, or forwards the arguments to the one already running. Arguments too long for
    // the channel are refused whether or not an instance runs, as is a socket held by another user's program.
    // Claiming again after release() takes the guard back; claiming while running changes nothing.
    Claim claim(const QStringList &arguments);
    // Stops being the running instance (before a relaunch starts the next one).
    void release();
    bool isPrimary() const;

Q_SIGNALS:
    // Another start's arguments, without its program name.
    void received(const QStringList &arguments);

private:
    enum class Forward { delivered, noAnswer, foreign };
    static Forward forward(const QString &socketPath, const QByteArray &message, int timeoutMs = 2000);
    // The claim when the message went to the running instance or may not go anywhere; none when nobody answered.
    std::optional<Claim> handOver(const QByteArray &message) const;
    void accept();

    QString m_path;
    QLocalServer *m_server = nullptr;
};
