import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A coloured swatch with its caption, explaining a colour of a chart; the caller passes the colour it draws with.
Row {
    id: root

    property color color
    property string text

    spacing: 5

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 12
        height: 12
        radius: 3
        color: root.color
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: Texts.tr(root.text)
        font: Font.sans(11)
        color: Calm.label(2, Appearance.dark)
    }
}
