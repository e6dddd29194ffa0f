import VellmoraQuibra.Design
import QtQuick
import QtQuick.Shapes
import VellmoraQuibra.Language
import VellmoraQuibra.Voice

// Voice mode's panel: the companion's name, the orb that shows the conversation's state and takes taps, the
// status line, the words heard or the reply being spoken, and the buttons to open the chat or end.
Item {
    id: root

    required property var mode
    property var panel: null // the window, for its size; none when drawn alone
    property string companionName
    property bool large: false

    readonly property var session: mode.session

    focus: true
    Keys.onEscapePressed: root.mode.close()

    Rectangle {
        anchors.fill: parent
        radius: 26
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.rgba(0.08, 0.08, 0.12, 1) }
            GradientStop { position: 1; color: Theme.ink }
        }
        border.width: 1
        border.color: Qt.alpha(Theme.gold, 0.25)
    }

    Column {
        anchors.fill: parent
        anchors.leftMargin: 22
        anchors.rightMargin: 22
        anchors.topMargin: 16
        anchors.bottomMargin: 20
        spacing: 12

        Row {
            id: header
            width: parent.width
            height: 28
            spacing: 6

            Eyebrow {
                objectName: "voiceHeader"
                anchors.verticalCenter: parent.verticalCenter
                width: header.width - 3 * 28 - 3 * 6
                text: root.mode.header(root.companionName)
            }
            Repeater {
                model: [
                    { symbol: "minus", action: VoiceHeaderButton.Tuck, name: "tuckButton" },
                    { symbol: root.large ? "arrow.down.right.and.arrow.up.left" : "arrow.up.left.and.arrow.down.right",
                      action: VoiceHeaderButton.Size, name: "sizeButton" },
                    { symbol: "xmark", action: VoiceHeaderButton.Close, name: "closeButton" }
                ]
                delegate: Rectangle {
                    id: headerButton
                    required property var modelData
                    objectName: modelData.name
                    width: 28
                    height: 28
                    radius: 14
                    color: Qt.alpha("white", hover.hovered ? 0.12 : 0.06)
                    Symbol {
                        anchors.centerIn: parent
                        name: headerButton.modelData.symbol
                        size: 11
                        color: hover.hovered ? Theme.goldSoft : Qt.alpha("white", 0.6)
                    }
                    HoverHandler { id: hover }
                    TapHandler {
                        onTapped: {
                            if (headerButton.modelData.action === VoiceHeaderButton.Tuck)
                                root.mode.tuck()
                            else if (headerButton.modelData.action === VoiceHeaderButton.Size && root.panel)
                                root.panel.toggleSize()
                            else if (headerButton.modelData.action === VoiceHeaderButton.Close)
                                root.mode.close()
                        }
                    }
                }
            }
        }

        Item {
            id: orb
            objectName: "voiceOrb"
            width: 220
            height: 220
            anchors.horizontalCenter: parent.horizontalCenter

            Repeater {
                model: 3
                delegate: LayerLoop {
                    id: ring
                    required property int index
                    objectName: "voiceRing" + index
                    anchors.centerIn: parent
                    width: 150 + 26 * index
                    height: width
                    loopEnabled: root.mode.ringsActive
                    timing: root.mode.ringTiming(index)

                    Rectangle {
                        width: ring.width
                        height: ring.height
                        radius: width / 2
                        color: "transparent"
                        border.width: 1.5
                        border.color: Qt.alpha(Theme.gold, root.mode.ringsActive ? 0.35 - 0.1 * ring.index : 0.08)
                    }
                }
            }
            Item {
                id: body
                anchors.centerIn: parent
                width: 130
                height: 130
                scale: root.mode.orbScale
                Behavior on scale { NumberAnimation { duration: MotionState.reduceMotion ? 0 : 120; easing.type: Easing.OutQuad } }

                LayerLoop {
                    objectName: "voiceOrbSpin"
                    width: 130
                    height: 130
                    timing: root.mode.orbTiming

                    Shape {
                        width: 130
                        height: 130
                        ShapePath {
                            strokeColor: "transparent"
                            fillGradient: ConicalGradient {
                                centerX: 65
                                centerY: 65
                                angle: 0
                                GradientStop { position: 0; color: Theme.gold }
                                GradientStop { position: 0.33; color: Theme.goldSoft }
                                GradientStop { position: 0.67; color: Qt.alpha(Theme.violet, 0.8) }
                                GradientStop { position: 1; color: Theme.gold }
                            }
                            PathAngleArc { centerX: 65; centerY: 65; radiusX: 65; radiusY: 65; startAngle: 0; sweepAngle: 360 }
                        }
                    }
                }
                Shape {
                    width: 130
                    height: 130
                    ShapePath {
                        strokeColor: "transparent"
                        fillGradient: RadialGradient {
                            centerX: 0.35 * 130
                            centerY: 0.3 * 130
                            centerRadius: 70
                            focalX: centerX
                            focalY: centerY
                            focalRadius: 0
                            GradientStop { position: 0; color: Qt.alpha("white", 0.35) }
                            GradientStop { position: 1; color: Qt.alpha("white", 0) }
                        }
                        PathAngleArc { centerX: 65; centerY: 65; radiusX: 65; radiusY: 65; startAngle: 0; sweepAngle: 360 }
                    }
                }
                // A paused orb loses most of its colour.
                Rectangle {
                    anchors.fill: parent
                    radius: width / 2
                    color: Qt.rgba(0.62, 0.6, 0.58, 1)
                    opacity: 1 - root.mode.orbSaturation
                    Behavior on opacity { NumberAnimation { duration: MotionState.reduceMotion ? 0 : 300 } }
                }
            }
            Symbol {
                anchors.centerIn: parent
                name: root.mode.stateSymbol
                size: 30
                color: Qt.alpha("black", 0.75)
            }
            TapHandler {
                onTapped: {
                    if (root.session)
                        root.session.tapOrb()
                }
            }
        }

        Text {
            objectName: "voiceStatus"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: root.mode.status
            font: Font.sans(13, Font.Medium)
            color: Qt.alpha("white", 0.6)
        }

        Text {
            objectName: "voiceTranscript"
            width: parent.width
            height: Math.max(80, implicitHeight)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignTop
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            text: root.mode.transcript
            maximumLineCount: root.large ? 12 : 5
            font: root.mode.transcriptKind === 3 ? Font.serif(root.large ? 19 : 16, Font.SerifMedium) : Font.sans(14)
            color: root.mode.transcriptKind === 1 ? "orange" : "white"
        }

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 14

            Rectangle {
                objectName: "voiceOpenChat"
                width: openChatRow.implicitWidth + 28
                height: 44
                radius: 22
                color: Qt.alpha("white", 0.08)
                border.width: 1
                border.color: Qt.alpha(Theme.gold, 0.35)
                Row {
                    id: openChatRow
                    anchors.centerIn: parent
                    spacing: 8
                    Symbol { anchors.verticalCenter: parent.verticalCenter; name: "text.bubble"; size: 14; color: Theme.goldSoft }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.tr("Open chat")
                        font: Font.sans(13, Font.Semibold)
                        color: "white"
                    }
                }
                TapHandler { onTapped: root.mode.continueInChat() }
            }
            Rectangle {
                objectName: "voiceEnd"
                width: 44
                height: 44
                radius: 22
                color: Qt.alpha("red", 0.8)
                Symbol { anchors.centerIn: parent; name: "phone.down.fill"; size: 14; color: "white" }
                TapHandler { onTapped: root.mode.close() }
            }
        }
    }
}
