import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// A breathing run on screen: the circle that grows on the in-breath, holds and shrinks on the out-breath, the
// phase and its count, the time left, and an early end. The run keeps the time; this view only eases towards it.
Column {
    id: session
    objectName: "breathSession"

    required property BreathRun run

    spacing: 24

    Item {
        width: parent.width
        height: 390

        GradientShape {
            objectName: "breathGlow"
            anchors.centerIn: parent
            width: 380
            height: 380
            radius: 190
            radial: true
            fillColors: [Qt.alpha(Theme.gold, 0.45), "transparent"]
            fillStops: [60 / 190, 1]
            fillStart: Qt.point(0.5, 0.5)
            fillEnd: Qt.point(1, 0.5)
            // The glow's strength fades the drawn disc rather than repainting it.
            opacity: session.run.glowTarget
            Behavior on opacity {
                NumberAnimation {
                    duration: session.run.phaseMilliseconds
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                }
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 300
            height: 300
            radius: 150
            color: "transparent"
            border.width: 1
            border.color: Qt.alpha(Theme.gold, 0.25)
        }
        GradientShape {
            objectName: "breathBall"
            anchors.centerIn: parent
            width: 280
            height: 280
            radius: 140
            radial: true
            fillColors: [Theme.brassSoft, Theme.brass, Qt.alpha(Theme.brass, 0.5)]
            fillStart: Qt.point(0.4, 0.35)
            fillEnd: Qt.point(0.4 + 150 / 280, 0.35)
            scale: session.run.ballTarget
            Behavior on scale {
                NumberAnimation {
                    duration: session.run.phaseMilliseconds
                    easing.type: Easing.Bezier
                    easing.bezierCurve: [0.4, 0, 0.2, 1, 1, 1]
                }
            }
        }
        Column {
            anchors.centerIn: parent
            spacing: 4
            Text {
                objectName: "breathPhase"
                anchors.horizontalCenter: parent.horizontalCenter
                text: session.run.phaseLabel
                font: Font.serif(26, Font.SerifSemibold)
                color: Qt.alpha("black", 0.75)
            }
            Text {
                objectName: "breathCount"
                anchors.horizontalCenter: parent.horizontalCenter
                text: session.run.count
                font: Font.mono(15, Font.Semibold)
                color: Qt.alpha("black", 0.55)
            }
        }
    }

    Text {
        objectName: "breathLeft"
        anchors.horizontalCenter: parent.horizontalCenter
        text: session.run.remainingLine
        font: Font.mono(12, Font.Medium)
        color: Calm.label(2, Appearance.dark)
    }

    SecondaryButtonStyle {
        objectName: "endEarly"
        anchors.horizontalCenter: parent.horizontalCenter
        text: QT_TRID_NOOP("End early")
        onClicked: session.run.endEarly()
    }
}
