import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The settings control for the text size: three segments and a note.
Column {
    id: root

    spacing: 10

    GlassSegments {
        objectName: "textSizeSegments"
        width: Math.min(implicitWidth, 360)
        options: FieldLook.options([[TextSize.Standard, TextSize.label(TextSize.Standard)],
                                    [TextSize.Large, TextSize.label(TextSize.Large)],
                                    [TextSize.Larger, TextSize.label(TextSize.Larger)]])
        selection: TextSize.current
        onChosen: (value) => TextSize.choose(value)
    }
    Text {
        objectName: "textSizeNote"
        width: Math.max(root.width, 200)
        text: Texts.tr("Sizes the app's words, right away. To make everything on the computer bigger, choose Larger Text in your desktop's display settings.")
        font: Font.sans(11)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
}
