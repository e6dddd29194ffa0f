import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// One line of the welcome: a gold symbol, a title and what it does.
RowLayout {
    id: root
    property string symbol
    property string title
    property string text

    spacing: 14

    Item {
        Layout.preferredWidth: 28
        Layout.preferredHeight: 22
        Layout.alignment: Qt.AlignTop
        Symbol {
            anchors.centerIn: parent
            name: root.symbol
            size: 18
            color: Appearance.gold
        }
    }
    Column {
        Layout.fillWidth: true
        spacing: 2
        Text {
            width: parent.width
            text: root.title
            font: Font.sans(15, Font.Semibold)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: root.text
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
        }
    }
}
