import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A borderless button that shows one symbol in a quiet colour, gold under the pointer, with its help as tooltip.
T.Button {
    id: control

    property string symbol
    property string help
    property color tint: Calm.label(3, Appearance.dark)

    hoverEnabled: true
    implicitWidth: 26
    implicitHeight: 26
    opacity: enabled ? 1 : 0.4
    Accessible.name: control.help
    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: control.help
    contentItem: Item {}
    background: Symbol {
        anchors.centerIn: parent
        name: control.symbol
        size: 13
        color: control.hovered && control.enabled ? Appearance.gold : control.tint
    }
}
