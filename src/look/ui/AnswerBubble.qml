import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Look
import VellmoraQuibra.Language

// The answer card beside the cursor: who answers, the answer, an optional quotation and "Deeper meaning".
// 340 points wide, padded by 20 points for its shadow.
Item {
    id: root

    required property OverlayController controller
    required property bool opaque

    implicitWidth: 340 + 40
    implicitHeight: card.height + 40

    Rectangle {
        id: card
        x: 20
        y: 20
        width: 340
        height: column.implicitHeight + 28
        radius: 16
        color: root.opaque ? Theme.cardDeep : Qt.rgba(0.08, 0.08, 0.11, 0.9)
        border.color: Qt.alpha(root.controller.gold, 0.5)
        border.width: 1

        Column {
            id: column
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 10

            Row {
                width: parent.width
                spacing: 8
                Orb {
                    size: 22
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "bubbleWho"
                    text: Texts.tr(root.controller.bubbleWho)
                    font: Font.sans(12, Font.Bold)
                    color: root.controller.gold
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 22 - 8 - 8 - close.width - 8
                }
                Text {
                    id: close
                    objectName: "bubbleClose"
                    text: "✕"
                    font: Font.sans(15, Font.Regular)
                    color: Qt.rgba(1, 1, 1, 0.55)
                    anchors.verticalCenter: parent.verticalCenter
                    MouseArea {
                        anchors.fill: parent
                        onClicked: root.controller.closeBubble()
                    }
                }
            }
            Text {
                objectName: "bubbleSpeech"
                width: parent.width
                text: Texts.tr(root.controller.bubbleSpeech)
                wrapMode: Text.Wrap
                font: Font.sans(15, Font.Regular)
                color: "white"
            }
            Rectangle {
                visible: root.controller.bubbleHasQuote
                width: parent.width
                height: 1
                color: Qt.rgba(1, 1, 1, 0.15)
            }
            Text {
                objectName: "bubbleQuote"
                visible: root.controller.bubbleHasQuote
                width: parent.width
                text: Texts.tr(root.controller.bubbleQuote)
                wrapMode: Text.Wrap
                font: Font.serif(14.82, Font.SerifItalic)
                color: "white"
            }
            Text {
                visible: root.controller.bubbleHasQuote
                text: root.controller.bubbleAuthor
                font: Font.sans(12, Font.Regular)
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Text {
                objectName: "bubbleDeeper"
                text: "✦ " + Texts.tr("Deeper meaning")
                font: Font.sans(12, Font.Semibold)
                color: root.controller.gold
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.controller.deeper()
                }
            }
        }
    }
}
