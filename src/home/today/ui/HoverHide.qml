import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language

// Laid over a box of the Today page: while the pointer is over it and hiding is allowed, a small button at its
// top-trailing corner hides the box. Clicks elsewhere reach the box under it.
Item {
    id: root

    // Whether the button may show; the board allows it only outside customising and while no card is dragged.
    property bool allowed: true
    readonly property bool showing: root.allowed && hover.hovered

    signal hide()

    HoverHandler {
        id: hover
    }

    T.AbstractButton {
        objectName: "hoverHide"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        width: 22
        height: 22
        visible: opacity > 0
        opacity: root.showing ? 1 : 0
        hoverEnabled: true
        Behavior on opacity { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: Texts.tr("Hide this box. Bring it back with Customize.")
        onClicked: root.hide()

        contentItem: Item {}
        background: Rectangle {
            radius: width / 2
            color: Qt.rgba(0, 0, 0, 0.35)
            border.width: 1
            border.color: Theme.line(0.12, Appearance.dark)

            Symbol {
                anchors.centerIn: parent
                name: "eye.slash"
                size: 10
                color: Calm.label(2, true)
            }
        }
    }
}
