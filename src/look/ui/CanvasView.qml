import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Look

// The draw-and-ask canvas over a whole screen: the screen dimmed, the hint pill at the top and what the user drew.
// Positions are the screen's own points; the panel hands the mouse and the keys to the drawing.
Item {
    id: root

    required property CanvasModel view

    Rectangle {
        objectName: "dimming"
        anchors.fill: parent
        color: root.view.dimColor
    }

    Rectangle {
        id: pill
        objectName: "hintPill"
        readonly property rect frame: root.view.hintPill(Qt.size(hint.implicitWidth, hint.implicitHeight), root.width)
        x: frame.x
        y: frame.y
        width: frame.width
        height: frame.height
        radius: height / 2
        color: root.view.pillColor
        Text {
            id: hint
            objectName: "hintText"
            x: 16
            y: 7
            text: root.view.hint
            font: Font.sans(14, Font.Medium)
            color: "white"
        }
    }

    StrokePainter {
        objectName: "strokes"
        anchors.fill: parent
        strokes: root.view.strokes
        gold: root.view.gold
    }
}
