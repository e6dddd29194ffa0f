import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Planning
import VellmoraQuibra.Home.Today

// What a station does on the spot: rate the four check-in axes, write and tick today's three things, or choose
// prayer or breathing. Its content is built only while it is open.
Popup {
    id: root
    objectName: "stationPopover"

    required property DayPictureModel viewModel
    property int kind: DayPictureModel.None
    // Where its station's middle is across it, and whether it stands over the station.
    property real arrowX: width / 2
    property bool above: false

    width: 352
    padding: 16
    margins: 8
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    background: PopoverBackground {
        arrowX: root.arrowX
        pointsDown: root.above
    }

    contentItem: Loader {
        active: root.opened || root.visible
        sourceComponent: root.kind === DayPictureModel.Checkin ? checkin
                         : root.kind === DayPictureModel.Tasks ? tasks : practice
    }

    Component {
        id: checkin
        Column {
            objectName: "checkinPopover"
            width: 320
            spacing: 10
            Eyebrow {
                width: parent.width
                text: QT_TRID_NOOP("Ridid check-in")
            }
            Repeater {
                model: root.viewModel.checkin.titles
                AxisRow {
                    required property int index
                    objectName: "popoverAxis" + index
                    width: parent.width
                    title: root.viewModel.checkin.titles[index]
                    hint: root.viewModel.checkin.hints[index]
                    marks: root.viewModel.checkin.marks[index]
                    onRated: value => root.viewModel.checkin.rate(index, value)
                }
            }
            PrimaryButtonStyle {
                objectName: "popoverSave"
                text: QT_TRID_NOOP("Save")
                enabled: root.viewModel.checkin.canSave
                onClicked: root.viewModel.saveCheckin()
            }
        }
    }
    Component {
        id: tasks
        Column {
            objectName: "tasksPopover"
            width: 320
            spacing: 8
            Eyebrow {
                width: parent.width
                text: QT_TRID_NOOP("3 things to accomplish")
            }
            Repeater {
                model: root.viewModel.taskPlaceholders
                Row {
                    id: task
                    required property int index
                    required property string modelData
                    width: parent.width
                    spacing: 8
                    T.AbstractButton {
                        objectName: "popoverTick" + task.index
                        anchors.verticalCenter: parent.verticalCenter
                        width: 22
                        height: 22
                        enabled: root.viewModel.taskTickable[task.index] === true
                        opacity: enabled ? 1 : 0.4
                        onClicked: root.viewModel.toggleTask(task.index)
                        contentItem: Item {}
                        background: Symbol {
                            name: root.viewModel.taskDone[task.index] === true ? "checkmark.circle.fill" : "circle"
                            size: 16
                            color: Appearance.goldSoft
                        }
                    }
                    GlassField {
                        objectName: "popoverTask" + task.index
                        width: parent.width - 30
                        text: root.viewModel.taskTexts[task.index] ?? ""
                        placeholderText: task.modelData
                        onTextEdited: root.viewModel.editTask(task.index, text)
                    }
                }
            }
        }
    }
    Component {
        id: practice
        Column {
            objectName: "practicePopover"
            width: 320
            spacing: 10
            Eyebrow {
                width: parent.width
                text: QT_TRID_NOOP("A minute for yourself")
            }
            Row {
                spacing: 8
                SecondaryButtonStyle {
                    objectName: "popoverPray"
                    text: QT_TRID_NOOP("Pray")
                    icon.name: "hands.and.sparkles"
                    onClicked: root.viewModel.pray()
                }
                SecondaryButtonStyle {
                    objectName: "popoverBreathe"
                    text: QT_TRID_NOOP("Breathe")
                    icon.name: "wind"
                    onClicked: root.viewModel.breathe()
                }
            }
        }
    }
}
