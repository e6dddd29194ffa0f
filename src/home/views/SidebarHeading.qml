import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// A section label of the sidebar in small tracked capitals.
Text {
    property string label

    Layout.leftMargin: 20
    Layout.rightMargin: 20
    Layout.bottomMargin: 6
    text: Calm.eyebrowText(Texts.tr(label))
    font: Calm.tracked(Font.mono(9, Font.Semibold), 1.8)
    color: Calm.label(3, Appearance.dark)
}
