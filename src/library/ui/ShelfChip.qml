import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A chip that picks a shelf of the prayers page: a capsule, gold-rimmed when on.
T.AbstractButton {
    id: chip
    objectName: "shelfChip"

    property string title
    property bool on: false

    implicitWidth: label.implicitWidth + 28
    implicitHeight: label.implicitHeight + 14

    GradientShape {
        anchors.fill: parent
        radius: height / 2
        fillColors: [Theme.line(chip.on ? 0.1 : 0.05, Appearance.dark)]
        strokeColors: [chip.on ? Qt.alpha(Appearance.gold, 0.6) : Theme.line(0.1, Appearance.dark)]
        strokeWidth: 1
    }
    contentItem: Item {}
    Text {
        id: label
        anchors.centerIn: parent
        text: Texts.tr(chip.title)
        font: Font.sans(13, Font.Medium)
        color: chip.on ? Appearance.goldSoft : Calm.label(1, Appearance.dark)
    }
}
