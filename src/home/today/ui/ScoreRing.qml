import VellmoraQuibra.Design
import QtQuick
import QtQuick.Shapes

// A score from 0 to 100 as a gold arc from twelve o'clock, clockwise, over a faint track, with the number in the
// centre. Only the arc's length follows the score; a change runs the arc and the number to it.
Item {
    id: ring

    property int score: 0
    property real shown: score

    Behavior on shown {
        enabled: !MotionState.reduceMotion
        NumberAnimation { duration: 600; easing.type: Easing.OutCubic }
    }

    implicitWidth: 86
    implicitHeight: 86

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.line(0.08, Appearance.dark)
            strokeWidth: 9
            fillColor: "transparent"
            capStyle: ShapePath.FlatCap
            PathAngleArc {
                centerX: 43
                centerY: 43
                radiusX: 38.5
                radiusY: 38.5
                startAngle: 0
                sweepAngle: 360
            }
        }
    }
    Shape {
        objectName: "scoreArc"
        anchors.fill: parent
        visible: ring.shown > 0
        ShapePath {
            strokeColor: Appearance.gold
            strokeWidth: 9
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 43
                centerY: 43
                radiusX: 38.5
                radiusY: 38.5
                startAngle: -90
                sweepAngle: 3.6 * Math.min(ring.shown, 100)
            }
        }
    }
    Text {
        objectName: "scoreNumber"
        anchors.centerIn: parent
        text: Math.round(ring.shown)
        font: Font.serif(26, Font.SerifSemibold)
        color: Calm.label(1, Appearance.dark)
    }
}
