import VellmoraQuibra.Design
import QtQuick

// What a full-screen panel shows behind its content, filling its parent: the dimmed screen and a soft glow, warm
// from the bottom edge for the morning or cool from the top edge for the evening.
Item {
    id: root

    property bool warm: true

    anchors.fill: parent
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.05, 0.06, 0.09, 0.35)
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.55)
    }
    // From 20 to 760 points out of its centre.
    GradientShape {
        objectName: "backdropGlow"
        width: 1520
        height: 1520
        x: root.width / 2 - width / 2
        y: root.height * PanelLook.backdropGlowY(root.warm) - height / 2
        radius: -1
        radial: true
        fillColors: [PanelLook.backdropGlow(root.warm, Theme.violet), PanelLook.backdropGlow(root.warm, Theme.violet), "transparent"]
        fillStops: [0, 20 / 760, 1]
    }
}
