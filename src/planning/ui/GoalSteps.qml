import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// A goal's weekly steps: a tick for each, "Today" for an open one, and the button that asks for the steps or plans
// them again, with its progress and failure.
Column {
    id: steps
    objectName: "goalSteps"

    required property GoalsPageModel viewModel
    // The goal's card from the page model.
    required property var goal

    spacing: 8

    Text {
        visible: steps.goal.hasSteps
        text: Texts.tr("THIS WEEK")
        font: Font.mono(10, Font.Semibold)
        color: Appearance.gold
    }
    Repeater {
        model: steps.goal.steps
        Item {
            id: stepRow
            required property var modelData
            required property int index
            width: steps.width
            height: Math.max(28, title.implicitHeight)
            T.AbstractButton {
                id: tick
                objectName: "goalStepTick" + stepRow.index
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20
                onClicked: steps.viewModel.toggleStep(steps.goal.id, stepRow.index)
                contentItem: Item {}
                background: Symbol {
                    name: stepRow.modelData.done ? "checkmark.circle.fill" : "circle"
                    size: 16
                    color: stepRow.modelData.done ? Appearance.gold : Calm.label(2, Appearance.dark)
                }
            }
            Text {
                id: title
                anchors.left: tick.right
                anchors.leftMargin: 10
                anchors.right: todayButton.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                text: stepRow.modelData.title
                textFormat: Text.PlainText
                readonly property font face: Font.sans(13)
                font.family: face.family
                font.pointSize: face.pointSize
                font.weight: face.weight
                font.strikeout: stepRow.modelData.done
                color: Calm.label(stepRow.modelData.done ? 2 : 1, Appearance.dark)
                wrapMode: Text.WordWrap
            }
            QuietButtonStyle {
                id: todayButton
                objectName: "goalStepToday" + stepRow.index
                anchors.right: stepSchedule.left
                anchors.rightMargin: 10
                anchors.verticalCenter: parent.verticalCenter
                visible: !stepRow.modelData.done
                text: QT_TRID_NOOP("Today")
                onClicked: steps.viewModel.useStepToday(steps.goal.id, stepRow.index)
            }
            ScheduleButton {
                id: stepSchedule
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: !stepRow.modelData.done
                compact: true
                scheduling: steps.viewModel.scheduling
                title: stepRow.modelData.title
                notes: steps.goal.stepNotes
            }
        }
    }
    Text {
        objectName: "goalStepsFull"
        visible: steps.goal.hasSteps && steps.goal.full
        width: steps.width
        text: Texts.tr("Today's 3 things are full. Finish or clear one first.")
        font: Font.sans(11)
        color: "#f0a048"
        wrapMode: Text.WordWrap
    }
    Row {
        spacing: 10
        QuietButtonStyle {
            objectName: "goalBreakDown"
            anchors.verticalCenter: parent.verticalCenter
            text: steps.goal.stepsLabel
            icon.name: "sparkles"
            enabled: !steps.goal.busy
            onClicked: steps.viewModel.breakDown(steps.goal.id)
        }
        BusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            visible: steps.goal.busy
            running: visible
            width: 18
            height: 18
        }
        Text {
            objectName: "goalStepsError"
            anchors.verticalCenter: parent.verticalCenter
            visible: steps.goal.error.length > 0
            text: steps.goal.error
            font: Font.sans(11)
            color: "#f0a048"
        }
    }
}
