#pragma once

#include "MenuCommand.h"

#include <QList>
#include <QString>

#include <optional>

// One item of a menu as the shell draws it: a title, the command it triggers (with an argument), an
// optional shortcut in Qt's portable text ("Ctrl+Q"), a check mark, or a separator, or a submenu.
// Separators and submenus carry no command.
struct MenuEntry
{
    QString title;
    std::optional<MenuCommand> command;
    QString argument;
    QString shortcut;
    bool checkable = false;
    bool checked = false;
    bool separator = false;
    QList<MenuEntry> children;

    static MenuEntry item(const QString &title, MenuCommand command, const QString &shortcut = {})
    {
        MenuEntry entry;
        entry.title = title;
        entry.command = command;
        entry.shortcut = shortcut;
        return entry;
    }
    static MenuEntry line()
    {
        MenuEntry entry;
        entry.separator = true;
        return entry;
    }
    bool operator==(const MenuEntry &other) const = default;
};
