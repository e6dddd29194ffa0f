// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Day

// The last seven days' scores as thin bars, today on the right.
Item {
    id: root

    required property DayScoreModel scoreModel

    implicitWidth: bars.implicitWidth
    implicitHeight: 54

    Row {
        id: bars

        anchors.bottom: parent.bottom
        spacing: 4

        Repeater {
            model: root.scoreModel.bars

            Column {
                id: column

                required property var modelData
                required property int index

                objectName: "bar_" + index
                anchors.bottom: parent ? parent.bottom : undefined
                spacing: 3

                Rectangle {
                    objectName: "capsule"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 8
                    height: column.modelData.height
                    radius: 4
                    color: column.modelData.today ? "transparent" : Qt.alpha(Appearance.gold, 0.35)
                    gradient: column.modelData.today ? todayGradient : null

                    Gradient {
                        id: todayGradient

                        GradientStop { position: 0; color: Appearance.goldSoft }
                        GradientStop { position: 1; color: Theme.brass }
                    }
                }

                Text {
                    objectName: "letter"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: column.modelData.letter
                    color: Theme.line(0.4, Appearance.dark)
                    font: Font.mono(8, Font.Medium)
                }

                HoverHandler {
                    id: hover
                }

                ToolTip.visible: hover.hovered
                ToolTip.text: column.modelData.help
            }
        }
    }
}
