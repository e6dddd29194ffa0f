import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// Above the Today page's widget area: "Your day" with the menu that starts customising, or, while customising, what
// can be done with "Reset" and "Done". The menu is made when it is first opened: the page comes on screen without
// paying for a menu most visits never open.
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
        onClicked: {
            menu.active = true
            menu.item.popup(menuButton, 0, menuButton.height)
        }
        contentItem: Item {}
        background: Symbol {
            name: "ellipsis.circle"
            size: 15
            color: Calm.label(2, Appearance.dark)
        }

        Loader {
            id: menu
            active: false
            sourceComponent: FittingMenu {
                FittingMenuItem {
                    objectName: "customizeItem"
                    text: root.board.menuLabel
                    onTriggered: root.board.editing = true
                }
            }
        }
    }
}
