/*
 * Describes the menu bar and the tray menu as lists of entries for a view to draw. Clickable
 * entries carry a MenuCommand, while submenus and separators leave it unset, so whoever walks the
 * tree has to check the optional before using it. Both builders are stateless: the tray menu
 * reflects only the arguments of that one call and has to be built again after the figure or the
 * voice flag changes.
 */
#include "ShellMenus.h"

#include "Language.h"

namespace {

// The title may be empty, as it is for the application menu, so a submenu is recognised by its
// children and not by its title.
MenuEntry menu(const QString &title, QList<MenuEntry> children)
{
    MenuEntry entry;
    entry.title = title;
    entry.children = std::move(children);
    return entry;
}

} // namespace

// Titles are looked up through ::tr during the call, so a list built earlier keeps the wording it
// was built with.
QList<MenuEntry> ShellMenus::mainMenu()
{
    using E = MenuEntry;
    using C = MenuCommand;
    return {
        menu(QString(),
             {
                 E::item(::tr("About Ostrelle OS"), C::About),
                 E::item(::tr("Check for Updates…"), C::CheckForUpdates),
                 E::line(),
                 E::item(::tr("Settings…"), C::OpenSettings, QStringLiteral("Ctrl+,")),
                 E::line(),
                 E::item(::tr("Open Ostrelle OS"), C::ShowHome, QStringLiteral("Ctrl+0")),
                 E::line(),
                 E::item(::tr("Hide Ostrelle OS"), C::Hide, QStringLiteral("Ctrl+H")),
                 E::item(::tr("Quit Ostrelle OS"), C::Terminate, QStringLiteral("Ctrl+Q")),
             }),
        menu(::tr("Edit"),
             {
                 E::item(::tr("Cut"), C::Cut, QStringLiteral("Ctrl+X")),
                 E::item(::tr("Copy"), C::Copy, QStringLiteral("Ctrl+C")),
                 E::item(::tr("Paste"), C::Paste, QStringLiteral("Ctrl+V")),
                 E::item(::tr("Select All"), C::SelectAll, QStringLiteral("Ctrl+A")),
             }),
        menu(::tr("View"),
             {
                 E::item(::tr("Full Screen"), C::ToggleImmersive, QStringLiteral("F11")),
             }),
        menu(::tr("Window"),
             {
                 E::item(::tr("Close"), C::Close, QStringLiteral("Ctrl+W")),
                 E::item(::tr("Minimize"), C::Minimize, QStringLiteral("Ctrl+M")),
             }),
        menu(::tr("Help"),
             {
                 E::item(::tr("Keyboard Shortcuts"), C::ShowShortcuts),
                 E::item(::tr("Contact Support…"), C::ContactSupport),
             }),
    };
}

QList<MenuEntry> ShellMenus::statusMenu(const QStringList &figures, const QString &figure, bool voiceOn)
{
    using E = MenuEntry;
    using C = MenuCommand;
    QList<MenuEntry> speakAs;
    // PickFigure alone doesn't say which figure was clicked, so the name travels as the argument
    // as well as the title. The match with the chosen figure is exact and case-sensitive; an empty
    // list of figures gives an empty submenu.
    for (const QString &name : figures) {
        MenuEntry entry = E::item(name, C::PickFigure);
        entry.argument = name;
        entry.checkable = true;
        entry.checked = name == figure;
        speakAs.append(entry);
    }
    // item() takes no check state, so this entry is made ahead of the list and its flags are set
    // here.
    MenuEntry voice = E::item(::tr("Speak answers aloud"), C::ToggleVoice);
    voice.checkable = true;
    voice.checked = voiceOn;
    return {
        E::item(::tr("Quibra   Ctrl+Alt+Space (hold to draw and talk)"), C::Quibra),
        E::item(::tr("Rudiz Ov   Ctrl+Alt+A"), C::StartRudizOv),
        E::item(::tr("Voice mode"), C::VoiceMode),
        E::item(::tr("Block what's in front   Ctrl+Alt+B"), C::BlockFront),
        E::line(),
        menu(::tr("Speak as"), speakAs),
        voice,
        E::line(),
        E::item(::tr("Open Ostrelle OS…"), C::ShowHome),
        E::item(::tr("Contact Support…"), C::ContactSupport),
        E::item(::tr("Quit Ostrelle OS"), C::Terminate, QStringLiteral("Ctrl+Q")),
    };
}
