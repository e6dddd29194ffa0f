import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T

// A small switch with its label beside it and its help as tooltip; it shows the model's state, and a flip is handed
// on, the switch going back to the model's state until the model changes.
T.Switch {
    id: control

    property string help
    property bool on: false
    signal flipped(bool on)

    checked: on
    hoverEnabled: true
    spacing: 8
    implicitWidth: 34 + spacing + label.implicitWidth
    implicitHeight: Math.max(20, label.implicitHeight)
    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: help
    onToggled: {
        control.flipped(control.checked)
        control.checked = Qt.binding(() => control.on)
    }

    indicator: Rectangle {
        width: 34
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        color: control.checked ? Appearance.gold : Theme.line(0.14, Appearance.dark)
        opacity: control.enabled ? 1 : 0.45
        Rectangle {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            color: control.checked ? Appearance.ink : Calm.label(1, Appearance.dark)
        }
    }
    contentItem: Text {
        id: label
        leftPadding: 34 + control.spacing
        verticalAlignment: Text.AlignVCenter
        text: control.text
        font: Font.sans(12)
        color: Calm.label(1, Appearance.dark)
    }
}
