import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// A window's menu bar in the app's own look (MenuLook): a strip of the menus' card colour with a hairline under it,
// its titles FittingMenuBarItem and its menus FittingMenu. The strip is as tall as its titles, so it grows with the
// user's text size.
T.MenuBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: MenuLook.barPadding
    spacing: MenuLook.barSpacing

    delegate: FittingMenuBarItem {}

    contentItem: Row {
        spacing: control.spacing
        Repeater {
            model: control.contentModel
        }
    }

    background: Rectangle {
        objectName: "menuBarBackground"
        color: MenuLook.fill(Appearance.dark)
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: MenuLook.separator(Appearance.dark)
        }
    }
}
