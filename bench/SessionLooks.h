#pragma once

#include "FakeHttpServer.h"

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

#include <optional>

class TempHome;

// Screen looks as a user makes them, on the bench's own X display against a stand-in for the maker's server on
// loopback: the look key tapped through the display (xdotool), a question typed into the ask box, the answer waited
// for until it shows, and Escape to put it away. The bench's event loop must turn while a look waits for its
// answer; look() turns it.
class SessionLooks
{
public:
    // The session's environment puts xdotool on the display; the log of the home tells how a look ended.
    SessionLooks(const QProcessEnvironment &session, const TempHome &home);

    // Listens on loopback; false when it cannot.
    bool start();
    // Where the app finds the stand-in.
    QUrl serverUrl() const { return m_server.url(); }

    // One look, from the key to the answer put away, while the app runs; what went wrong, or nothing.
    std::optional<QString> look();
    // The looks whose answers were shown and put away.
    int done() const { return m_done; }

private:
    // xdotool's standard output, trimmed; none when it failed.
    std::optional<QString> xdotool(const QStringList &arguments) const;
    bool visible(const QString &titlePattern) const;
    // Waits for the condition while the server answers; gives up when the look logs a failure.
    bool during(const std::function<bool()> &condition) const;

    QProcessEnvironment m_session;
    const TempHome &m_home;
    FakeHttpServer m_server;
    int m_done = 0;
};
