import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// Calendar access and where new events go. Without access: the access button and the accounts note; with it, the
// calendar new events go to.
Column {
    id: root

    required property SettingsPageModel settings

    spacing: 10

    SecondaryButtonStyle {
        objectName: "calendarAccess"
        visible: !root.settings.calendarAllowed
        text: Texts.tr("Allow full calendar access…")
        onClicked: root.settings.requestCalendarAccess()
    }
    GlassPicker {
        objectName: "calendarPicker"
        visible: root.settings.calendarAllowed
        width: Math.min(implicitWidth, 460)
        title: Texts.tr("Add new events to")
        options: root.settings.calendarOptions
        selection: root.settings.calendarChoice
        current: root.settings.calendarLabel
        onChosen: (value) => root.settings.chooseCalendar(value)
    }
    Item {
        width: parent.width
        height: Math.max(googleNote.implicitHeight, googleButton.implicitHeight)
        SettingsNote {
            id: googleNote
            anchors.left: parent.left
            anchors.right: googleButton.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: undefined
            text: Texts.tr("Google Calendar: add your Google account in your desktop's online accounts and its calendars appear here, for Plan my day and scheduling.")
        }
        SecondaryButtonStyle {
            id: googleButton
            objectName: "addGoogleAccount"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Add Google account…")
            onClicked: root.settings.openOnlineAccounts()
        }
    }
    SettingsNote {
        objectName: "calendarNote"
        visible: text.length > 0
        text: root.settings.calendarNote
    }
}
