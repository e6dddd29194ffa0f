import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// An icon-and-title label: the symbol in goldSoft, then the translated title, 7 points apart. Buttons whose label
// is drawn in one ink (the light and the primary styles) give the symbol that ink too.
Row {
    id: root

    property string symbol
    property string text
    property font font
    property color color
    property color iconColor: Appearance.goldSoft
    property real minimumScale: 1

    spacing: 7

    Symbol {
        objectName: "labelIcon"
        visible: root.symbol.length > 0
        anchors.verticalCenter: parent.verticalCenter
        name: root.symbol
        size: Font.pixels(root.font) > 0 ? Font.pixels(root.font) : 13
        color: root.iconColor
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: Texts.tr(root.text)
        // A label may name a person (a partner, a team): never markup.
        textFormat: Text.PlainText
        font: root.font
        color: root.color
        maximumLineCount: 1
        fontSizeMode: Text.HorizontalFit
        minimumPointSize: root.font.pointSize * root.minimumScale
    }
}
