#pragma once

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
    // [{title, items: [{title, action, shortcut, separator}]}]
    Q_PROPERTY(QVariantList menus READ menus CONSTANT)

public:
    explicit MainMenuModel(QObject *parent = nullptr);

    QVariantList menus() const { return m_menus; }
    Q_INVOKABLE void trigger(const QString &action) { Q_EMIT triggered(action); }

Q_SIGNALS:
    void triggered(const QString &action);

private:
    QVariantList m_menus;
};
