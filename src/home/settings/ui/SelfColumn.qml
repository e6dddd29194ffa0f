import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// One of the three selves: its mark, its title in capitals and what it holds.
Column {
    id: root

    property string glyph
    property string title
    property color tone
    property string line

    spacing: 6

    Text {
        text: root.glyph
        font: Font.serif(30)
        color: root.tone
    }
    Text {
        width: parent.width
        text: root.title
        font: Calm.tracked(Font.mono(9, Font.Semibold), 1.4)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Text {
        width: parent.width
        text: root.line
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
}
