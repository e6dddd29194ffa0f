import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One axis of the inline check-in: its title and hint, then five circles gold up to the rating; pressing one rates.
Item {
    id: row

    property string title
    property string hint
    property int rating: 0
    signal rated(int value)

    implicitHeight: Math.max(labels.implicitHeight, circles.implicitHeight)

    Column {
        id: labels
        anchors.verticalCenter: parent.verticalCenter
        width: row.width - circles.width - 12
        spacing: 1
        Text {
            width: parent.width
            text: row.title
            font: Font.sans(13, Font.Medium)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: row.hint
            font: Font.sans(11)
            color: Calm.label(2, Appearance.dark)
            elide: Text.ElideRight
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
                objectName: "axisRating" + (index + 1)
                width: 18
                height: 18
                onClicked: row.rated(index + 1)
                contentItem: Item {}
                background: Rectangle {
                    radius: 9
                    color: row.rating > circle.index ? Appearance.gold : Theme.line(0.1, Appearance.dark)
                    Text {
                        anchors.centerIn: parent
                        text: circle.index + 1
                        font: Font.sans(9, Font.Bold)
                        color: row.rating > circle.index ? "black" : Calm.label(2, Appearance.dark)
                    }
                }
            }
        }
    }
}
