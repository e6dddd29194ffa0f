import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A need chip of today's prayer card: a capsule, brass when on.
T.AbstractButton {
    id: chip
    objectName: "needChip"

    property string title
    property bool on: false

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 12

    GradientShape {
        anchors.fill: parent
        radius: height / 2
        fillColors: [Theme.line(0.06, Appearance.dark)]
        strokeColors: [chip.on ? Qt.alpha("white", 0.5) : Theme.line(0.12, Appearance.dark)]
        strokeWidth: 1
    }
    GradientShape {
        anchors.fill: parent
        visible: chip.on
        radius: height / 2
        fillColors: [Qt.alpha(Theme.brassSoft, 0.92), Qt.alpha(Theme.brass, 0.8)]
        fillStart: Qt.point(0, 0)
        fillEnd: Qt.point(0, 1)
    }
    contentItem: Item {}
    Text {
        id: label
        anchors.centerIn: parent
        text: Texts.tr(chip.title)
        font: Font.sans(12, chip.on ? Font.Semibold : Font.Medium)
        color: chip.on ? Qt.rgba(0.16, 0.12, 0.04, 1) : Qt.alpha(Calm.label(1, Appearance.dark), 0.85)
    }
}
