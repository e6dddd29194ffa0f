import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A titled section of a guide's detail: its symbol and heading, then its lines.
Column {
    id: section
    property string heading
    property string symbol
    default property alias content: lines.data
    spacing: 6
    topPadding: 4
    Row {
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: section.symbol
            size: 13
            color: Appearance.goldSoft
        }
        Text {
            text: section.heading
            font: Font.sans(13, Font.Semibold)
            color: Calm.label(1, Appearance.dark)
        }
    }
    Column {
        id: lines
        width: section.width
        spacing: 4
    }
}
