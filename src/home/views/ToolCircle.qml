import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A round tool button of the sidebar's foot.
Rectangle {
    id: root

    property string symbol
    property string tip

    signal clicked

    implicitWidth: 28
    implicitHeight: 28
    radius: 14
    color: hover.hovered ? Theme.line(0.1, Appearance.dark) : Theme.line(0.05, Appearance.dark)
    border.width: 1
    border.color: Theme.line(0.08, Appearance.dark)
    Accessible.role: Accessible.Button
    Accessible.name: tip

    Symbol {
        anchors.centerIn: parent
        name: root.symbol
        size: 12
        color: Calm.label(2, Appearance.dark)
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: root.clicked()
    }
    ToolTipArea {
        anchors.fill: parent
        tip: root.tip
        hovering: hover.hovered
    }
}
