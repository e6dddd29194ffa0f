import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Look

// The ask box at the cursor: the orb, the question field (the recognised words appear in it), the waveform while
// listening and the close button, with a line on what Enter sends below. Every rule is the box's.
Rectangle {
    id: root

    required property AskBox box
    required property bool opaque

    implicitWidth: 400
    implicitHeight: 78
    radius: 14
    color: Theme.panelFill(opaque)
    border.color: Qt.alpha(root.box.gold, 0.6)
    border.width: 1

    Column {
        x: 14
        y: 6
        width: parent.width - 28
        spacing: 4

        Row {
            width: parent.width
            height: 38
            spacing: 10

            Orb {
                id: orb
                size: 26
                anchors.verticalCenter: parent.verticalCenter
            }
            Item {
                width: parent.width - orb.width - parent.spacing - (wave.visible ? wave.width + parent.spacing : 0)
                       - close.width - parent.spacing
                height: parent.height

                Text {
                    objectName: "askPlaceholder"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    visible: field.length === 0 && field.preeditText.length === 0
                    text: root.box.placeholder
                    elide: Text.ElideRight
                    font: Font.sans(15, Font.Regular)
                    color: Qt.rgba(1, 1, 1, 0.45)
                }
                TextInput {
                    id: field
                    objectName: "askField"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width
                    clip: true
                    focus: root.box.focused
                    text: root.box.text
                    font: Font.sans(15, Font.Regular)
                    color: "white"
                    selectionColor: Qt.alpha(root.box.gold, 0.45)
                    onTextEdited: root.box.text = text
                    Keys.onReturnPressed: root.box.submit()
                    Keys.onEnterPressed: root.box.submit()
                    Keys.onEscapePressed: root.box.escape()
                }
            }
            Symbol {
                id: wave
                objectName: "askWaveform"
                visible: root.box.listening
                anchors.verticalCenter: parent.verticalCenter
                name: "waveform"
                size: 16
                color: root.box.gold
                opacity: 0.4 + 0.6 * pulse.value
                ToolTip.visible: waveHover.hovered
                ToolTip.text: root.box.waveformHelp

                Looping {
                    id: pulse
                    duration: 900
                    curve: Looping.EaseInOut
                    autoreverses: true
                    enabled: wave.visible
                }
                HoverHandler {
                    id: waveHover
                }
            }
            Symbol {
                id: close
                objectName: "askClose"
                anchors.verticalCenter: parent.verticalCenter
                name: "xmark.circle.fill"
                size: 16
                color: Qt.rgba(1, 1, 1, 0.55)
                ToolTip.visible: closeHover.hovered
                ToolTip.text: root.box.closeHelp

                HoverHandler {
                    id: closeHover
                }
                TapHandler {
                    onTapped: root.box.close()
                }
            }
        }
        Text {
            objectName: "askCaption"
            x: 36
            width: parent.width - 36
            text: root.box.caption
            wrapMode: Text.Wrap
            maximumLineCount: 2
            lineHeightMode: Text.FixedHeight
            lineHeight: 13
            elide: Text.ElideRight
            font: Font.sans(10.5, Font.Regular)
            color: Qt.rgba(1, 1, 1, 0.55)
        }
    }
}
