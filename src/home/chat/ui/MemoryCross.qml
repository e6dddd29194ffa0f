import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// A borderless cross that removes one remembered line, with its help on hover.
Item {
    id: root

    property string help

    signal clicked()

    implicitWidth: 22
    implicitHeight: 22
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: root.help

    Symbol {
        anchors.centerIn: parent
        name: "xmark"
        size: 11
        color: hover.hovered ? Calm.label(1, Appearance.dark) : Calm.label(3, Appearance.dark)
    }
    HoverHandler { id: hover }
    TapHandler { onTapped: root.clicked() }
}
