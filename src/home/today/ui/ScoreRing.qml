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
    // The arc as a band with round ends, filled with a gradient around the centre (gold, soft gold, gold) from
    // twelve o'clock, so the software renderer draws it too.
    Shape {
        id: arc
        objectName: "scoreArc"
        anchors.fill: parent
        visible: ring.shown > 0
        readonly property real sweep: 3.6 * Math.min(ring.shown, 100)
        readonly property real end: (-90 + sweep) * Math.PI / 180

        ShapePath {
            strokeColor: "transparent"
            strokeWidth: -1
            fillGradient: ConicalGradient {
                centerX: 43
                centerY: 43
                angle: 90
                GradientStop { position: 0; color: Appearance.gold }
                GradientStop { position: 0.5; color: Appearance.goldSoft }
                GradientStop { position: 1; color: Appearance.gold }
            }
            PathAngleArc {
                centerX: 43
                centerY: 43
                radiusX: 43
                radiusY: 43
                startAngle: -90
                sweepAngle: arc.sweep
            }
            PathArc {
                x: 43 + 34 * Math.cos(arc.end)
                y: 43 + 34 * Math.sin(arc.end)
                radiusX: 4.5
                radiusY: 4.5
            }
            PathAngleArc {
                moveToStart: false
                centerX: 43
                centerY: 43
                radiusX: 34
                radiusY: 34
                startAngle: -90 + arc.sweep
                sweepAngle: -arc.sweep
            }
            PathArc {
                x: 43
                y: 0
                radiusX: 4.5
                radiusY: 4.5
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
