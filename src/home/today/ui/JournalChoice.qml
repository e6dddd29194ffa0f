import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// A choice of a journal question: a capsule of brass when it is the answer, a faint one otherwise.
T.AbstractButton {
    id: chip
    objectName: "journalChoice"

    property bool on: false

    implicitWidth: label.implicitWidth + 32
    implicitHeight: label.implicitHeight + 20

    GradientShape {
        anchors.fill: parent
        radius: height / 2
        fillColors: chip.on ? [Theme.brassSoft, Theme.brass] : [Theme.line(0.06, Appearance.dark)]
        strokeColors: [chip.on ? Qt.alpha("white", 0.5) : Theme.line(0.12, Appearance.dark)]
        strokeWidth: 1
    }
    contentItem: Item {}
    Text {
        id: label
        anchors.centerIn: parent
        text: chip.text
        font: Font.sans(14, chip.on ? Font.Semibold : Font.Medium)
        color: chip.on ? Qt.rgba(0.16, 0.12, 0.04, 1) : Qt.alpha(Calm.label(1, Appearance.dark), 0.88)
    }
}
