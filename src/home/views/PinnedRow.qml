import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// A pinned page in the spaces sidebar.
HoverRow {
    id: root
    objectName: "pinnedRow"

    required property var entry

    selected: entry.selected
    implicitHeight: 36

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Rectangle {
            implicitWidth: 24
            implicitHeight: 24
            radius: 12
            color: Theme.line(0.05, Appearance.dark)
            Symbol {
                anchors.centerIn: parent
                name: root.entry.symbol
                size: 12
                color: root.selected ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
            }
        }
        Text {
            Layout.fillWidth: true
            text: Texts.tr(root.entry.label)
            font: Font.sans(13, root.selected ? Font.Semibold : Font.Medium)
            color: Calm.label(1, Appearance.dark)
            opacity: root.selected ? 1 : 0.8
            elide: Text.ElideRight
        }
        Symbol {
            name: "pin.fill"
            size: 8
            color: Calm.label(3, Appearance.dark)
            opacity: root.hovering ? 1 : 0
        }
    }
}
