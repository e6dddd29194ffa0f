import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A keyboard-key chip for shortcuts.
Item {
    id: root

    property string text

    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 8

    GradientShape {
        anchors.fill: parent
        radius: 6
        fillColors: [Theme.line(0.08, Appearance.dark)]
        strokeColors: [Theme.line(0.15, Appearance.dark)]
        strokeWidth: 1
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: Texts.tr(root.text)
        font: Font.mono(12, Font.Semibold)
        color: Calm.label(1, Appearance.dark)
    }
}
