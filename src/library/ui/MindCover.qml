import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// The round cover of one library voice: a glowing disc with its tradition's glyph inside a thin gold ring, the
// portrait's credit (or the plain name) as its help tag.
Item {
    id: cover

    property string glyph
    property string help
    property url portrait // the credited picture; the glyph disc without one
    property real size: 40

    implicitWidth: size
    implicitHeight: size

    GradientShape {
        anchors.fill: parent
        radius: -1
        radial: true
        fillColors: [Qt.alpha(Appearance.gold, 0.35), Appearance.cardDeep]
        fillStart: Qt.point(0.4, 0.3)
        fillEnd: Qt.point(1.1, 1.0)
        strokeColors: [Qt.alpha(Appearance.goldSoft, 0.7), Qt.alpha(Appearance.gold, 0.2)]
        strokeStart: Qt.point(0.5, 0)
        strokeEnd: Qt.point(0.5, 1)
        strokeWidth: Math.max(1, 0.03 * cover.size)
    }
    RoundPicture {
        objectName: "portrait"
        anchors.fill: parent
        visible: cover.portrait.toString() !== ""
        source: cover.portrait
    }
    Text {
        anchors.centerIn: parent
        visible: cover.portrait.toString() === ""
        text: cover.glyph
        font.pixelSize: 0.46 * cover.size
        color: Appearance.goldSoft
    }
    HoverHandler {
        id: hover
    }
    ToolTip.visible: hover.hovered && cover.help !== ""
    ToolTip.delay: 700
    ToolTip.text: cover.help
}
