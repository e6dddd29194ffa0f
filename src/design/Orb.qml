import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The persona's portrait with a soft gold halo behind it. The portrait is the child the caller
// places inside (the persona's face, drawn by its own view), centred at the given size.
Item {
    id: root

    property real size: 64
    property real glow: 0
    default property alias face: holder.data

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
    Item {
        id: holder
        anchors.centerIn: parent
        width: root.size
        height: root.size
    }
}
