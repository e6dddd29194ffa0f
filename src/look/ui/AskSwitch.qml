// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// A small switch with its label hidden: the state comes from the model and the change is handed on.
T.Switch {
    id: control

    signal changed(bool on)

    implicitWidth: 34
    implicitHeight: 20
    onToggled: control.changed(control.checked)

    indicator: Rectangle {
        anchors.fill: parent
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
            Behavior on x { NumberAnimation { duration: 120 } }
        }
    }
}
