import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The maker's mark at a height (the width follows 920 : 280): the gold ribbon and, unless reduce
// motion is on, a light travelling along its outline.
Item {
    id: root

    property bool drawsMotionStill: false

    implicitHeight: 28
    width: outline.widthFor(height)
    Accessible.name: Texts.tr("Torvanel")
    Accessible.role: Accessible.Graphic

    MarkFill {
        objectName: "markFill"
        anchors.fill: parent
    }
    MarkShape { id: outline }
    Loader {
        objectName: "markLight"
        anchors.fill: parent
        active: !MotionState.reduceMotion
        sourceComponent: OutlineLight {
            shape: outline
            lineWidth: outline.lightWidthFor(root.height)
            lap: 0.94
            dash: 0.06
            duration: 6
            drawsMotionStill: root.drawsMotionStill
        }
    }
}
