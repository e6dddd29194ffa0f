import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import QtQuick.Templates as T

// One switch with its label on the left. The state comes from a model; the change is handed on.
Item {
    id: root

    property string text
    property bool checked
    signal toggled(bool on)

    implicitHeight: Math.max(label.implicitHeight, control.implicitHeight)
    width: parent ? parent.width : 300
    opacity: enabled ? 1 : 0.5

    Text {
        id: label
        anchors.left: parent.left
        anchors.right: control.left
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font: Font.sans(13)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.Wrap
    }
    T.Switch {
        id: control
        objectName: root.objectName + "Switch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        implicitWidth: 34
        implicitHeight: 20
        checked: root.checked
        onToggled: {
            root.toggled(control.checked)
            control.checked = Qt.binding(() => root.checked)
        }

        indicator: Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: control.checked ? Appearance.gold : Theme.line(0.14, Appearance.dark)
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
}
