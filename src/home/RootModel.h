#pragma once

#include "HomeKey.h"
#include "ShortcutGroup.h"

#include <QList>
#include <QObject>
#include <QVariantList>

class GoToPalette;
class HomeEvents;
class Navigation;
class PageViews;

// What the home window's root view binds to: the navigation, the go-to palette, the hidden keys and what they
// do, and the shortcuts sheet with its content.
class RootModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *navigation READ navigationObject CONSTANT)
    Q_PROPERTY(QObject *palette READ paletteObject CONSTANT)
    Q_PROPERTY(QObject *pages READ pagesObject CONSTANT)
    Q_PROPERTY(bool showKeys READ showKeys WRITE setShowKeys NOTIFY showKeysChanged)
    Q_PROPERTY(QVariantList keys READ keysValue CONSTANT)
    Q_PROPERTY(QVariantList shortcutGroups READ groupsValue CONSTANT)
    // The sidebar's full-screen button follows the window: its symbol and help say what a press does.
    Q_PROPERTY(QString fullScreenSymbol READ fullScreenSymbol NOTIFY immersiveChanged)
    Q_PROPERTY(QString fullScreenHelp READ fullScreenHelp NOTIFY immersiveChanged)
    Q_PROPERTY(QString settingsHelp READ settingsHelp CONSTANT)

public:
    RootModel(Navigation &navigation, GoToPalette &palette, HomeEvents &events, PageViews &pages,
              QObject *parent = nullptr);

    static QList<HomeKey> keys();
    static QList<ShortcutGroup> shortcutGroups();

    bool showKeys() const { return m_showKeys; }
    void setShowKeys(bool show);

    // Runs a hidden key's command (HomeKey::Command) with its argument.
    Q_INVOKABLE void run(int command, int argument);
    // The home window enters or leaves immersive full screen.
    Q_INVOKABLE void toggleImmersive();
    QString fullScreenSymbol() const;
    QString fullScreenHelp() const;
    static QString settingsHelp();
    // The number of columns of the shortcuts sheet on a visible screen this wide, at this text-size factor.
    Q_INVOKABLE static int sheetColumns(qreal screenWidth, qreal factor);

Q_SIGNALS:
    void showKeysChanged();
    void immersiveChanged();
    // The talk field takes the keyboard focus.
    void focusTalk();

private:
    QObject *navigationObject() const;
    QObject *paletteObject() const;
    QObject *pagesObject() const;
    QVariantList keysValue() const;
    QVariantList groupsValue() const;

    Navigation &m_navigation;
    GoToPalette &m_palette;
    PageViews &m_pages;
    HomeEvents &m_events;
    bool m_showKeys = false;
};
