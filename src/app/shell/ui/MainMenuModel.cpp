/*
 * Turns the entries of ShellMenus::mainMenu() into nested lists and maps that QML can read, once,
 * in the constructor. Each item carries its raw shortcut beside the text to display for it.
 */
#include "MainMenuModel.h"

#include "Language.h"
#include "ShellMenus.h"

#include <QVariantMap>

MainMenuModel::MainMenuModel(QObject *parent)
    : QObject(parent)
{
    for (const MenuEntry &menu : ShellMenus::mainMenu()) {
        QVariantList items;
        for (const MenuEntry &item : menu.children) {
            QVariantMap entry{{QStringLiteral("title"), item.title},
                              {QStringLiteral("shortcut"), item.shortcut},
                              {QStringLiteral("shortcutText"), shortcutText(item.shortcut)},
                              {QStringLiteral("separator"), item.separator}};
            // The key is left out for an item without a command, so its absence tells the reader
            // there is nothing to trigger.
            if (item.command)
                entry.insert(QStringLiteral("command"), QVariant::fromValue(*item.command));
            items.append(entry);
        }
        // The application menu has no title of its own; on this desktop it shows the app's name.
        const QString title = menu.title.isEmpty() ? QStringLiteral("Ostrelle OS") : menu.title;
        m_menus.append(QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("items"), items}});
    }
}
