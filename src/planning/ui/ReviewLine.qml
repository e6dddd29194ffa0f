import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// One line of a stored review: its label in gold capitals over the text, always at its full height.
Column {
    id: line

    property string label
    property string text

    spacing: 2
    Text {
        width: line.width
        text: Calm.eyebrowText(Texts.tr(line.label))
        font: Font.mono(10, Font.Semibold)
        color: Appearance.gold
        elide: Text.ElideRight
    }
    Text {
        objectName: "reviewLineText"
        width: line.width
        text: line.text
        font: Font.sans(14)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.WordWrap
    }
}
