import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// A switch of an added guide with its label beside it: it shows the store's state, and a flip is handed on.
T.Switch {
    id: control

    property bool on: false
    signal flipped(bool on)

    checked: on
    spacing: 10
    implicitWidth: 34 + spacing + label.implicitWidth
    implicitHeight: Math.max(20, label.implicitHeight)
    onToggled: {
        control.flipped(control.checked)
        control.checked = Qt.binding(() => control.on)
    }

    indicator: GradientShape {
        width: 34
        height: 20
        anchors.verticalCenter: parent.verticalCenter
        radius: height / 2
        fillColors: [control.checked ? Appearance.gold : Theme.line(0.14, Appearance.dark)]
        GradientShape {
            width: parent.height - 4
            height: width
            radius: width / 2
            y: 2
            x: control.checked ? parent.width - width - 2 : 2
            fillColors: [control.checked ? Appearance.ink : Calm.label(1, Appearance.dark)]
        }
    }
    contentItem: Text {
        id: label
        leftPadding: 34 + control.spacing
        verticalAlignment: Text.AlignVCenter
        text: control.text
        font: Font.sans(13)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.WordWrap
    }
}
