import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The morning intention and the evening check-in: whether each opens, when, and opening either now.
Column {
    id: root

    required property DaySettings day

    spacing: 10

    SettingsToggle {
        objectName: "dawnToggle"
        text: Texts.tr("Morning: set one intention the first time you use your computer each day")
        checked: root.day.dawnOn
        onToggled: (on) => root.day.dawnOn = on
    }
    SettingsToggle {
        objectName: "eveningToggle"
        text: Texts.tr("Evening: say whether you kept it")
        checked: root.day.eveningOn
        onToggled: (on) => root.day.eveningOn = on
    }
    TimeChoice {
        objectName: "eveningTime"
        title: Texts.tr("Evening opens at")
        enabled: root.day.eveningOn
        hour: root.day.eveningHour
        minute: root.day.eveningMinute
        hourOptions: root.day.hourOptions
        minuteOptions: root.day.minuteOptions
        onChosen: (hour, minute) => root.day.setEveningTime(hour, minute)
    }
    TimeChoice {
        objectName: "dawnTime"
        title: Texts.tr("Morning reminder at")
        hour: root.day.dawnHour
        minute: root.day.dawnMinute
        hourOptions: root.day.hourOptions
        minuteOptions: root.day.minuteOptions
        onChosen: (hour, minute) => root.day.setDawnTime(hour, minute)
    }
    Row {
        spacing: 10
        SecondaryButtonStyle {
            objectName: "openMorning"
            text: Texts.tr("Open Morning now")
            onClicked: root.day.openMorningNow()
        }
        SecondaryButtonStyle {
            objectName: "closeDay"
            text: Texts.tr("Close the day now")
            enabled: root.day.canCloseDay
            onClicked: root.day.closeDayNow()
        }
    }
    SettingsNote {
        size: 12
        text: Texts.tr("Your intention waits at the top of the screen until Evening. Both stay on this computer.")
    }
}
