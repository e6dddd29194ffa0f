import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// Above the Today page's widget area: "Your day" with the menu that starts customising, or, while customising, what
// can be done with "Reset" and "Done".
Item {
    id: root

    required property WidgetBoard board

    implicitHeight: Math.max(eyebrow.implicitHeight, buttons.implicitHeight, menuButton.height)

    Eyebrow {
        id: eyebrow
        objectName: "customizeEyebrow"
        anchors.verticalCenter: parent.verticalCenter
        width: root.width - (root.board.editing ? buttons.width : menuButton.width) - 12
        text: root.board.eyebrow
    }
    Row {
        id: buttons
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12
        visible: root.board.editing

        QuietButtonStyle {
            objectName: "customizeReset"
            anchors.verticalCenter: parent.verticalCenter
            tint: Appearance.gold
            text: QT_TRID_NOOP("Reset")
            onClicked: root.board.reset()
        }
        SecondaryButtonStyle {
            objectName: "customizeDone"
            text: QT_TRID_NOOP("Done")
            onClicked: root.board.editing = false
        }
    }
    T.AbstractButton {
        id: menuButton
        objectName: "customizeMenu"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        visible: !root.board.editing
        hoverEnabled: true
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: Texts.tr("Customize Today")
        onClicked: menu.popup(menuButton, 0, menuButton.height)
        contentItem: Item {}
        background: Symbol {
            name: "ellipsis.circle"
            size: 15
            color: Calm.label(2, Appearance.dark)
        }

        FittingMenu {
            id: menu
            MenuItem {
                objectName: "customizeItem"
                text: root.board.menuLabel
                onTriggered: root.board.editing = true
            }
        }
    }
}
