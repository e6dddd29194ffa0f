import QtQuick
import QtQuick.Shapes

// The inner border of a rounded rectangle, 1 point wide, dashed 6 points on and 4 off, with butt caps and mitred
// joins: the customising line around a widget's frame and a hideable part.
Shape {
    id: root

    property real radius: 20
    property color color: "transparent"
    readonly property real corner: Math.max(0, Math.min(radius, width / 2, height / 2) - 0.5)

    ShapePath {
        strokeWidth: 1
        strokeColor: root.color
        fillColor: "transparent"
        strokeStyle: ShapePath.DashLine
        dashPattern: [6, 4]
        capStyle: ShapePath.FlatCap
        joinStyle: ShapePath.MiterJoin
        miterLimit: 10
        startX: 0.5 + root.corner
        startY: 0.5

        PathLine { x: root.width - 0.5 - root.corner; y: 0.5 }
        PathArc { x: root.width - 0.5; y: 0.5 + root.corner; radiusX: root.corner; radiusY: root.corner }
        PathLine { x: root.width - 0.5; y: root.height - 0.5 - root.corner }
        PathArc { x: root.width - 0.5 - root.corner; y: root.height - 0.5; radiusX: root.corner; radiusY: root.corner }
        PathLine { x: 0.5 + root.corner; y: root.height - 0.5 }
        PathArc { x: 0.5; y: root.height - 0.5 - root.corner; radiusX: root.corner; radiusY: root.corner }
        PathLine { x: 0.5; y: 0.5 + root.corner }
        PathArc { x: 0.5 + root.corner; y: 0.5; radiusX: root.corner; radiusY: root.corner }
    }
}
