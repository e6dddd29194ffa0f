/*
 * Builds the menus as plain trees of entries, with no window or handler attached. Clickable
 * entries carry an action name as a string, which the receiver has to match exactly, while
 * submenus are entries with a filled children list. The menu bar is the same on each call; the
 * tray menu is computed from the figures, the chosen figure and the voice flag passed in. Nothing
 * is kept between calls, so a change in those inputs shows only in a newly built menu.
 */
#include "ShellMenus.h"

#include "Language.h"

namespace {

// Leaves the action empty, since a submenu only opens; the children are moved out of the by-value
// parameter to spare a second copy of the list.
MenuEntry menu(const QString &title, QList<MenuEntry> children)
{
    MenuEntry entry;
    entry.title = title;
    entry.children = std::move(children);
    return entry;
}

} // namespace

// The titles are literals that don't pass through ::tr, so they read the same in each interface
// language.
QList<MenuEntry> ShellMenus::mainMenu()
{
    using E = MenuEntry;
    return {
        menu(QString(),
             {
                 E::item(QStringLiteral("About Ostrelle OS"), QStringLiteral("about")),
                 E::item(QStringLiteral("Check for Updates…"), QStringLiteral("checkForUpdates")),
                 E::line(),
                 E::item(QStringLiteral("Settings…"), QStringLiteral("openSettings"), QStringLiteral("Ctrl+,")),
                 E::line(),
                 E::item(QStringLiteral("Open Ostrelle OS"), QStringLiteral("showHome"), QStringLiteral("Ctrl+0")),
                 E::line(),
                 E::item(QStringLiteral("Hide Ostrelle OS"), QStringLiteral("hide"), QStringLiteral("Ctrl+H")),
                 E::item(QStringLiteral("Quit Ostrelle OS"), QStringLiteral("terminate"), QStringLiteral("Ctrl+Q")),
             }),
        menu(QStringLiteral("Edit"),
             {
                 E::item(QStringLiteral("Cut"), QStringLiteral("cut"), QStringLiteral("Ctrl+X")),
                 E::item(QStringLiteral("Copy"), QStringLiteral("copy"), QStringLiteral("Ctrl+C")),
                 E::item(QStringLiteral("Paste"), QStringLiteral("paste"), QStringLiteral("Ctrl+V")),
                 E::item(QStringLiteral("Select All"), QStringLiteral("selectAll"), QStringLiteral("Ctrl+A")),
             }),
        menu(QStringLiteral("View"),
             {
                 E::item(QStringLiteral("Full Screen"), QStringLiteral("toggleImmersive"), QStringLiteral("F11")),
             }),
        menu(QStringLiteral("Window"),
             {
                 E::item(QStringLiteral("Close"), QStringLiteral("close"), QStringLiteral("Ctrl+W")),
                 E::item(QStringLiteral("Minimize"), QStringLiteral("minimize"), QStringLiteral("Ctrl+M")),
             }),
        menu(QStringLiteral("Help"),
             {
                 E::item(QStringLiteral("Keyboard Shortcuts"), QStringLiteral("showShortcuts")),
                 E::item(QStringLiteral("Contact Support…"), QStringLiteral("contactSupport")),
             }),
    };
}

// The key combinations inside the first titles are only text: those entries have an empty shortcut
// field, and Quit alone fills it.
QList<MenuEntry> ShellMenus::statusMenu(const QStringList &figures, const QString &figure, bool voiceOn)
{
    using E = MenuEntry;
    QList<MenuEntry> speakAs;
    // The figures share one action, so the argument tells them apart. With figures A and B and B
    // chosen, A is unchecked and B checked; a chosen name that isn't in the list leaves them all
    // unchecked.
    for (const QString &name : figures) {
        MenuEntry entry = E::item(name, QStringLiteral("pickFigure"));
        entry.argument = name;
        entry.checkable = true;
        entry.checked = name == figure;
        speakAs.append(entry);
    }
    MenuEntry voice = E::item(::tr("Speak answers aloud"), QStringLiteral("toggleVoice"));
    voice.checkable = true;
    voice.checked = voiceOn;
    return {
        E::item(::tr("Quibra   Ctrl+Alt+Space (hold to draw and talk)"), QStringLiteral("quibra")),
        E::item(::tr("Rudiz Ov   Ctrl+Alt+A"), QStringLiteral("startRudizOv")),
        E::item(::tr("Voice mode"), QStringLiteral("voiceModeMenu")),
        E::item(::tr("Block what's in front   Ctrl+Alt+B"), QStringLiteral("blockFront")),
        E::line(),
        menu(::tr("Speak as"), speakAs),
        voice,
        E::line(),
        E::item(::tr("Open Ostrelle OS…"), QStringLiteral("showHome")),
        E::item(::tr("Contact Support…"), QStringLiteral("contactSupport")),
        E::item(::tr("Quit Ostrelle OS"), QStringLiteral("terminate"), QStringLiteral("Ctrl+Q")),
    };
}
