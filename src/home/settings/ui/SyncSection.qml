import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The phone sync: its switch (only while signed in), what it carries, "Sync now" and how the last pass went.
Column {
    id: root

    required property SyncSettings sync

    spacing: 12

    SettingsToggle {
        objectName: "syncSwitch"
        text: Texts.tr("Sync with iPhone")
        checked: root.sync.on
        enabled: root.sync.switchEnabled
        onToggled: (on) => root.sync.on = on
    }
    SettingsNote {
        objectName: "syncNote"
        size: 12
        text: root.sync.note
    }
    Row {
        spacing: 10
        SecondaryButtonStyle {
            id: syncNow
            objectName: "syncNow"
            icon.name: "arrow.triangle.2.circlepath"
            text: root.sync.syncLabel
            enabled: root.sync.canSyncNow
            onClicked: root.sync.syncNow()
        }
        Text {
            objectName: "lastSynced"
            anchors.verticalCenter: syncNow.verticalCenter
            visible: text.length > 0
            text: root.sync.lastSyncedText
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
        }
    }
    SettingsNote {
        objectName: "syncResult"
        visible: text.length > 0
        text: root.sync.lastResult
        color: Appearance.goldSoft
    }
}
