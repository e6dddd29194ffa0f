#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The Linux desktop's own settings: GNOME's control centre or KDE's system settings, opened at the panel that
// matches what the user is sent there for. Where neither is installed, or the desktop has no such panel, the
// caller explains in words instead.
class DesktopSettings
{
public:
    enum class Panel { Microphone, OnlineAccounts, Notifications, Sound };

    struct Programs
    {
        // The full path of a program found on the PATH; empty when it is not installed.
        std::function<QString(const QString &)> find;
        // Starts a program detached, with an argument list; false when it could not be started.
        std::function<bool(const QString &, const QStringList &)> start;
    };

    // The desktop's programs as they are installed on this computer.
    DesktopSettings();
    explicit DesktopSettings(Programs programs);

    // True when some installed settings program has the panel.
    bool canOpen(Panel panel) const;
    // Opens the panel; false when no settings program has it or none could be started.
    bool open(Panel panel) const;

private:
    struct Command
    {
        QString program;
        QStringList arguments;
    };
    // The commands that would open the panel, in the order they are tried.
    static QList<Command> commands(Panel panel);

    Programs m_programs;
};
