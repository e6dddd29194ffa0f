import VellmoraQuibra.Design
import QtQuick
import QtQuick.Shapes
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The two-minute starter: a ring with the time left, what to keep in mind, "I did it" and "Stop" or "Close".
Item {
    id: root

    required property StarterTimer timer

    implicitHeight: Math.max(dial.height, words.implicitHeight, buttons.implicitHeight)

    Item {
        id: dial
        anchors.verticalCenter: parent.verticalCenter
        width: 56
        height: 56

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2.5
            radius: width / 2
            color: "transparent"
            border.width: 5
            border.color: Theme.line(0.08, Appearance.dark)
        }
        Shape {
            anchors.fill: parent
            visible: root.timer.fraction > 0
            ShapePath {
                strokeColor: Appearance.gold
                strokeWidth: 5
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 28
                    centerY: 28
                    radiusX: 25.5
                    radiusY: 25.5
                    startAngle: -90
                    sweepAngle: 360 * root.timer.fraction
                    Behavior on sweepAngle { enabled: !MotionState.reduceMotion; NumberAnimation { duration: 1000 } }
                }
            }
        }
        Text {
            objectName: "starterTimeLeft"
            anchors.centerIn: parent
            text: root.timer.timeLeft
            font: Font.mono(12, Font.Semibold)
            color: Calm.label(1, Appearance.dark)
        }
    }
    Column {
        id: words
        anchors.verticalCenter: parent.verticalCenter
        x: dial.width + 14
        width: buttons.x - x - 14
        spacing: 4
        Text {
            objectName: "starterHeadline"
            width: parent.width
            text: root.timer.headline
            font: Font.sans(14, Font.Semibold)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: root.timer.line
            font: Font.sans(12)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
        }
    }
    Row {
        id: buttons
        anchors.verticalCenter: parent.verticalCenter
        x: root.width - width
        spacing: 10
        PrimaryButtonStyle {
            objectName: "starterDidIt"
            text: QT_TRID_NOOP("I did it")
            onClicked: root.timer.didIt()
        }
        SecondaryButtonStyle {
            objectName: "starterStop"
            text: root.timer.stopLabel
            onClicked: root.timer.stop()
        }
    }
}
