import VellmoraQuibra.Design
import QtQuick
import QtQuick.Shapes

// A goal's progress as a ring 66 points across, with the percent in its centre; a small dot stays at 0.
Item {
    id: ring

    property real progress: 0
    property string percent

    implicitWidth: 66
    implicitHeight: 66

    Rectangle {
        anchors.fill: parent
        anchors.margins: 3.5
        radius: width / 2
        color: "transparent"
        border.width: 7
        border.color: Theme.line(0.08, Appearance.dark)
    }
    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Appearance.goldSoft
            strokeWidth: 7
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            PathAngleArc {
                centerX: 33
                centerY: 33
                radiusX: 29.5
                radiusY: 29.5
                startAngle: -90
                sweepAngle: 360 * Math.max(ring.progress, 0.001)
            }
        }
    }
    Text {
        objectName: "goalRingPercent"
        anchors.centerIn: parent
        text: ring.percent
        font: Font.mono(13, Font.Semibold)
        color: Calm.label(1, Appearance.dark)
    }
}
