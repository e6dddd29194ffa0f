import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// The day's planning controls at the top of the home window: Rudiz Ov, "What now?" with its next move in a popover
// below the button, and "Plan my day", which opens the sheet.
Row {
    id: root
    objectName: "planBar"

    required property PlanBarModel viewModel

    spacing: 6

    TopAction {
        objectName: "rudizOvAction"
        anchors.verticalCenter: parent.verticalCenter
        title: QT_TRID_NOOP("Rudiz Ov")
        symbol: "sparkles"
        gold: true
        help: root.viewModel.rudizOvHelp
        onClicked: root.viewModel.rudizOv()
    }
    TopAction {
        id: whatNow
        objectName: "whatNowAction"
        anchors.verticalCenter: parent.verticalCenter
        title: QT_TRID_NOOP("What now?")
        symbol: "sparkle"
        busy: root.viewModel.busy
        help: QT_TRID_NOOP("One next move from your tasks, goals and how you feel")
        onClicked: root.viewModel.whatNow()

        NextMovePopover {
            viewModel: root.viewModel
            y: whatNow.height + 10
            x: Math.round((whatNow.width - width) / 2)
        }
    }
    TopAction {
        objectName: "planDayAction"
        anchors.verticalCenter: parent.verticalCenter
        title: QT_TRID_NOOP("Plan my day")
        symbol: "calendar.day.timeline.leading"
        help: root.viewModel.planHelp
        onClicked: sheet.open()
    }

    PlanDaySheet {
        id: sheet
        viewModel: root.viewModel.sheet
    }
}
