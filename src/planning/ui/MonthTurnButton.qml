import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A chevron that turns the month page, with its tooltip.
T.AbstractButton {
    id: control

    property string symbol
    property string tip

    hoverEnabled: true
    implicitWidth: 24
    implicitHeight: 24
    ToolTip.visible: hovered
    ToolTip.text: Texts.tr(tip)

    contentItem: Symbol {
        name: control.symbol
        size: 12
        color: control.hovered ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
    }
    background: Rectangle {
        radius: width / 2
        color: control.hovered ? Theme.line(0.08, Appearance.dark) : "transparent"
    }
}
