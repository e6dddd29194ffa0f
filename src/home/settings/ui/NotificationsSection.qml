import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The three daily reminders, and the way to the desktop's own notification settings.
Column {
    id: root

    required property SettingsPageModel settings

    spacing: 10

    Repeater {
        model: root.settings.notifications
        delegate: SettingsToggle {
            required property var modelData
            objectName: "notify_" + modelData.kind
            text: modelData.title
            checked: modelData.on
            onToggled: (on) => root.settings.setNotification(modelData.kind, on)
        }
    }
    SecondaryButtonStyle {
        objectName: "desktopNotifications"
        text: Texts.tr("Open notification settings…")
        onClicked: root.settings.openDesktopNotifications()
    }
    SettingsNote {
        visible: text.length > 0
        text: root.settings.notificationNote
    }
}
