import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One open step of the best-self card: its symbol in a circle, "STEP n" over the step's text, and the points it
// would add.
T.AbstractButton {
    id: tile

    property int number
    property string symbol
    property string title
    property int points

    hoverEnabled: true
    implicitHeight: Math.max(30, texts.implicitHeight) + 18
    implicitWidth: 200

    background: GradientShape {
        radius: 14
        fillColors: [Theme.line(tile.hovered ? 0.07 : 0.04, Appearance.dark)]
        strokeColors: [tile.hovered ? Qt.alpha(Appearance.goldSoft, 0.45) : Theme.line(0.1, Appearance.dark)]
        strokeWidth: 1
    }
    contentItem: Item {
        Rectangle {
            id: circle
            x: 12
            anchors.verticalCenter: parent.verticalCenter
            width: 30
            height: 30
            radius: 15
            color: Qt.alpha(Appearance.gold, tile.hovered ? 0.2 : 0.12)

            Symbol {
                anchors.centerIn: parent
                name: tile.symbol
                size: 12
                color: Appearance.goldSoft
            }
        }
        Column {
            id: texts
            anchors.left: circle.right
            anchors.leftMargin: 10
            anchors.right: pointsChip.left
            anchors.rightMargin: 4
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1

            Text {
                width: parent.width
                text: Calm.eyebrowText(Texts.trf("STEP %lld", [tile.number]))
                font: Calm.tracked(Font.mono(8, Font.Semibold), 1.2)
                color: Calm.label(3, Appearance.dark)
                elide: Text.ElideRight
            }
            Text {
                objectName: "stepTitle"
                width: parent.width
                text: tile.title
                font: Font.sans(12.5, Font.Medium)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
        }
        Rectangle {
            id: pointsChip
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            width: pointsText.implicitWidth + 14
            height: pointsText.implicitHeight + 6
            radius: height / 2
            color: Qt.alpha(Appearance.gold, 0.12)

            Text {
                id: pointsText
                objectName: "stepPoints"
                anchors.centerIn: parent
                text: "+" + tile.points
                font: Font.mono(11, Font.Semibold)
                color: Appearance.goldSoft
            }
        }
    }
}
