import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import QtQuick.Controls
import VellmoraQuibra.Call

// The call window's content: the full form (name, status, the companion's figure in rings that swell with the voice,
// the presence word, the captions, the controls) or, while tucked, a small bar with the orb, the name, the
// status and an end button. Dragging anywhere moves the window.
Item {
    id: root

    required property var call
    required property var face
    property var window: null // the call window, for dragging; none when drawn alone

    readonly property real x4: root.face.swell

    DragHandler {
        target: null
        dragThreshold: 3
        onActiveChanged: {
            if (root.window)
                active ? root.window.beginDrag() : root.window.endDrag()
        }
        onTranslationChanged: {
            if (root.window && active)
                root.window.dragBy(translation)
        }
    }

    // The bar.
    Rectangle {
        objectName: "callBar"
        visible: root.call.tucked
        width: 260
        height: 64
        radius: 32
        color: Qt.alpha(Theme.cardDeep, 0.97)
        border.width: 1
        border.color: Qt.alpha(Theme.gold, 0.4)

        Row {
            anchors.fill: parent
            anchors.leftMargin: 13
            anchors.rightMargin: 13
            spacing: 12

            Orb {
                objectName: "callBarOrb"
                anchors.verticalCenter: parent.verticalCenter
                size: 38
                glow: 8 + 22 * root.x4
                scale: 1 + 0.08 * root.x4
                Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                HoverHandler { id: orbHover }
                ToolTip.visible: orbHover.hovered
                ToolTip.delay: 700
                ToolTip.text: Texts.tr("Open the call")
                TapHandler { onTapped: root.call.setTucked(false) }
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 38 - 34 - 2 * 12
                spacing: 1
                Text {
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.face.name
                    font: Font.sans(13, Font.Semibold)
                    color: "white"
                }
                Text {
                    objectName: "callBarStatus"
                    width: parent.width
                    elide: Text.ElideRight
                    text: root.face.status
                    font: Font.mono(11, Font.Medium)
                    color: Qt.alpha("white", 0.6)
                }
            }
            Rectangle {
                objectName: "callBarEnd"
                anchors.verticalCenter: parent.verticalCenter
                width: 34
                height: 34
                radius: 17
                color: Qt.alpha("red", 0.85)
                Symbol { anchors.centerIn: parent; name: "phone.down.fill"; size: 13; color: "white" }
                HoverHandler { id: endHover }
                ToolTip.visible: endHover.hovered
                ToolTip.delay: 700
                ToolTip.text: Texts.tr("End the call")
                TapHandler {
                    onTapped: {
                        root.call.end()
                        root.call.setTucked(false)
                    }
                }
            }
        }
    }

    // The full form.
    Rectangle {
        objectName: "callFull"
        visible: !root.call.tucked
        anchors.fill: parent
        radius: 28
        color: Qt.alpha(Theme.cardDeep, 0.92)
        border.width: 1
        border.color: Qt.alpha(Theme.goldSoft, 0.35)

        Rectangle {
            anchors.fill: parent
            radius: 28
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.gold, 0.14) }
                GradientStop { position: 0.5; color: "transparent" }
            }
        }

        Column {
            id: full
            anchors.fill: parent
            anchors.margins: 22
            spacing: 16

            Row {
                id: header
                width: parent.width
                height: 30
                spacing: 8
                Text {
                    objectName: "callName"
                    anchors.verticalCenter: parent.verticalCenter
                    width: header.width - status.width - (tuck.visible ? tuck.width + 8 : 0) - 8
                    elide: Text.ElideRight
                    text: root.face.name
                    font: Font.serif(20, Font.SerifSemibold)
                    color: "white"
                }
                Text {
                    id: status
                    objectName: "callStatus"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.face.status
                    font: Font.mono(12, Font.Semibold)
                    color: Qt.alpha("white", 0.6)
                }
                Item {
                    id: tuck
                    objectName: "callTuck"
                    visible: root.call.active
                    anchors.verticalCenter: parent.verticalCenter
                    width: 24
                    height: 24
                    Symbol {
                        anchors.centerIn: parent
                        name: "arrow.down.right.and.arrow.up.left"
                        size: 12
                        color: Qt.alpha("white", 0.6)
                    }
                    HoverHandler { id: tuckHover }
                    ToolTip.visible: tuckHover.hovered
                    ToolTip.delay: 700
                    ToolTip.text: Texts.tr("Tuck into a small orb you can move anywhere")
                    TapHandler { onTapped: root.call.setTucked(true) }
                }
            }

            Item {
                objectName: "callPresence"
                width: parent.width
                height: 214
                Repeater {
                    model: 3
                    delegate: Rectangle {
                        required property int index
                        anchors.centerIn: parent
                        width: 120 + 34 * index
                        height: width
                        radius: width / 2
                        color: "transparent"
                        border.width: 1
                        border.color: Qt.alpha(Theme.goldSoft, 0.32 - 0.08 * index)
                        scale: 1 + root.x4 * (0.04 + 0.03 * index)
                        Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                    }
                }
                Image {
                    objectName: "callFigure"
                    anchors.centerIn: parent
                    width: 150
                    height: 150
                    source: root.face.figure
                    sourceSize: Qt.size(300, 300)
                    fillMode: Image.PreserveAspectFit
                    smooth: true
                    mipmap: true
                    scale: 1 + 0.04 * root.x4
                    Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
                }
            }

            Column {
                width: parent.width
                spacing: 4
                Text {
                    objectName: "callPresenceWord"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.face.presence.toUpperCase()
                    font: Calm.tracked(Font.mono(10, Font.Semibold), 2.2)
                    color: Theme.goldSoft
                }
                Text {
                    objectName: "callQuietLine"
                    visible: root.face.listening
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: Texts.tr("Quiet is fine. Take your time.")
                    font: Font.sans(11)
                    color: Qt.alpha("white", 0.6)
                }
            }

            Flickable {
                id: captions
                objectName: "callCaptions"
                width: parent.width
                height: full.height - y - (hint.visible ? hint.height + full.spacing : 0) - controls.height
                        - full.spacing
                clip: true
                contentHeight: captionColumn.height
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar { policy: ScrollBar.AsNeeded }
                onContentHeightChanged: contentY = Math.max(0, contentHeight - height)

                Column {
                    id: captionColumn
                    width: captions.width - 4
                    spacing: 10
                    Repeater {
                        model: root.call.captions
                        delegate: Column {
                            required property var modelData
                            width: captionColumn.width
                            spacing: 2
                            Text {
                                text: root.face.speaker(modelData.side).toUpperCase()
                                font: Calm.tracked(Font.mono(9, Font.Semibold), 1)
                                color: modelData.side === CallCaption.User ? Qt.alpha("white", 0.6) : Theme.gold
                            }
                            TextEdit {
                                width: parent.width
                                readOnly: true
                                selectByMouse: true
                                wrapMode: TextEdit.Wrap
                                text: modelData.text
                                font: Font.sans(13)
                                color: modelData.side === CallCaption.User ? Qt.alpha("white", 0.6) : "white"
                            }
                        }
                    }
                    Text {
                        objectName: "callFailure"
                        visible: root.face.failure.length > 0
                        width: parent.width
                        wrapMode: Text.Wrap
                        text: root.face.failure
                        font: Font.sans(12)
                        color: "orange"
                    }
                }
            }

            Text {
                id: hint
                objectName: "callHelloHint"
                visible: root.face.helloHint.length > 0
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                text: root.face.helloHint
                font: Font.sans(11)
                color: Qt.alpha("white", 0.45)
            }

            Row {
                id: controls
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12
                SecondaryButtonStyle {
                    objectName: "callMute"
                    visible: root.call.active
                    icon.name: root.call.muted ? "mic.slash.fill" : "mic.fill"
                    text: root.call.muted ? Texts.tr("Unmute") : Texts.tr("Mute")
                    onClicked: root.call.muted = !root.call.muted
                }
                PrimaryButtonStyle {
                    objectName: "callEnd"
                    visible: root.call.active
                    icon.name: "phone.down.fill"
                    text: Texts.tr("End")
                    onClicked: root.call.end()
                }
                SecondaryButtonStyle {
                    objectName: "callSignIn"
                    visible: root.face.canSignIn
                    text: Texts.tr("Sign in")
                    onClicked: root.call.close(true)
                }
                SecondaryButtonStyle {
                    objectName: "callClose"
                    visible: !root.call.active
                    text: Texts.tr("Close")
                    onClicked: root.call.close(false)
                }
            }
        }
    }
}
