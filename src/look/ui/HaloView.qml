import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Look

// The halo on the pointer: a ring that follows the voice, a spinning arc while thinking, or a small dot beside
// the pointer for the companion. 96 points square, centred on the pointer.
Item {
    id: root

    required property CursorHalo halo

    // The voice's level as drawn: it follows the halo's over 0.12 s, easing out.
    property real level: halo.level
    Behavior on level { NumberAnimation { duration: 120; easing.type: Easing.OutQuad } }

    width: 96
    height: 96

    // Appears easing out over 0.18 s, leaves easing in over 0.2 s, each from wherever it is.
    opacity: 0
    scale: 0.6
    Component.onCompleted: if (halo.visible) appear.restart()
    Connections {
        target: root.halo
        function onVisibleChanged() {
            if (root.halo.visible) {
                leave.stop()
                appear.restart()
            } else {
                appear.stop()
                leave.restart()
            }
        }
    }
    ParallelAnimation {
        id: appear
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 180; easing.type: Easing.OutQuad }
        NumberAnimation { target: root; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutQuad }
    }
    ParallelAnimation {
        id: leave
        NumberAnimation { target: root; property: "opacity"; to: 0; duration: 200; easing.type: Easing.InQuad }
        NumberAnimation { target: root; property: "scale"; to: 0.6; duration: 200; easing.type: Easing.InQuad }
    }

    Looping {
        id: pulse
        duration: 900
        curve: Looping.EaseInOut
        autoreverses: true
        enabled: root.halo.visible
    }
    Looping {
        id: spin
        duration: 1100
        curve: Looping.Linear
        autoreverses: false
        enabled: true
    }

    Rectangle {
        objectName: "companionDot"
        opacity: root.halo.mode === CursorHalo.Companion ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        width: 7
        height: 7
        radius: 3.5
        x: 48 + 18 - 3.5
        y: 48 + 18 - 3.5
        color: Qt.alpha(Appearance.goldSoft, 0.45 + 0.3 * pulse.value)
    }
    // A change of mode cross-fades the layers over 0.25 s.
    Item {
        objectName: "haloCentre"
        anchors.fill: parent
        opacity: root.halo.mode !== CursorHalo.Companion ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
        HaloGlow {
            objectName: "haloGlow"
            anchors.centerIn: parent
            width: 92
            height: 92
            scale: 0.85 + 0.25 * pulse.value + 0.25 * root.level
            gold: Appearance.gold
            level: root.level
        }
        Rectangle {
            objectName: "listeningRing"
            opacity: root.halo.mode === CursorHalo.Listening ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
            anchors.centerIn: parent
            width: 44
            height: 44
            radius: 22
            color: "transparent"
            border.color: Qt.alpha(Appearance.goldSoft, 0.9)
            border.width: 2
            scale: (0.9 + 0.22 * pulse.value) * (1 + 0.35 * root.level)
        }
        ThinkingArc {
            objectName: "thinkingArc"
            opacity: root.halo.mode === CursorHalo.Thinking ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.InOutQuad } }
            anchors.centerIn: parent
            width: 44
            height: 44
            rotation: 360 * spin.value
            gold: Appearance.gold
            goldSoft: Appearance.goldSoft
        }
        Rectangle {
            anchors.centerIn: parent
            width: 5
            height: 5
            radius: 2.5
            color: Appearance.goldSoft
        }
    }
}
