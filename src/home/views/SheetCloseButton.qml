import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The close button of a sheet over the window: a small cross in a faint circle.
Rectangle {
    id: root

    signal clicked

    implicitWidth: 30
    implicitHeight: 30
    radius: 15
    color: Theme.line(0.07, Appearance.dark)
    border.width: 1
    border.color: Theme.line(0.12, Appearance.dark)

    Symbol {
        anchors.centerIn: parent
        name: "xmark"
        size: 12
        color: Calm.label(2, Appearance.dark)
    }
    TapHandler {
        onTapped: root.clicked()
    }
    HoverHandler {
        id: hover
    }
    ToolTipArea {
        anchors.fill: parent
        tip: Texts.tr("Close (Esc)")
        hovering: hover.hovered
    }
}
