import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Rhythm

// The three daily reminders, each with its switch and its time; a warning while the desktop shows none of
// them; the note on what reminders never say.
Column {
    id: root

    required property NotificationSettingsModel notes

    width: parent ? parent.width : 420
    spacing: 12

    Repeater {
        model: root.notes.rows
        delegate: Item {
            id: row
            required property var modelData
            objectName: "reminder_" + modelData.kind
            width: root.width
            implicitHeight: Math.max(toggle.implicitHeight, time.implicitHeight)

            Row {
                id: toggle
                anchors.left: parent.left
                anchors.right: time.left
                anchors.rightMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12

                T.Switch {
                    id: control
                    objectName: row.objectName + "Switch"
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 34
                    implicitHeight: 20
                    checked: row.modelData.on
                    onToggled: {
                        root.notes.setOn(row.modelData.kind, control.checked)
                        control.checked = Qt.binding(() => row.modelData.on)
                    }

                    indicator: Rectangle {
                        anchors.fill: parent
                        radius: height / 2
                        color: control.checked ? Appearance.gold : Theme.line(0.14, Appearance.dark)
                        Rectangle {
                            width: parent.height - 4
                            height: width
                            radius: width / 2
                            y: 2
                            x: control.checked ? parent.width - width - 2 : 2
                            color: control.checked ? Appearance.ink : Calm.label(1, Appearance.dark)
                            Behavior on x { NumberAnimation { duration: 120 } }
                        }
                    }
                }
                Text {
                    objectName: row.objectName + "Title"
                    anchors.verticalCenter: parent.verticalCenter
                    width: toggle.width - control.width - toggle.spacing
                    text: row.modelData.title
                    font: Font.sans(13)
                    color: Calm.label(1, Appearance.dark)
                    elide: Text.ElideRight
                }
            }
            Row {
                id: time
                objectName: row.objectName + "Time"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 6
                enabled: row.modelData.on
                opacity: enabled ? 1 : 0.5

                GlassPicker {
                    objectName: row.objectName + "Hour"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: time.enabled
                    options: root.notes.hourOptions
                    selection: row.modelData.hour
                    current: String(row.modelData.hour).padStart(2, "0")
                    onChosen: (value) => root.notes.setTime(row.modelData.kind, value, row.modelData.minute)
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: ":"
                    font: Font.sans(13, Font.Medium)
                    color: Calm.label(2, Appearance.dark)
                }
                GlassPicker {
                    objectName: row.objectName + "Minute"
                    anchors.verticalCenter: parent.verticalCenter
                    enabled: time.enabled
                    options: root.notes.minuteOptions
                    selection: row.modelData.minute
                    current: String(row.modelData.minute).padStart(2, "0")
                    onChosen: (value) => root.notes.setTime(row.modelData.kind, row.modelData.hour, value)
                }
            }
        }
    }
    Flow {
        objectName: "notificationsWarning"
        visible: root.notes.showsWarning
        width: root.width
        spacing: 8

        Text {
            objectName: "warningText"
            width: Math.min(implicitWidth, root.width)
            text: Texts.tr("Your desktop shows no notifications from Ostrelle OS.")
            font: Font.sans(12)
            color: "#ff9f0a"
            wrapMode: Text.Wrap
        }
        QuietButtonStyle {
            objectName: "openDesktopNotifications"
            text: QT_TRID_NOOP("Open notification settings…")
            onClicked: root.notes.openDesktopSettings()
        }
    }
    Text {
        objectName: "openNote"
        visible: text.length > 0
        width: root.width
        text: root.notes.openNote
        font: Font.sans(11)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "footnote"
        width: root.width
        text: Texts.tr("Lock-screen text never shows your intention, journal or anyone's name.")
        font: Font.sans(11)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.Wrap
    }
}
