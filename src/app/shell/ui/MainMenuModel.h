#pragma once

#include "MenuCommand.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The home window's menu bar for the view: the menus of ShellMenus::mainMenu() as lists the view
// lays out, and the one call every item makes.
class MainMenuModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the shell")
    // [{title, items: [{title, command, shortcut, shortcutText, separator}]}]: the shortcut in Qt's portable
    // text for the key binding and as the interface language shows it; a separator has no command.
    Q_PROPERTY(QVariantList menus READ menus CONSTANT)

public:
    explicit MainMenuModel(QObject *parent = nullptr);

    QVariantList menus() const { return m_menus; }
    Q_INVOKABLE void trigger(MenuTypes::MenuCommand command) { Q_EMIT triggered(command); }

Q_SIGNALS:
    void triggered(MenuTypes::MenuCommand command);

private:
    QVariantList m_menus;
};
