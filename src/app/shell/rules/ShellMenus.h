#pragma once

#include "MenuEntry.h"

#include <QList>
#include <QStringList>

// The two menus: the home window's menu bar (fixed English titles) and the tray icon's menu (translated,
// except the figures' names). Each item carries the command the delegate dispatches.
namespace ShellMenus {

// The menu bar: the application menu (untitled), "Edit", "View", "Window", "Help"; each entry's
// children are its items.
QList<MenuEntry> mainMenu();

// The tray menu for the figures offered, the chosen one and the speak-aloud flag.
QList<MenuEntry> statusMenu(const QStringList &figures, const QString &figure, bool voiceOn);

} // namespace ShellMenus
