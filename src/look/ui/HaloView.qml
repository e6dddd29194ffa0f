import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Look

// The halo on the pointer: a ring that follows the voice, a spinning arc while thinking, or a small dot beside
// the pointer for the companion. 96 points square, centred on the pointer.
Item {
    id: root

    required property CursorHalo halo

    width: 96
    height: 96
    opacity: halo.visible ? 1 : 0
    scale: halo.visible ? 1 : 0.6
    Behavior on opacity { NumberAnimation { duration: root.halo.visible ? 180 : 200 } }
    Behavior on scale { NumberAnimation { duration: root.halo.visible ? 180 : 200 } }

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
        visible: root.halo.mode === CursorHalo.Companion
        width: 7
        height: 7
        radius: 3.5
        x: 48 + 18 - 3.5
        y: 48 + 18 - 3.5
        color: Qt.alpha(Theme.goldSoft, 0.45 + 0.3 * pulse.value)
    }
    Item {
        anchors.fill: parent
        visible: root.halo.mode !== CursorHalo.Companion
        HaloGlow {
            objectName: "haloGlow"
            anchors.centerIn: parent
            width: 92
            height: 92
            scale: 0.85 + 0.25 * pulse.value + 0.25 * root.halo.level
            gold: Theme.gold
            level: root.halo.level
        }
        Rectangle {
            objectName: "listeningRing"
            visible: root.halo.mode === CursorHalo.Listening
            anchors.centerIn: parent
            width: 44
            height: 44
            radius: 22
            color: "transparent"
            border.color: Qt.alpha(Theme.goldSoft, 0.9)
            border.width: 2
            scale: (0.9 + 0.22 * pulse.value) * (1 + 0.35 * root.halo.level)
        }
        ThinkingArc {
            objectName: "thinkingArc"
            visible: root.halo.mode === CursorHalo.Thinking
            anchors.centerIn: parent
            width: 44
            height: 44
            rotation: 360 * spin.value
            gold: Theme.gold
            goldSoft: Theme.goldSoft
        }
        Rectangle {
            anchors.centerIn: parent
            width: 5
            height: 5
            radius: 2.5
            color: Theme.goldSoft
        }
    }
}
