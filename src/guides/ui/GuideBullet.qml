import VellmoraQuibra.Design
import QtQuick

// One line of a guide's detail: a small gold dot and the text, wrapping.
Row {
    id: bullet
    property string text
    spacing: 8
    Rectangle {
        y: label.font.pixelSize * 0.55
        width: 4
        height: 4
        radius: 2
        color: Qt.alpha(Appearance.gold, 0.6)
    }
    Text {
        id: label
        width: bullet.width - 12
        text: bullet.text
        font: Font.sans(13)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.WordWrap
    }
}
