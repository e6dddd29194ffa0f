import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One breathing pattern on the breathe page's picker: its name, phase lengths and note, gold when chosen.
T.AbstractButton {
    id: card
    objectName: "breathCard"

    property string name
    property string lengths
    property string note
    property bool on: false

    implicitWidth: 260
    implicitHeight: lines.implicitHeight + 36

    GradientShape {
        anchors.fill: parent
        radius: 18
        fillColors: [card.on ? Qt.alpha(Theme.gold, 0.12) : Theme.line(0.04, Appearance.dark)]
        strokeColors: [card.on ? Qt.alpha(Theme.gold, 0.5) : Theme.line(0.08, Appearance.dark)]
        strokeWidth: 1
    }
    contentItem: Item {}
    Column {
        id: lines
        x: 18
        y: 18
        width: card.width - 36
        spacing: 6
        Item {
            width: parent.width
            implicitHeight: title.implicitHeight
            Text {
                id: title
                anchors.left: parent.left
                anchors.right: check.left
                text: card.name
                font: Font.serif(20, Font.SerifSemibold)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            Symbol {
                id: check
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: card.on
                name: "checkmark.circle.fill"
                size: 16
                color: Theme.gold
            }
        }
        Text {
            text: card.lengths
            font: Font.mono(11, Font.Medium)
            color: Appearance.goldSoft
        }
        Text {
            width: parent.width
            text: card.note
            font: Font.sans(12)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.WordWrap
        }
    }
}
