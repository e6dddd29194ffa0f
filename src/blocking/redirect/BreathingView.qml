import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Redirect

// Six slow breaths: the counter, a gold circle that grows on the in-breath and shrinks on the long exhale, and
// the phase's name. The flow times the phases; the circle eases to each phase's size over its length.
Column {
    id: root

    required property RedirectFlow flow

    spacing: 26

    Text {
        objectName: "breathCounter"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.flow.breathCounter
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
            scale: root.flow.breathScale
            Behavior on scale {
                NumberAnimation { duration: root.flow.breathPhaseMs; easing.type: Easing.InOutQuad }
            }
        }
    }
    Text {
        objectName: "breathLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Texts.tr(root.flow.breathLabel)
        font: Font.sans(26, Font.Medium)
        color: "white"
    }
}
