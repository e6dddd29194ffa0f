import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// The next move below "What now?": shown while there is a move or a failure, and closing it lets both go. A failure
// shows alone, in orange.
Popup {
    id: root
    objectName: "nextMovePopover"

    required property PlanBarModel viewModel

    width: 380
    margins: 8
    padding: 18
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    onClosed: root.viewModel.dismiss()
    Component.onCompleted: {
        if (root.viewModel.showing)
            root.open()
    }

    Connections {
        target: root.viewModel
        function onMoveChanged() {
            if (root.viewModel.showing)
                root.open()
            else
                root.close()
        }
    }

    background: PopoverBackground {}

    contentItem: Item {
        implicitHeight: root.viewModel.error.length > 0 ? failure.implicitHeight : move.implicitHeight

        Text {
            id: failure
            objectName: "nextMoveError"
            visible: root.viewModel.error.length > 0
            width: parent.width
            text: Texts.tr(root.viewModel.error)
            textFormat: Text.PlainText
            font: Font.sans(12)
            color: "orange"
            wrapMode: Text.Wrap
        }

        Column {
            id: move
            objectName: "nextMove"
            visible: !failure.visible
            width: parent.width
            spacing: 12

            Row {
                width: parent.width
                spacing: 12

                Orb {
                    size: 30
                    glow: 10
                }
                Column {
                    width: parent.width - 42
                    spacing: 4

                    Eyebrow {
                        width: parent.width
                        text: QT_TRID_NOOP("Your next move")
                    }
                    Text {
                        objectName: "nextMoveAction"
                        width: parent.width
                        text: Texts.tr(root.viewModel.action)
                        textFormat: Text.PlainText
                        font: Font.serif(19)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "nextMoveWhy"
                        width: parent.width
                        text: Texts.tr(root.viewModel.why)
                        textFormat: Text.PlainText
                        font: Font.sans(12)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                }
            }

            Flow {
                width: parent.width
                spacing: 8

                SecondaryButtonStyle {
                    objectName: "addToTasks"
                    visible: root.viewModel.canAddToTasks
                    text: QT_TRID_NOOP("Add to my 3 things")
                    icon.name: "plus.circle"
                    onClicked: root.viewModel.addToTasks()
                }
                SecondaryButtonStyle {
                    objectName: "talkItThrough"
                    text: QT_TRID_NOOP("Talk it through")
                    icon.name: "bubble.left.and.text.bubble.right"
                    onClicked: root.viewModel.talkItThrough()
                }
                QuietButtonStyle {
                    objectName: "anotherMove"
                    text: QT_TRID_NOOP("Another")
                    enabled: !root.viewModel.busy
                    onClicked: root.viewModel.whatNow()
                }
            }
        }
    }
}
