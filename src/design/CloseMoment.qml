import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language

// The round close button in the corner of a full-screen panel. It carries the cancel key, so Escape anywhere on
// the panel presses it; hovering brightens it and shows the help text (translated here) as its tooltip.
T.Button {
    id: control

    property string help

    hoverEnabled: true
    implicitWidth: 36
    implicitHeight: 36
    opacity: PanelLook.enabledOpacity(enabled)

    ToolTip.visible: hovered && help.length > 0
    ToolTip.delay: 600
    ToolTip.text: Texts.tr(help)

    Shortcut {
        sequences: [StandardKey.Cancel]
        enabled: control.enabled && control.visible
        onActivated: control.clicked()
    }

    contentItem: Item {
        Symbol {
            objectName: "closeGlyph"
            anchors.centerIn: parent
            name: "xmark"
            size: 13
            color: Qt.rgba(1, 1, 1, PanelLook.closeGlyphOpacity(control.hovered))
        }
    }
    background: Item {
        Rectangle {
            objectName: "closeDisc"
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(1, 1, 1, PanelLook.closeFill(control.hovered))
            border.width: 1
            border.color: Qt.rgba(1, 1, 1, 0.25)
        }
        // Keyboard focus shows as a gold ring just outside the disc.
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: width / 2
            color: "transparent"
            border.width: 1.5
            border.color: Qt.alpha(Theme.brassSoft, 0.8)
            visible: control.visualFocus
        }
    }
}
