import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// "Plan my day" as a sheet over the home window: the day's items fitted around the calendar, a row to add a task with
// its length, the plan, and one button that writes every block into the calendar. Each opening starts afresh.
Popup {
    id: root
    objectName: "planDaySheet"

    required property PlanDaySheetModel viewModel

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    focus: true
    padding: 22
    width: Math.min((parent ? parent.width : 568) - 48, 520)
    height: Math.min((parent ? parent.height : 592) - 72, 520)
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onAboutToShow: {
        field.text = ""
        root.viewModel.opened()
    }

    background: Rectangle {
        radius: 16
        color: Appearance.cardDeep
        border.width: 1
        border.color: Qt.alpha(Appearance.goldSoft, 0.3)
    }

    contentItem: ColumnLayout {
        spacing: 12

        Text {
            objectName: "planDayTitle"
            Layout.fillWidth: true
            text: Texts.tr("Plan my day")
            font: Font.serif(22)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.Wrap
        }
        Text {
            Layout.fillWidth: true
            text: Texts.tr("Your open tasks and goal steps, fitted around what's already in your calendar.")
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            GlassField {
                id: field
                objectName: "newTaskField"
                Layout.fillWidth: true
                implicitWidth: 120
                placeholderText: Texts.tr("Add a task to plan…")
                onAccepted: {
                    if (root.viewModel.addTask(text))
                        text = ""
                }
            }
            GlassPicker {
                objectName: "newMinutesPicker"
                selection: root.viewModel.newMinutes
                current: root.viewModel.newMinutesLabel
                options: root.viewModel.lengths
                onChosen: value => root.viewModel.pickNewMinutes(value)
            }
            SecondaryButtonStyle {
                objectName: "addTaskButton"
                text: QT_TRID_NOOP("Add")
                enabled: root.viewModel.canAdd(field.text)
                onClicked: {
                    if (root.viewModel.addTask(field.text))
                        field.text = ""
                }
            }
        }

        Item {
            objectName: "planArea"
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "planLoading"
                anchors.centerIn: parent
                visible: !root.viewModel.loaded
                running: visible
            }
            Text {
                objectName: "planEmpty"
                visible: root.viewModel.loaded && root.viewModel.rows.length === 0
                width: parent.width
                text: root.viewModel.emptyText
                textFormat: Text.PlainText
                font: Font.sans(13)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Flickable {
                objectName: "planBlocks"
                visible: root.viewModel.rows.length > 0
                anchors.fill: parent
                contentWidth: width
                contentHeight: blocks.implicitHeight
                clip: true
                boundsBehavior: ScreenFit.scrolls(contentHeight, height) ? Flickable.DragAndOvershootBounds
                                                                        : Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: blocks
                    width: parent.width
                    spacing: 6

                    Repeater {
                        model: root.viewModel.rows
                        delegate: Rectangle {
                            id: block
                            objectName: "planBlock"
                            required property var modelData
                            width: blocks.width
                            height: blockRow.implicitHeight + 20
                            radius: 10
                            color: Theme.line(0.04, Appearance.dark)

                            RowLayout {
                                id: blockRow
                                anchors.fill: parent
                                anchors.margins: 10
                                spacing: 8

                                Text {
                                    Layout.preferredWidth: Math.round(Font.pixels(font) * 70 / 12)
                                    text: Texts.tr(block.modelData.time)
                                    font: Font.mono(12, Font.Semibold)
                                    color: Appearance.gold
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: Texts.tr(block.modelData.title)
                                    textFormat: Text.PlainText
                                    font: Font.sans(14)
                                    color: Calm.label(1, Appearance.dark)
                                    elide: Text.ElideRight
                                }
                                Text {
                                    text: block.modelData.minutes
                                    font: Font.mono(11)
                                    color: Calm.label(2, Appearance.dark)
                                }
                            }
                        }
                    }
                }
            }
        }

        Text {
            objectName: "planNote"
            visible: root.viewModel.note.length > 0
            Layout.fillWidth: true
            text: Texts.tr(root.viewModel.note)
            textFormat: Text.PlainText
            font: Font.sans(12)
            color: root.viewModel.noteAdded ? Appearance.goldSoft : "orange"
            wrapMode: Text.Wrap
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: 10

            QuietButtonStyle {
                objectName: "closePlanDay"
                text: QT_TRID_NOOP("Close")
                onClicked: root.close()
            }
            Item {
                Layout.fillWidth: true
            }
            BusyIndicator {
                visible: root.viewModel.adding
                running: visible
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
            }
            PrimaryButtonStyle {
                objectName: "addAllToCalendar"
                text: QT_TRID_NOOP("Add all to Calendar")
                enabled: root.viewModel.canAddAll
                onClicked: root.viewModel.addAll()
            }
        }
    }
}
