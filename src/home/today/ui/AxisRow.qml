import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One axis of a check-in: its title and hint, then five numbered circles, gold up to the rating. Pressing a circle
// asks for that rating; the owner of the draft stores it and hands the marks back.
Item {
    id: row

    property string title
    property string hint
    // Five marks, one per circle, from the owner's rules.
    property var marks: [false, false, false, false, false]

    signal rated(int value)

    implicitWidth: words.implicitWidth + 12 + circles.implicitWidth
    implicitHeight: Math.max(words.implicitHeight, circles.implicitHeight)

    Column {
        id: words
        anchors.left: parent.left
        anchors.right: circles.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 1

        Text {
            objectName: "axisTitle"
            width: parent.width
            text: row.title
            font: Font.sans(13, Font.Medium)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "axisHint"
            width: parent.width
            text: row.hint
            font: Font.sans(11)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.WordWrap
        }
    }
    Row {
        id: circles
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Repeater {
            model: 5
            T.AbstractButton {
                id: circle
                required property int index
                readonly property bool marked: row.marks[index] === true
                objectName: "axisCircle" + (index + 1)
                implicitWidth: 18
                implicitHeight: 18
                onClicked: row.rated(index + 1)
                contentItem: Text {
                    text: circle.index + 1
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font: Font.sans(9, Font.Bold)
                    color: circle.marked ? "black" : Calm.label(2, Appearance.dark)
                }
                background: Rectangle {
                    radius: width / 2
                    color: circle.marked ? Appearance.gold : Theme.line(0.1, Appearance.dark)
                }
            }
        }
    }
}
