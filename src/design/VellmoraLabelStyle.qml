import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The persona's label: the sparkles symbol in goldSoft, then the translated
// title. Any other icon of the label is not shown.
Row {
    id: root

    property string text
    property font font
    property color color
    property real minimumScale: 1

    spacing: 7

    Symbol {
        objectName: "labelIcon"
        anchors.verticalCenter: parent.verticalCenter
        name: "sparkles"
        size: Font.pixels(root.font) > 0 ? Font.pixels(root.font) : 13
        color: Appearance.goldSoft
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: Texts.tr(root.text)
        font: root.font
        color: root.color
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: root.font.pointSize * root.minimumScale
    }
}
