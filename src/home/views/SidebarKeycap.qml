import VellmoraQuibra.Design
import QtQuick

// A small key chip in the sidebar, e.g. the look's hot key.
Rectangle {
    id: root

    property string text

    implicitWidth: label.implicitWidth + 14
    implicitHeight: label.implicitHeight + 6
    radius: 6
    color: Theme.line(0.04, Appearance.dark)
    border.width: 1
    border.color: Theme.line(0.18, Appearance.dark)

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        font: Font.mono(9, Font.Semibold)
        color: Qt.alpha(Calm.label(1, Appearance.dark), 0.8)
    }
}
