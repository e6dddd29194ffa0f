#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <csignal>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <grp.h>

// A local socket server of another user (nobody), for the checks that must not talk to one: a child process binds
// the path as root, drops to that user and listens, so its peers see that user's id. Only a test running as root
// can make one; elsewhere the rule is checked on a table of ids.
class ForeignListener
{
public:
    static constexpr uid_t user = 65534;

    static bool possible() { return ::geteuid() == 0; }

    ForeignListener() = default;
    ForeignListener(const ForeignListener &) = delete;
    ForeignListener &operator=(const ForeignListener &) = delete;
    ~ForeignListener() { stop(); }

    // Listens at path as the other user; false when it could not.
    bool listen(const QString &path)
    {
        const QByteArray name = QFile::encodeName(path);
        m_path = name;
        int ready[2];
        int data[2];
        if (name.size() >= qsizetype(sizeof(sockaddr_un::sun_path)) || ::pipe(ready) != 0)
            return false;
        if (::pipe(data) != 0)
            return false;
        m_child = ::fork();
        if (m_child == 0)
            serve(name, ready[1], data[1]); // never returns
        ::close(ready[1]);
        ::close(data[1]);
        m_data = data[0];
        pollfd wait{ready[0], POLLIN, 0};
        char byte = 0;
        const bool up = m_child > 0 && ::poll(&wait, 1, 5000) == 1 && ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        return up;
    }

    // Stops the server; what its peers sent it, all connections together.
    QByteArray stop()
    {
        if (m_child > 0) {
            ::kill(m_child, SIGKILL);
            ::waitpid(m_child, nullptr, 0);
            m_child = -1;
            char buffer[4096];
            for (ssize_t n; (n = ::read(m_data, buffer, sizeof buffer)) > 0;)
                m_received.append(buffer, n);
            ::close(m_data);
            ::unlink(m_path.constData());
        }
        return m_received;
    }

private:
    // In the child: only calls that are safe after a fork.
    [[noreturn]] static void serve(const QByteArray &name, int ready, int data)
    {
        const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        for (qsizetype i = 0; i < name.size(); ++i)
            address.sun_path[i] = name[i];
        ::unlink(name.constData());
        if (server < 0 || ::bind(server, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0 ||
            ::setgroups(0, nullptr) != 0 || ::setgid(user) != 0 || ::setuid(user) != 0 || ::listen(server, 4) != 0)
            ::_exit(1);
        if (::write(ready, "r", 1) != 1)
            ::_exit(1);
        for (;;) {
            const int peer = ::accept(server, nullptr, nullptr);
            if (peer < 0)
                ::_exit(0);
            char buffer[4096];
            for (ssize_t n; (n = ::read(peer, buffer, sizeof buffer)) > 0;) {
                if (::write(data, buffer, size_t(n)) != n)
                    ::_exit(1);
            }
            ::close(peer);
        }
    }

    QByteArray m_path;
    pid_t m_child = -1;
    int m_data = -1;
    QByteArray m_received;
};
