import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A book-style cover of the library's shelves: an art panel with a glyph or a symbol above a title and a one-line
// detail, clickable as a whole, lit when chosen and lifted while the pointer is over it. The shelves of prayers
// and guides build from it, passing (position modulo 6) / 6 as the tint so that neighbours differ.
T.AbstractButton {
    id: cover
    objectName: "shelfCover"

    property string title
    property string symbol
    property string glyph // wins over the symbol when both are given
    property string detail
    property bool on: false
    property real tint: 0

    hoverEnabled: true
    implicitWidth: 180
    implicitHeight: 86 + texts.implicitHeight
    scale: cover.hovered ? 1.015 : 1
    Behavior on scale { SpringAnimation { spring: 6; damping: 1 } }

    SoftShadow {
        anchors.fill: parent
        color: cover.on ? Qt.alpha(Appearance.gold, 0.25) : "transparent"
        shapeRadius: 14
        radius: 10
        offsetY: 3
    }
    GradientShape {
        anchors.fill: parent
        radius: 14
        fillColors: [Theme.line(0.03, Appearance.dark)]
    }
    Item {
        id: art
        width: parent.width
        height: 86
        clip: true
        GradientShape {
            anchors.fill: parent
            radius: 14
            fillColors: [Qt.hsva(0.11 + 0.05 * cover.tint, 0.55, 0.32, 1), Appearance.cardDeep]
            fillStart: Qt.point(0, 0)
            fillEnd: Qt.point(1, 1)
        }
        GradientShape {
            anchors.fill: parent
            radius: 14
            radial: true
            fillColors: [Qt.alpha(Appearance.goldSoft, cover.on ? 0.4 : 0.22), "transparent"]
            fillStart: Qt.point(0.5, 0.45)
            fillEnd: Qt.point(0.5 + 70 / Math.max(1, art.width), 0.45)
        }
        Text {
            objectName: "shelfGlyph"
            anchors.centerIn: parent
            visible: cover.glyph !== ""
            text: Texts.tr(cover.glyph)
            font.pixelSize: 34
            color: Appearance.goldSoft
        }
        Symbol {
            objectName: "shelfSymbol"
            anchors.centerIn: parent
            visible: cover.glyph === "" && cover.symbol !== ""
            name: cover.symbol
            size: 28
            color: Appearance.goldSoft
        }
    }
    Column {
        id: texts
        y: 86
        width: parent.width
        leftPadding: 12
        rightPadding: 12
        topPadding: 10
        bottomPadding: 10
        spacing: 2
        Text {
            width: parent.width - 24
            text: Texts.tr(cover.title)
            font: Font.serif(15, Font.SerifSemibold)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            width: parent.width - 24
            text: Texts.tr(cover.detail)
            font: Font.sans(10.5)
            color: Calm.label(2, Appearance.dark)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
    }
    GradientShape {
        anchors.fill: parent
        radius: 14
        strokeColors: [cover.on ? Qt.alpha(Appearance.goldSoft, 0.7)
                                : cover.hovered ? Qt.alpha(Appearance.goldSoft, 0.4) : Theme.line(0.1, Appearance.dark)]
        strokeWidth: cover.on ? 1.5 : 1
    }
}
