import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// One balance: its label and whole value over a bar whose filled share the card worked out on the common scale.
Column {
    id: bar

    property string label
    property string value
    property real share: 0
    property color color

    spacing: 4

    Item {
        width: bar.width
        implicitHeight: Math.max(name.implicitHeight, figure.implicitHeight)
        Text {
            id: name
            objectName: "pillarLabel"
            anchors.left: parent.left
            anchors.right: figure.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr(bar.label)
            font: Font.sans(11, Font.Medium)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
        }
        Text {
            id: figure
            objectName: "pillarValue"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: bar.value
            font: Font.mono(11, Font.Medium)
            color: Calm.label(2, Appearance.dark)
        }
    }
    Item {
        width: bar.width
        height: 6
        Rectangle {
            anchors.fill: parent
            radius: 3
            color: Theme.line(0.07, Appearance.dark)
        }
        Rectangle {
            objectName: "pillarFill"
            width: parent.width * bar.share
            height: parent.height
            radius: 3
            color: bar.color
        }
    }
}
