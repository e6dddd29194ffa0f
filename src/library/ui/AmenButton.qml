import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// The amen button: press and hold while the ring fills. The hold's rule (time, slack, once per hold, inert when
// done) is the AmenHold's; this view feeds it the pointer and draws the ring and label it gives.
Item {
    id: button
    objectName: "amenButton"

    required property AmenHold hold

    // The ring's share, eased towards the hold's target over the time it gives. The hold announces the time and
    // easing before the target, so each move runs with its own state's.
    property real fill: button.hold.ringTarget
    Behavior on fill {
        NumberAnimation {
            duration: button.hold.ringMilliseconds
            easing.type: button.hold.ringSteady ? Easing.Linear : Easing.OutCubic
        }
    }

    readonly property color ink: Qt.rgba(0.16, 0.12, 0.04, 1)

    implicitWidth: row.implicitWidth + 30
    implicitHeight: row.implicitHeight + 16
    opacity: button.hold.done ? 0.75 : 1
    scale: button.hold.holding && !button.hold.done ? 0.97 : 1
    Behavior on scale { NumberAnimation { duration: 120 } }

    ToolTip.visible: area.containsMouse && !area.pressed
    ToolTip.delay: 600
    ToolTip.text: button.hold.help

    GradientShape {
        anchors.fill: parent
        radius: height / 2
        fillColors: [Theme.brassSoft, Theme.brass]
        fillStart: Qt.point(0, 0)
        fillEnd: Qt.point(0, 1)
    }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8

        Shape {
            objectName: "amenRing"
            width: 16
            height: 16
            anchors.verticalCenter: parent.verticalCenter
            ShapePath {
                strokeColor: Qt.alpha("black", 0.2)
                strokeWidth: 2.5
                fillColor: "transparent"
                PathAngleArc { centerX: 8; centerY: 8; radiusX: 6.75; radiusY: 6.75; startAngle: 0; sweepAngle: 360 }
            }
            ShapePath {
                strokeColor: Qt.alpha("black", 0.7)
                strokeWidth: 2.5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 8; centerY: 8; radiusX: 6.75; radiusY: 6.75
                    startAngle: -90
                    sweepAngle: 360 * (button.hold.done ? 1 : button.fill)
                }
            }
        }
        Text {
            objectName: "amenLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: button.hold.label
            font: Font.sans(13, Font.Semibold)
            color: button.ink
        }
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        preventStealing: true
        onPressed: function(mouse) { button.hold.press(Qt.point(mouse.x, mouse.y)) }
        onPositionChanged: function(mouse) { if (pressed) button.hold.move(Qt.point(mouse.x, mouse.y)) }
        onReleased: button.hold.release()
        onCanceled: button.hold.release()
    }
}
