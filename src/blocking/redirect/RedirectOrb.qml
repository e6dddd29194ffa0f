import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Redirect

// The gold orb with a sparkle at its heart, glowing softly.
Item {
    id: root

    property real size: 72

    implicitWidth: size
    implicitHeight: size

    SoftShadow {
        color: Qt.alpha(RedirectLook.gold, 0.7)
        radius: 16
        shapeRadius: -1
    }
    GradientShape {
        objectName: "orbFill"
        anchors.fill: parent
        radius: -1
        radial: true
        fillColors: [RedirectLook.gold, Qt.alpha(RedirectLook.gold, 0.5)]
    }
    Symbol {
        anchors.centerIn: parent
        name: "sparkle"
        size: root.size * 0.45
        color: "white"
    }
}
