import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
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
        color: Theme.panelFill(root.opaque)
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
                Symbol {
                    id: close
                    objectName: "bubbleClose"
                    name: "xmark.circle.fill"
                    size: 15
                    color: Qt.rgba(1, 1, 1, 0.55)
                    anchors.verticalCenter: parent.verticalCenter
                    ToolTip.visible: closeHover.hovered
                    ToolTip.text: Texts.tr("Close")
                    Accessible.name: Texts.tr("Close")
                    Accessible.role: Accessible.Button

                    HoverHandler {
                        id: closeHover
                    }
                    TapHandler {
                        onTapped: root.controller.closeBubble()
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
                font: Font.serif(13, Font.SerifItalic) // 13 × 1.14 = 14.82 points before the text size
                color: "white"
            }
            Text {
                visible: root.controller.bubbleHasQuote
                text: root.controller.bubbleAuthor
                font: Font.sans(12, Font.Regular)
                color: Qt.rgba(1, 1, 1, 0.55)
            }
            Row {
                objectName: "bubbleDeeper"
                spacing: 4
                ToolTip.visible: deeperHover.hovered
                ToolTip.text: Texts.tr("Go deeper with your Vellmora: why this matters and what it asks of you")
                Accessible.name: Texts.tr("Deeper meaning")
                Accessible.role: Accessible.Button

                Symbol {
                    objectName: "bubbleDeeperSymbol"
                    name: "sparkles"
                    size: 12
                    color: root.controller.gold
                    anchors.verticalCenter: parent.verticalCenter
                }
                Text {
                    objectName: "bubbleDeeperText"
                    text: Texts.tr("Deeper meaning")
                    font: Font.sans(12, Font.Semibold)
                    color: root.controller.gold
                }
                HoverHandler {
                    id: deeperHover
                }
                TapHandler {
                    onTapped: root.controller.deeper()
                }
            }
        }
    }
}
