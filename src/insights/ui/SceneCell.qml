import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes

// One backdrop scene of the rank sheet: a preview of its colours, its name and its status ("On", or the level
// that unlocks it), faded and locked until then. A click on an unlocked scene chooses it.
Rectangle {
    id: root
    objectName: "sceneCell"

    // A glow of the preview: the colour at half strength fading to nothing at reach.
    component Glow: Shape {
        id: glowShape
        property color glow
        property real centreX
        property real centreY
        property real reach
        anchors.fill: parent
        ShapePath {
            strokeColor: "transparent"
            fillGradient: RadialGradient {
                centerX: glowShape.centreX
                centerY: glowShape.centreY
                centerRadius: glowShape.reach
                focalX: glowShape.centreX
                focalY: glowShape.centreY
                focalRadius: 2
                GradientStop { position: 0; color: Qt.alpha(glowShape.glow, 0.5) }
                GradientStop { position: 1; color: Qt.alpha(glowShape.glow, 0) }
            }
            // The preview's rounded outline, so no glow shows past its corners.
            startX: 10
            startY: 0
            PathLine { x: glowShape.width - 10; y: 0 }
            PathArc { x: glowShape.width; y: 10; radiusX: 10; radiusY: 10 }
            PathLine { x: glowShape.width; y: glowShape.height - 10 }
            PathArc { x: glowShape.width - 10; y: glowShape.height; radiusX: 10; radiusY: 10 }
            PathLine { x: 10; y: glowShape.height }
            PathArc { x: 0; y: glowShape.height - 10; radiusX: 10; radiusY: 10 }
            PathLine { x: 0; y: 10 }
            PathArc { x: 10; y: 0; radiusX: 10; radiusY: 10 }
        }
    }

    // {raw, name, status, help, unlocked, selected, top, glowA, glowB}
    required property var scene
    signal chosen

    implicitHeight: cellColumn.implicitHeight + 16
    radius: 14
    color: Theme.line(0.04, Appearance.dark)
    border.width: scene.selected ? 1.5 : 1
    border.color: scene.selected ? Qt.alpha(Appearance.goldSoft, 0.7) : Theme.line(0.08, Appearance.dark)
    opacity: scene.unlocked ? 1 : 0.6

    Column {
        id: cellColumn
        x: 8
        y: 8
        width: root.width - 16
        spacing: 6

        Rectangle {
            objectName: "scenePreview"
            width: parent.width
            height: 70
            radius: 10
            clip: true
            gradient: Gradient {
                GradientStop { position: 0; color: root.scene.top }
                GradientStop { position: 1; color: Theme.ink }
            }
            Glow {
                glow: root.scene.glowA
                centreX: 0.85 * width
                centreY: 0.1 * height
                reach: 80
            }
            Glow {
                glow: root.scene.glowB
                centreX: 0.1 * width
                centreY: 0.95 * height
                reach: 90
            }
            Symbol {
                anchors.centerIn: parent
                visible: !root.scene.unlocked
                name: "lock.fill"
                size: 14
                color: Qt.rgba(1, 1, 1, 0.7)
            }
        }
        Item {
            width: parent.width
            implicitHeight: Math.max(nameText.implicitHeight, statusText.implicitHeight)
            Text {
                id: nameText
                objectName: "sceneName"
                anchors.left: parent.left
                anchors.right: statusText.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: root.scene.name
                font: Font.sans(13, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            Text {
                id: statusText
                objectName: "sceneStatus"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: root.scene.status
                font: Font.mono(10)
                color: root.scene.selected ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
            }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: root.scene.unlocked ? Qt.PointingHandCursor : Qt.ArrowCursor
    }
    TapHandler {
        onTapped: root.chosen()
    }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: root.scene.help
}
