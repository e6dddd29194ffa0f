#pragma once

#include <QObject>

// What the app's menus can ask for, as values the menu entries, the view and the dispatch share, so a
// misspelt command is a compile error rather than a click that does nothing.
namespace MenuTypes {
Q_NAMESPACE

enum class MenuCommand {
    About,
    CheckForUpdates,
    OpenSettings,
    ShowHome,
    Hide,
    Terminate,
    Cut,
    Copy,
    Paste,
    SelectAll,
    ToggleImmersive,
    Close,
    Minimize,
    ShowShortcuts,
    ContactSupport,
    Quibra,
    StartRudizOv,
    VoiceMode,
    BlockFront,
    PickFigure, // the entry's argument names the figure
    ToggleVoice,
};
Q_ENUM_NS(MenuCommand)

// The editing commands the focused text field of the home window carries out.
enum class EditAction {
    Cut,
    Copy,
    Paste,
    SelectAll,
};
Q_ENUM_NS(EditAction)

} // namespace MenuTypes

using MenuTypes::EditAction;
using MenuTypes::MenuCommand;
