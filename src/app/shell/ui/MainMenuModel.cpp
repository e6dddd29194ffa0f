#include "MainMenuModel.h"

#include "ShellMenus.h"

#include <QVariantMap>

MainMenuModel::MainMenuModel(QObject *parent)
    : QObject(parent)
{
    for (const MenuEntry &menu : ShellMenus::mainMenu()) {
        QVariantList items;
        for (const MenuEntry &item : menu.children) {
            items.append(QVariantMap{{QStringLiteral("title"), item.title},
                                     {QStringLiteral("action"), item.action},
                                     {QStringLiteral("shortcut"), item.shortcut},
                                     {QStringLiteral("separator"), item.separator}});
        }
        // The application menu has no title of its own; on this desktop it shows the app's name.
        const QString title = menu.title.isEmpty() ? QStringLiteral("Ostrelle OS") : menu.title;
        m_menus.append(QVariantMap{{QStringLiteral("title"), title}, {QStringLiteral("items"), items}});
    }
}
