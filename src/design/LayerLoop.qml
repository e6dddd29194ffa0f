import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// Loops its content through keyframes of scale, vertical offset, rotation, opacity and shadow
// radius under the motion policy; sized to its content. Drawn still (or at rest) it shows the
// first pose. timing: {poses: [{scale, opacity, offsetY, turn, shadowRadius}, ...],
// times: [...], duration (s), curve: "linear" | "easeInOut", delay (s)}.
Item {
    id: root

    property alias timing: driver.timing
    property alias loopEnabled: driver.loopEnabled
    property alias drawsMotionStill: driver.drawsMotionStill
    property color shadowColor: "transparent"
    property real shadowOpacity: 0
    readonly property alias driver: driver
    default property alias content: holder.data

    implicitWidth: holder.childrenRect.width
    implicitHeight: holder.childrenRect.height

    LayerLoopView {
        id: driver
        hasShadow: root.shadowOpacity > 0
    }
    SoftShadow {
        visible: driver.hasShadow && driver.poseShadowRadius > 0
        parent: holder
        color: Qt.alpha(root.shadowColor, root.shadowOpacity)
        radius: driver.poseShadowRadius
        shapeRadius: -1
        z: -1
    }
    Item {
        id: holder
        objectName: "loopContent"
        width: root.width
        height: root.height
        opacity: driver.poseOpacity
        layer.enabled: driver.running
        transform: [
            Scale {
                origin.x: holder.width / 2
                origin.y: holder.height / 2
                xScale: driver.poseScale
                yScale: driver.poseScale
            },
            Rotation {
                origin.x: holder.width / 2
                origin.y: holder.height / 2
                angle: driver.poseTurn * 360
            },
            Translate { y: driver.poseOffsetY }
        ]
    }
}
