import VellmoraQuibra.Design
import QtQuick

// One day of the week's bars: a gold bar as high as the day's score, a short one in the line colour for a day
// without one, and the day's letter under it.
Column {
    id: bar

    property string label
    property real barHeight: 4
    property bool scored: false

    spacing: 4

    Rectangle {
        objectName: "dayBarFill"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 14
        height: bar.barHeight
        radius: 3
        color: bar.scored ? Appearance.gold : Theme.line(0.08, Appearance.dark)
    }
    Text {
        objectName: "dayBarLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        text: bar.label
        font: Font.mono(9, Font.Medium)
        color: Calm.label(2, Appearance.dark)
    }
}
