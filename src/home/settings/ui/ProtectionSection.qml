import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The password pause in front of unblocking. Switching it off asks for the password first.
Column {
    id: root

    required property SettingsPageModel settings

    spacing: 10

    SettingsToggle {
        objectName: "protectionToggle"
        text: Texts.tr("Require your password to unblock or switch protection off")
        checked: root.settings.touchID
        onToggled: (on) => root.settings.setTouchID(on)
    }
    SettingsNote {
        text: Texts.tr("An urge can talk you out of a promise. Your password adds one honest pause. Locks still can't be undone until their time is up.")
    }
    SettingsNote {
        objectName: "protectionUnavailable"
        visible: root.settings.protectionUnavailable
        text: root.settings.protectionUnavailableText
        color: "orange"
    }
}
