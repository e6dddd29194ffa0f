import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// One space of the spaces sidebar: its symbol in a small disc, its title and what it holds.
HoverRow {
    id: root
    objectName: "spaceRow"

    required property var entry

    selected: entry.selected
    radius: 14
    implicitHeight: row.implicitHeight + 16

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Rectangle {
            implicitWidth: 30
            implicitHeight: 30
            radius: 15
            color: root.selected ? Qt.alpha(Appearance.gold, 0.18) : Theme.line(0.06, Appearance.dark)
            Symbol {
                anchors.centerIn: parent
                name: root.entry.symbol
                size: 14
                color: root.selected ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
            }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            Text {
                objectName: "spaceTitle"
                text: Texts.tr(root.entry.title)
                font: Font.serif(16, Font.SerifSemibold)
                color: root.selected ? Calm.label(1, Appearance.dark) : Qt.alpha(Calm.label(1, Appearance.dark), 0.82)
            }
            Text {
                Layout.fillWidth: true
                text: Texts.tr(root.entry.subtitle)
                font: Font.sans(10.5)
                color: Calm.label(3, Appearance.dark)
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                lineHeight: 0.95
            }
        }
    }
}
