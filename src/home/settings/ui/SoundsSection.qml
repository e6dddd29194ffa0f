import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The interface chimes.
Column {
    id: root

    required property DaySettings day

    spacing: 10

    SettingsToggle {
        objectName: "soundsToggle"
        text: Texts.tr("Interface sounds")
        checked: root.day.soundsOn
        onToggled: (on) => root.day.soundsOn = on
    }
    SettingsNote {
        size: 12
        text: Texts.tr("Soft chimes when a step moves on or something lands. They stay quiet when your desktop's event sounds are off.")
    }
}
