import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// The council switch: a capsule that sends the next message to three of the Council as well.
Rectangle {
    id: root

    property bool on: false
    signal toggled()

    implicitWidth: label.implicitWidth + 24
    implicitHeight: label.implicitHeight + 14
    radius: height / 2
    gradient: Gradient {
        GradientStop { position: 0; color: root.on ? Theme.brassSoft : fill.color }
        GradientStop { position: 1; color: root.on ? Theme.brass : fill.color }
    }
    border.width: root.on ? 0 : 1
    border.color: Theme.line(0.13, Appearance.dark)

    // The plain fill, brighter under the pointer.
    QtObject {
        id: fill
        readonly property color color: Theme.line(hover.hovered ? 0.09 : 0.055, Appearance.dark)
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: root.toggled() }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: Texts.tr("Three of the Council of 33 sit in on your next message")

    Row {
        id: label
        anchors.centerIn: parent
        spacing: 6
        readonly property color ink: root.on ? Qt.rgba(0, 0, 0, 0.85) : Calm.label(1, Appearance.dark)
        Symbol { name: "person.3.fill"; size: 12; color: label.ink; anchors.verticalCenter: parent.verticalCenter }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Council of 33")
            font: Font.sans(13, Font.Medium)
            color: label.ink
        }
    }
}
