import QtQuick

// A rank's emblem glyph at a size and in a colour. The white diamond with a dot ("⟐") is in none of the app's faces
// nor in a stock desktop's, so it is drawn: a diamond outline with a dot in its middle.
Item {
    id: root

    property string symbol
    property real size: 14
    property color color

    readonly property bool drawn: symbol === "⟐"

    implicitWidth: drawn ? size * 0.8 : glyph.implicitWidth
    implicitHeight: drawn ? size : glyph.implicitHeight

    Text {
        id: glyph
        anchors.centerIn: parent
        visible: !root.drawn
        text: root.symbol
        font.pixelSize: root.size
        color: root.color
    }
    Rectangle {
        anchors.centerIn: parent
        visible: root.drawn
        width: root.size * 0.55
        height: width
        rotation: 45
        color: "transparent"
        border.width: Math.max(1, root.size / 12)
        border.color: root.color
        Rectangle {
            anchors.centerIn: parent
            width: Math.max(2, root.size / 7)
            height: width
            radius: width / 2
            color: root.color
        }
    }
}
