import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A small statistic: a label in gold capitals, a large value and a one-line hint on a faint rounded panel. It reads
// no store; its user hands in the three texts, each translated here.
Item {
    id: tile

    property string label
    property string value
    property string hint

    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32

    GradientShape {
        anchors.fill: parent
        radius: 16
        fillColors: [Theme.line(0.035, Appearance.dark)]
        strokeColors: [Theme.line(0.09, Appearance.dark)]
        strokeWidth: 1
    }
    Column {
        id: column
        x: 16
        y: 16
        width: tile.width - 32
        spacing: 4

        Text {
            objectName: "statTileLabel"
            width: parent.width
            text: Calm.eyebrowText(Texts.tr(tile.label))
            font: Calm.tracked(Font.mono(9, Font.Semibold), 1.4)
            color: Qt.alpha(Appearance.gold, 0.9)
            elide: Text.ElideRight
        }
        Text {
            objectName: "statTileValue"
            width: parent.width
            text: Texts.tr(tile.value)
            font: Font.serif(28, Font.SerifLight)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
        }
        Text {
            objectName: "statTileHint"
            width: parent.width
            text: Texts.tr(tile.hint)
            font: Font.sans(11)
            color: Calm.label(2, Appearance.dark)
            elide: Text.ElideRight
        }
    }
}
