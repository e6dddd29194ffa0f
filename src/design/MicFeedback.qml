import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The listening feedback around a round microphone button (its child): while listening, two gold
// rings grow from the button's size to 1.75 times it while fading, half a cycle apart, over a
// soft glow; each change of listening bounces the button. Under reduce motion the rings stand
// still and nothing bounces.
Item {
    id: root

    property bool listening: false
    property real size: 44
    readonly property bool reduceMotion: MotionState.reduceMotion
    property bool pulse: false
    default property alias button: holder.data

    implicitWidth: size
    implicitHeight: size
    Component.onCompleted: pulse = listening
    onListeningChanged: {
        pulse = listening
        bounce.steps = FieldLook.bounce(listening, reduceMotion)
        bounce.restart()
    }

    Item {
        id: halo
        objectName: "micHalo"
        anchors.centerIn: parent
        width: root.size
        height: root.size
        enabled: false
        opacity: root.listening ? 1 : 0
        visible: opacity > 0
        Behavior on opacity { NumberAnimation { duration: 250; easing.type: Easing.OutQuad } }

        Repeater {
            model: 2
            GradientShape {
                id: ring
                required property int index
                objectName: "micRing" + index
                anchors.fill: parent
                radius: -1
                strokeColors: [Qt.alpha(Appearance.goldSoft, 0.55)]
                strokeWidth: 1.5
                scale: FieldLook.ringScale(root.reduceMotion, false)
                opacity: FieldLook.ringOpacity(root.reduceMotion, false)

                SequentialAnimation {
                    running: FieldLook.ringsPulse(root.reduceMotion, root.pulse)
                    onStopped: {
                        ring.scale = Qt.binding(() => FieldLook.ringScale(root.reduceMotion, false))
                        ring.opacity = Qt.binding(() => FieldLook.ringOpacity(root.reduceMotion, false))
                    }
                    PauseAnimation { duration: ring.index * 800 }
                    ParallelAnimation {
                        loops: Animation.Infinite
                        NumberAnimation {
                            target: ring; property: "scale"; duration: 1600; easing.type: Easing.OutQuad
                            from: FieldLook.ringScale(false, false); to: FieldLook.ringScale(false, true)
                        }
                        NumberAnimation {
                            target: ring; property: "opacity"; duration: 1600; easing.type: Easing.OutQuad
                            from: FieldLook.ringOpacity(false, false); to: FieldLook.ringOpacity(false, true)
                        }
                    }
                }
            }
        }
        GradientShape {
            anchors.fill: parent
            scale: 1.3
            radius: -1
            radial: true
            fillColors: [Qt.alpha(Appearance.gold, 0.22), Qt.alpha(Appearance.gold, 0.22), Qt.alpha(Appearance.gold, 0)]
            fillStops: [0, 0.55, 1]
        }
    }
    Item {
        id: holder
        objectName: "micButton"
        anchors.centerIn: parent
        width: root.size
        height: root.size
    }

    SequentialAnimation {
        id: bounce
        property var steps: []
        NumberAnimation {
            target: holder; property: "scale"; easing.type: Easing.OutQuad
            to: bounce.steps.length > 0 ? bounce.steps[0].to : 1
            duration: bounce.steps.length > 0 ? bounce.steps[0].duration : 0
        }
        NumberAnimation {
            target: holder; property: "scale"; easing.type: Easing.InOutQuad
            to: bounce.steps.length > 1 ? bounce.steps[1].to : 1
            duration: bounce.steps.length > 1 ? bounce.steps[1].duration : 0
        }
        NumberAnimation {
            target: holder; property: "scale"; easing.type: Easing.InOutQuad
            to: bounce.steps.length > 2 ? bounce.steps[2].to : 1
            duration: bounce.steps.length > 2 ? bounce.steps[2].duration : 0
        }
        NumberAnimation {
            target: holder; property: "scale"; easing.type: Easing.OutBack
            to: bounce.steps.length > 3 ? bounce.steps[3].to : 1
            duration: bounce.steps.length > 3 ? bounce.steps[3].duration : 0
        }
    }
}
