import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Redirect

// Slow breaths: the counter, a gold circle that grows on the in-breath and shrinks on the long exhale, and the
// phase's name (translated here). Whoever runs the breaths on the clock hands in the counter, the phase's name, the
// circle's scale and the phase's length; the circle eases to each scale over that length, or goes there at once
// under reduced motion. It knows nothing of the redirect, so other places can breathe with it too.
Column {
    id: root

    property string counter
    property string label
    property real breathScale: 0.55
    property int phaseMs: 4000

    spacing: 26

    Text {
        objectName: "breathCounter"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.counter
        font: Calm.tracked(Font.sans(12, Font.Semibold), 1.4)
        color: RedirectLook.gold
    }
    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 260
        height: 260
        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.alpha(RedirectLook.gold, 0.18)
        }
        GradientShape {
            objectName: "breathCircle"
            anchors.fill: parent
            radius: -1
            radial: true
            fillColors: [RedirectLook.gold, Qt.alpha(RedirectLook.gold, 0.4)]
            scale: root.breathScale
            Behavior on scale {
                enabled: !MotionState.reduceMotion
                NumberAnimation { duration: root.phaseMs; easing.type: Easing.InOutQuad }
            }
        }
    }
    Text {
        objectName: "breathLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Texts.tr(root.label)
        font: Font.sans(26, Font.Medium)
        color: "white"
    }
}
