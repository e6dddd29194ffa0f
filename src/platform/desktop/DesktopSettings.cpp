/*
 * Opens a desktop settings panel by trying a fixed list of candidate commands. Each panel maps to
 * a GNOME panel name and a KDE module name, and the candidates are looked up in order through two
 * replaceable functions, one finding programs and one starting them. No desktop detection takes
 * place: what is installed decides.
 */
#include "DesktopSettings.h"

#include <QProcess>
#include <QStandardPaths>

DesktopSettings::DesktopSettings()
    : DesktopSettings(Programs{[](const QString &name) { return QStandardPaths::findExecutable(name); },
                               [](const QString &program, const QStringList &arguments) {
                                   return QProcess::startDetached(program, arguments);
                               }})
{}

DesktopSettings::DesktopSettings(Programs programs)
    : m_programs(std::move(programs))
{}

QList<DesktopSettings::Command> DesktopSettings::commands(Panel panel)
{
    const QString gnome = QStringLiteral("gnome-control-center");
    // Plasma 5 ships the program under both names.
    const QStringList kde{QStringLiteral("systemsettings"), QStringLiteral("systemsettings5")};
    QString gnomePanel;
    QString kdeModule;
    switch (panel) {
    case Panel::Microphone:
        gnomePanel = QStringLiteral("microphone");
        kdeModule = QStringLiteral("kcm_pulseaudio");
        break;
    case Panel::OnlineAccounts:
        gnomePanel = QStringLiteral("online-accounts");
        kdeModule = QStringLiteral("kcm_kaccounts");
        break;
    case Panel::Notifications:
        gnomePanel = QStringLiteral("notifications");
        kdeModule = QStringLiteral("kcm_notifications");
        break;
    case Panel::Sound:
        gnomePanel = QStringLiteral("sound");
        kdeModule = QStringLiteral("kcm_pulseaudio");
        break;
    }
    // GNOME comes first, then the KDE names; for Sound that is "gnome-control-center sound",
    // "systemsettings kcm_pulseaudio", "systemsettings5 kcm_pulseaudio".
    QList<Command> list{{gnome, {gnomePanel}}};
    for (const QString &program : kde)
        list.append({program, {kdeModule}});
    return list;
}

bool DesktopSettings::canOpen(Panel panel) const
{
    // Only looks programs up and starts nothing, so open() can still return false after this
    // returned true.
    for (const Command &command : commands(panel)) {
        if (!m_programs.find(command.program).isEmpty())
            return true;
    }
    return false;
}

bool DesktopSettings::open(Panel panel) const
{
    for (const Command &command : commands(panel)) {
        const QString path = m_programs.find(command.program);
        // A program that is found but fails to start does not end the search; the next candidate
        // gets its turn, and the first successful start stops the loop so one panel opens at most.
        if (!path.isEmpty() && m_programs.start(path, command.arguments))
            return true;
    }
    return false;
}
