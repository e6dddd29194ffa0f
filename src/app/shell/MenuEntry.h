#pragma once

#include <QList>
#include <QString>

// One item of a menu as the shell draws it: a title, the action it triggers (with an argument), an
// optional shortcut in Qt's portable text ("Ctrl+Q"), a check mark, or a separator, or a submenu.
struct MenuEntry
{
    QString title;
    QString action;
    QString argument;
    QString shortcut;
    bool checkable = false;
    bool checked = false;
    bool separator = false;
    QList<MenuEntry> children;

    static MenuEntry item(const QString &title, const QString &action, const QString &shortcut = {})
    {
        MenuEntry entry;
        entry.title = title;
        entry.action = action;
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
