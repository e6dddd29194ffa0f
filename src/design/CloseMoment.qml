import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// The round close button in the corner of a full-screen panel. Escape does the same; the panel binds it.
T.Button {
    id: control

    hoverEnabled: true
    implicitWidth: 34
    implicitHeight: 34

    contentItem: Text {
        text: "\u2715"
        font: Font.sans(14, Font.Medium)
        color: Qt.rgba(1, 1, 1, control.hovered ? 0.95 : 0.7)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Rectangle {
        radius: width / 2
        color: Qt.rgba(1, 1, 1, control.hovered ? 0.14 : 0.08)
        border.width: 1
        border.color: Qt.rgba(1, 1, 1, 0.16)
    }
}
