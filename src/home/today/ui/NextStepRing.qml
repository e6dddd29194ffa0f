import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The small steps done today as a ring that fills at three, under it "TODAY", the days kept this week and the
// focus goal's progress.
Column {
    id: ring

    required property NextStepCardModel viewModel

    spacing: 4

    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 500
    ToolTip.text: Texts.tr("Small steps done today, and days kept this week")

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40
        height: 40

        Rectangle {
            anchors.fill: parent
            anchors.margins: 2
            radius: width / 2
            color: "transparent"
            border.width: 4
            border.color: Theme.line(0.1, Appearance.dark)
        }
        Shape {
            anchors.fill: parent
            visible: ring.viewModel.ringFraction > 0
            ShapePath {
                strokeColor: Appearance.goldSoft
                strokeWidth: 4
                fillColor: "transparent"
                capStyle: ShapePath.RoundCap
                PathAngleArc {
                    centerX: 20
                    centerY: 20
                    radiusX: 18
                    radiusY: 18
                    startAngle: -90
                    sweepAngle: 360 * ring.viewModel.ringFraction
                    Behavior on sweepAngle { enabled: !MotionState.reduceMotion; NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                }
            }
        }
        Text {
            objectName: "nextStepStepsDone"
            anchors.centerIn: parent
            text: ring.viewModel.stepsDone
            font: Font.serif(17, Font.SerifSemibold)
            color: Calm.label(1, Appearance.dark)
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Calm.eyebrowText(Texts.tr("Today"))
        font: Calm.tracked(Font.mono(8, Font.Semibold), 1.2)
        color: Calm.label(3, Appearance.dark)
    }
    Text {
        objectName: "nextStepWeek"
        anchors.horizontalCenter: parent.horizontalCenter
        text: ring.viewModel.weekLine
        font: Font.sans(10)
        color: Calm.label(3, Appearance.dark)
    }
    Text {
        objectName: "nextStepGoal"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text.length > 0
        width: Math.min(implicitWidth, 90)
        text: ring.viewModel.goalLine
        font: Font.sans(10)
        color: Calm.label(3, Appearance.dark)
        elide: Text.ElideRight
        maximumLineCount: 1
    }
}
