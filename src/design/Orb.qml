import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The persona's orb: the chosen figure's round portrait with a soft gold halo behind it.
Item {
    id: root

    property real size: 64
    property real glow: 0

    implicitWidth: size
    implicitHeight: size

    GradientShape {
        objectName: "orbHalo"
        anchors.centerIn: parent
        width: Calm.orbHaloDiameter(root.size, root.glow)
        height: width
        radius: -1
        radial: true
        fillColors: [Qt.alpha(Appearance.gold, 0.3), Qt.alpha(Appearance.gold, 0.3), Qt.alpha(Appearance.gold, 0)]
        fillStops: [0, Calm.orbHaloFadeStart(root.size, root.glow), 1]
        enabled: false
    }
    VellmoraFace {
        objectName: "orbFace"
        anchors.centerIn: parent
        size: root.size
    }
}
