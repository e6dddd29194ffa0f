import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// A new goal: what it is, why it matters and how today. Each opening starts empty; "Add goal" stores the texts as
// typed.
Popup {
    id: root
    objectName: "newGoalSheet"

    required property GoalsPageModel model

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 26
    width: parent ? Math.min(480, parent.width - 24) : 480
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: {
        goalTitle.text = ""
        goalWhy.text = ""
        goalStep.text = ""
        goalTitle.forceActiveFocus()
    }

    function add() {
        if (!root.model.titleReady(goalTitle.text))
            return
        root.model.add(goalTitle.text, goalWhy.text, goalStep.text)
        root.close()
    }

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
    background: Rectangle {
        radius: 22
        color: Appearance.cardDeep
        border.width: 1
        border.color: Theme.line(0.12, Appearance.dark)
    }

    component Field: Column {
        id: field
        property string label
        property alias placeholder: input.placeholderText
        property alias text: input.text
        property alias input: input
        width: parent.width
        spacing: 6
        Text {
            text: Calm.eyebrowText(Texts.tr(field.label))
            font: Calm.tracked(Font.mono(9, Font.Semibold), 1.4)
            color: Calm.label(2, Appearance.dark)
        }
        GlassField {
            id: input
            width: field.width
            font: Font.sans(15)
            onAccepted: root.add()
        }
    }

    contentItem: Column {
        spacing: 16

        Eyebrow { text: QT_TRID_NOOP("New goal") }
        Text {
            width: parent.width
            text: Texts.tr("What are you building?")
            font: Font.serif(28)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        Field {
            id: goalTitle
            objectName: "goalTitleField"
            label: QT_TRID_NOOP("The goal")
            placeholder: Texts.tr("Run a half marathon")
            function forceActiveFocus() { input.forceActiveFocus() }
        }
        Field {
            id: goalWhy
            label: QT_TRID_NOOP("Why it matters")
            placeholder: Texts.tr("So my body keeps up with what I want from life")
        }
        Field {
            id: goalStep
            label: QT_TRID_NOOP("How today")
            placeholder: Texts.tr("Run 3 km after work")
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            SecondaryButtonStyle { text: QT_TRID_NOOP("Cancel"); onClicked: root.close() }
            PrimaryButtonStyle {
                objectName: "addGoal"
                text: QT_TRID_NOOP("Add goal")
                enabled: root.model.titleReady(goalTitle.text)
                onClicked: root.add()
            }
        }
    }
}
