import QtQuick
import QtQuick.Shapes

// The day's curve, or its travelled stretch, stroked with round caps from the points the model computes.
Shape {
    id: shape

    property var points: []
    property color color: "transparent"
    property real lineWidth: 1
    // Dashes of 2 on and 6 off.
    property bool dashed: false

    ShapePath {
        strokeColor: shape.color
        strokeWidth: shape.lineWidth
        fillColor: "transparent"
        capStyle: ShapePath.RoundCap
        joinStyle: ShapePath.RoundJoin
        strokeStyle: shape.dashed ? ShapePath.DashLine : ShapePath.SolidLine
        dashPattern: [2 / shape.lineWidth, 6 / shape.lineWidth]
        PathPolyline { path: shape.points }
    }
}
