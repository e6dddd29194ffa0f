import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// The talk bar under the pages: a capsule with the microphone, one line for the companion, the send button
// while there is something to send, and the live call. The bar model decides what is sent and shown.
Item {
    id: root
    objectName: "chatBar"

    required property ChatBarModel viewModel
    property real mic: 46

    // Moves keyboard focus into the field (the window's talk shortcut).
    function focusField() { field.forceActiveFocus() }

    implicitHeight: capsule.height

    Rectangle {
        id: capsule
        anchors.centerIn: parent
        width: Math.min(root.width, 560)
        height: Math.max(root.mic, 38) + 16
        radius: height / 2
        color: Qt.alpha(Appearance.cardDeep, 0.94)
        border.width: 0

        // The border: gold on the leading edge, fading into the line colour; brighter while the bar is lit.
        GradientShape {
            anchors.fill: parent
            radius: -1
            strokeWidth: 1
            strokeColors: [Qt.alpha(Appearance.gold, root.viewModel.lit ? 0.6 : 0.4), Theme.line(0.08, Appearance.dark)]
            strokeStart: Qt.point(0, 0.5)
            strokeEnd: Qt.point(1, 0.5)
        }

        HoverHandler { onHoveredChanged: root.viewModel.hovering = hovered }

        // Left to right, 12 apart: microphone, field, spinner, send, call.
        Item {
            id: row
            anchors { fill: parent; margins: 8 }

            MicFeedback {
                id: micButton
                objectName: "barMic"
                visible: root.viewModel.micAvailable
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                listening: root.viewModel.listening
                size: root.mic
                GradientShape {
                    width: root.mic
                    height: root.mic
                    radius: -1
                    radial: true
                    fillColors: [Theme.brassSoft, Qt.alpha(Theme.brass, 0.6)]
                    ToolTip.visible: micHover.hovered
                    ToolTip.delay: 600
                    ToolTip.text: root.viewModel.micHelp
                    Symbol {
                        anchors.centerIn: parent
                        name: root.viewModel.listening ? "waveform" : "mic.fill"
                        size: 17
                        color: Qt.rgba(0, 0, 0, 0.8)
                    }
                    HoverHandler { id: micHover }
                    TapHandler { onTapped: root.viewModel.toggleVoice() }
                }
            }

            TextField {
                id: field
                objectName: "barField"
                anchors {
                    left: micButton.visible ? micButton.right : parent.left
                    leftMargin: micButton.visible ? 12 : 8
                    right: spinner.visible ? spinner.left : send.visible ? send.left : call.visible ? call.left : parent.right
                    rightMargin: spinner.visible || send.visible || call.visible ? 12 : 8
                    verticalCenter: parent.verticalCenter
                }
                background: null
                leftPadding: 0
                rightPadding: 0
                font: Font.sans(14)
                color: Calm.label(1, Appearance.dark)
                placeholderText: root.viewModel.placeholder
                placeholderTextColor: Calm.label(3, Appearance.dark)
                selectionColor: Qt.alpha(Appearance.gold, 0.4)
                text: root.viewModel.text
                onTextChanged: if (text !== root.viewModel.text) root.viewModel.text = text
                onActiveFocusChanged: root.viewModel.focused = activeFocus
                onAccepted: root.viewModel.send()
            }

            BusyIndicator {
                id: spinner
                objectName: "barSpinner"
                anchors {
                    right: send.visible ? send.left : call.visible ? call.left : parent.right
                    rightMargin: send.visible || call.visible ? 12 : 0
                    verticalCenter: parent.verticalCenter
                }
                visible: root.viewModel.sending
                running: visible
                width: 20
                height: 20
            }

            PrimaryButtonStyle {
                id: send
                objectName: "barSend"
                anchors {
                    right: call.visible ? call.left : parent.right
                    rightMargin: call.visible ? 12 : 0
                    verticalCenter: parent.verticalCenter
                }
                visible: root.viewModel.sendShown
                enabled: !root.viewModel.sending
                icon.name: "arrow.up"
                onClicked: root.viewModel.send()
            }

            Rectangle {
                id: call
                objectName: "barCall"
                visible: root.viewModel.callAvailable
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 38
                height: 38
                radius: 19
                color: root.viewModel.callActive ? Qt.rgba(0.9, 0.2, 0.2, 0.85) : Theme.line(0.08, Appearance.dark)
                border.width: root.viewModel.callActive ? 0 : 1
                border.color: Qt.alpha(Appearance.gold, 0.35)
                Symbol {
                    anchors.centerIn: parent
                    name: root.viewModel.callActive ? "phone.down.fill" : "phone.fill"
                    size: 15
                    color: root.viewModel.callActive ? "white" : Appearance.goldSoft
                }
                ToolTip.visible: callHover.hovered
                ToolTip.delay: 600
                ToolTip.text: root.viewModel.callHelp
                HoverHandler {
                    id: callHover
                    onHoveredChanged: root.viewModel.callHovered(hovered)
                }
                TapHandler { onTapped: root.viewModel.toggleCall() }
            }
        }
    }
}
