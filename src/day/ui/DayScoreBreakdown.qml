// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Day

// Today's eight parts of the day score with their points and what to do next.
ColumnLayout {
    id: root

    required property DayScoreModel scoreModel

    spacing: 10

    // The small-capitals section label.
    Text {
        objectName: "eyebrow"
        text: root.scoreModel.eyebrow
        color: Appearance.gold
        font: Font.mono(10, Font.Semibold)
    }

    Text {
        objectName: "subtitle"
        Layout.fillWidth: true
        text: root.scoreModel.subtitle
        color: Theme.line(0.6, Appearance.dark)
        font: Font.sans(12, Font.Regular)
        wrapMode: Text.WordWrap
    }

    Repeater {
        model: root.scoreModel.parts

        RowLayout {
            id: row

            required property var modelData

            objectName: "part_" + modelData.id
            Layout.fillWidth: true
            spacing: 10

            Symbol {
                objectName: "symbol"
                Layout.alignment: Qt.AlignVCenter
                implicitWidth: 16
                implicitHeight: 16
                size: 16
                name: row.modelData.symbol
                color: row.modelData.filled ? Appearance.goldSoft : Theme.line(0.6, Appearance.dark)
            }

            // The title and hint take the width the points leave and wrap in it, so a long title in any
            // language or at any text size makes the row taller instead of running past the frame.
            ColumnLayout {
                Layout.alignment: Qt.AlignVCenter
                Layout.fillWidth: true
                spacing: 1

                Text {
                    objectName: "label"
                    Layout.fillWidth: true
                    text: row.modelData.label
                    color: Theme.line(0.92, Appearance.dark)
                    font: Font.sans(13, Font.Medium)
                    wrapMode: Text.Wrap
                }

                Text {
                    objectName: "hint"
                    Layout.fillWidth: true
                    visible: row.modelData.hasHint
                    text: row.modelData.hint
                    color: Theme.line(0.6, Appearance.dark)
                    font: Font.sans(11, Font.Regular)
                    wrapMode: Text.Wrap
                }
            }

            Text {
                objectName: "points"
                Layout.alignment: Qt.AlignVCenter
                text: row.modelData.points
                color: row.modelData.complete ? Appearance.goldSoft : Theme.line(0.92, Appearance.dark)
                font: Font.mono(12, Font.Semibold)
            }
        }
    }
}
