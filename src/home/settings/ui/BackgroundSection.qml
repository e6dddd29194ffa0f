import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// Opening at login, and what keeps running once the window is closed.
Column {
    id: root

    required property SettingsPageModel settings

    spacing: 10

    SettingsToggle {
        objectName: "openAtLogin"
        text: Texts.tr("Open at login")
        checked: root.settings.openAtLogin
        onToggled: (on) => root.settings.setOpenAtLogin(on)
    }
    SettingsNote {
        size: 12
        text: Texts.tr("Close this window and the Vellmora keeps running in the tray (the eye) with every shortcut working.")
    }
    SettingsNote {
        objectName: "shortcutsNote"
        visible: text.length > 0
        size: 12
        text: root.settings.shortcutsNote
        color: "orange"
    }
}
