import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// A borderless button showing one symbol, the refresh arrow unless told otherwise.
T.Button {
    id: control

    property string symbol: "arrow.clockwise"

    hoverEnabled: true
    implicitWidth: 28
    implicitHeight: 28
    contentItem: Item {}
    background: Symbol {
        anchors.centerIn: parent
        name: control.symbol
        size: 14
        color: control.hovered ? Appearance.gold : Calm.label(2, Appearance.dark)
    }
}
