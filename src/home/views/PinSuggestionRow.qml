import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// A page offered for pinning while nothing is pinned.
HoverRow {
    id: root
    objectName: "pinSuggestionRow"

    required property var entry

    implicitHeight: 36
    ToolTipArea {
        anchors.fill: parent
        tip: Texts.trf("Pin %@ to the sidebar", [Texts.tr(root.entry.label)])
        hovering: root.hovering
    }

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 10
        anchors.rightMargin: 10
        spacing: 10

        Rectangle {
            implicitWidth: 24
            implicitHeight: 24
            radius: 12
            color: "transparent"
            border.width: 1
            border.color: Theme.line(0.12, Appearance.dark)
            Symbol {
                anchors.centerIn: parent
                name: root.entry.symbol
                size: 12
                color: Calm.label(3, Appearance.dark)
            }
        }
        Text {
            Layout.fillWidth: true
            text: Texts.tr(root.entry.label)
            font: Font.sans(13, Font.Medium)
            color: Calm.label(1, Appearance.dark)
            opacity: root.hovering ? 0.8 : 0.5
            elide: Text.ElideRight
        }
        Symbol {
            name: "plus"
            size: 10
            color: root.hovering ? Appearance.goldSoft : Qt.alpha(Calm.label(2, Appearance.dark), 0.6)
        }
    }
}
