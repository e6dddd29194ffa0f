import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// One page of the classic sidebar, with its full title.
HoverRow {
    id: root
    objectName: "sidebarRow"

    required property var entry

    selected: entry.selected
    radius: 10
    selectedFill: Qt.alpha(Appearance.gold, 0.16)
    selectedBorder: Qt.alpha(Appearance.gold, 0.4)
    implicitHeight: 34

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Symbol {
            Layout.preferredWidth: 20
            name: root.entry.symbol
            size: 14
            color: root.selected ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
        }
        Text {
            Layout.fillWidth: true
            text: Texts.tr(root.entry.title)
            font: Font.sans(13, root.selected ? Font.Semibold : Font.Medium)
            color: root.selected ? Calm.label(1, Appearance.dark) : Calm.label(2, Appearance.dark)
            elide: Text.ElideRight
        }
    }
}
