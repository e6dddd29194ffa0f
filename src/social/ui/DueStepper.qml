import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Social

// The due date of the next commitment, stepped a day at a time; the model offers no day before today.
Row {
    id: stepper
    objectName: "dueStepper"

    required property AccountabilityPageModel viewModel

    spacing: 4

    SymbolButton {
        objectName: "dueEarlier"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "chevron.left"
        tint: Calm.label(2, Appearance.dark)
        enabled: stepper.viewModel.canStepBack
        help: Texts.tr("A day earlier")
        onClicked: stepper.viewModel.stepDue(-1)
    }
    Text {
        objectName: "dueText"
        anchors.verticalCenter: parent.verticalCenter
        text: stepper.viewModel.dueText
        font: Font.sans(13)
        color: Calm.label(1, Appearance.dark)
    }
    SymbolButton {
        objectName: "dueLater"
        anchors.verticalCenter: parent.verticalCenter
        symbol: "chevron.right"
        tint: Calm.label(2, Appearance.dark)
        help: Texts.tr("A day later")
        onClicked: stepper.viewModel.stepDue(1)
    }
}
