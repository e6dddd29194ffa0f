import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The floating voice button: a gold orb that opens voice mode, with a pulsing ring while a conversation runs
// and a close badge while the pointer is over it.
Item {
    id: root

    required property var button
    property string companionName

    width: 60
    height: 60

    HoverHandler { id: hover }

    // Dragging anywhere moves the window; the window manager does the move, so it never fights the pointer.
    DragHandler {
        target: null
        onActiveChanged: {
            if (active)
                root.Window.window.startSystemMove()
        }
    }

    Rectangle {
        objectName: "voiceButtonRing"
        anchors.centerIn: parent
        visible: root.button.live
        width: 52
        height: 52
        radius: 26
        color: "transparent"
        border.width: 2
        border.color: Qt.alpha(Theme.goldSoft, 0.8)
        SequentialAnimation on scale {
            running: root.button.live && !MotionState.reduceMotion
            loops: Animation.Infinite
            NumberAnimation { from: 0.94; to: 1.08; duration: 1000; easing.type: Easing.InOutQuad }
            NumberAnimation { from: 1.08; to: 0.94; duration: 1000; easing.type: Easing.InOutQuad }
        }
    }

    Rectangle {
        id: orb
        anchors.centerIn: parent
        width: 44
        height: 44
        radius: 22
        scale: hover.hovered ? 1.08 : 1
        Behavior on scale { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldSoft }
            GradientStop { position: 0.7; color: Theme.gold }
            GradientStop { position: 1; color: Qt.alpha(Theme.gold, 0.7) }
        }
        border.width: 0.8
        border.color: Qt.alpha("white", 0.4)
        Symbol {
            anchors.centerIn: parent
            name: root.button.symbol
            size: 18
            color: Qt.alpha("black", 0.75)
        }
        TapHandler {
            acceptedButtons: Qt.LeftButton
            onTapped: root.button.activate()
        }
    }

    Rectangle {
        objectName: "voiceButtonBadge"
        visible: hover.hovered
        anchors.top: parent.top
        anchors.right: parent.right
        width: 18
        height: 18
        radius: 9
        color: Qt.alpha("black", 0.8)
        border.width: 0.6
        border.color: Qt.alpha("white", 0.35)
        Symbol { anchors.centerIn: parent; name: "xmark"; size: 8; color: "white" }
        TapHandler { onTapped: root.button.dismiss() }
    }
}
