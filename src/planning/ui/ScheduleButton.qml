import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// The small calendar button beside a task or a goal step: it opens a popover below it in which the user picks when
// and for how long, adds the event to the calendar and reads the outcome. The popover stays open until dismissed.
T.AbstractButton {
    id: root
    objectName: "scheduleButton"

    required property Scheduling scheduling
    property string title
    property string notes
    // The symbol alone, for rows.
    property bool compact: false
    readonly property alias choice: buttonModel.when
    readonly property alias buttonModel: buttonModel

    hoverEnabled: true
    enabled: buttonModel.enabled
    implicitWidth: label.implicitWidth + 8
    implicitHeight: label.implicitHeight + 6
    opacity: enabled ? (hovered ? 1 : 0.85) : 0.4
    ToolTip.visible: hovered
    ToolTip.text: Texts.tr("Add to Calendar")
    onClicked: {
        buttonModel.opened()
        popover.open()
    }

    ScheduleButtonModel {
        id: buttonModel
        scheduling: root.scheduling
        title: root.title
        notes: root.notes
    }

    contentItem: Item {}
    Row {
        id: label
        anchors.centerIn: parent
        spacing: 5

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar.badge.plus"
            size: 13
            color: Appearance.goldSoft
        }
        Text {
            objectName: "scheduleLabel"
            visible: !root.compact
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Schedule")
            font: Font.sans(12, Font.Medium)
            color: Appearance.goldSoft
        }
    }

    Popup {
        id: popover
        objectName: "schedulePopover"
        contentWidth: 288
        x: Math.round((root.width - width) / 2)
        y: root.height + 10
        margins: 8
        padding: 16
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: PopoverBackground {}

        // Built while shown: a row of tasks may carry many buttons, and the picker is the larger part of each.
        contentItem: Loader {
            objectName: "popoverContent"
            active: popover.visible
            sourceComponent: popoverContent
        }

        Component {
            id: popoverContent

            Column {
                spacing: 12

                Text {
                    objectName: "popoverHeading"
                    width: popover.availableWidth
                    text: Texts.tr("Add to Calendar")
                    font: Font.sans(15, Font.Semibold)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "popoverTitle"
                    width: popover.availableWidth
                    text: Texts.tr(root.title)
                    textFormat: Text.PlainText
                    font: Font.sans(13)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    text: Texts.tr("When")
                    font: Font.sans(13)
                    color: Calm.label(2, Appearance.dark)
                }
                DateTimePicker {
                    objectName: "whenPicker"
                    width: popover.availableWidth
                    choice: buttonModel.when
                }
                GlassPicker {
                    objectName: "forPicker"
                    title: QT_TRID_NOOP("For")
                    selection: buttonModel.minutes
                    current: buttonModel.minutesLabel
                    options: root.scheduling ? root.scheduling.durations : []
                    onChosen: value => buttonModel.pickMinutes(value)
                }
                Text {
                    objectName: "scheduleResult"
                    visible: buttonModel.result.length > 0
                    width: popover.availableWidth
                    text: buttonModel.result
                    textFormat: Text.PlainText
                    font: Font.sans(12)
                    color: buttonModel.added ? Appearance.goldSoft : "orange"
                    wrapMode: Text.Wrap
                }
                Row {
                    anchors.right: parent.right
                    spacing: 10

                    BusyIndicator {
                        objectName: "scheduleBusy"
                        visible: buttonModel.busy
                        running: visible
                        anchors.verticalCenter: parent.verticalCenter
                        width: 20
                        height: 20
                    }
                    PrimaryButtonStyle {
                        objectName: "addButton"
                        text: QT_TRID_NOOP("Add")
                        enabled: !buttonModel.busy
                        onClicked: buttonModel.add()
                    }
                }
            }
        }
    }
}
