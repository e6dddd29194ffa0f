import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The line shown while a reply is awaited: the orb, three dots pulsing out of step, and who is answering.
Row {
    id: root
    objectName: "thinkingRow"

    property string text

    spacing: 10

    Orb { size: 22; glow: 4; anchors.verticalCenter: parent.verticalCenter }
    Row {
        anchors.verticalCenter: parent.verticalCenter
        spacing: 5
        Repeater {
            model: 3
            Rectangle {
                id: dot
                required property int index
                width: 6
                height: 6
                radius: 3
                color: Theme.brassSoft
                opacity: 0.3
                scale: 0.8
                SequentialAnimation {
                    running: root.visible
                    loops: Animation.Infinite
                    PauseAnimation { duration: 180 * dot.index }
                    ParallelAnimation {
                        NumberAnimation { target: dot; property: "opacity"; to: 1; duration: 550; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: dot; property: "scale"; to: 1; duration: 550; easing.type: Easing.InOutQuad }
                    }
                    ParallelAnimation {
                        NumberAnimation { target: dot; property: "opacity"; to: 0.3; duration: 550; easing.type: Easing.InOutQuad }
                        NumberAnimation { target: dot; property: "scale"; to: 0.8; duration: 550; easing.type: Easing.InOutQuad }
                    }
                    PauseAnimation { duration: 360 - 180 * dot.index }
                }
            }
        }
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
    }
}
