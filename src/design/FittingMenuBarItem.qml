import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// A title of a FittingMenuBar: its text at the user's text size, gold on a faint wash while marked, as a menu's
// highlighted entry is. A title is marked while its menu is open or the pointer is on it; the bar's own keyboard
// highlight is left out, as it stays on after a menu is closed with Esc.
T.MenuBarItem {
    id: control

    readonly property bool marked: down || hovered || (menu !== null && menu.visible)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    horizontalPadding: MenuLook.rowHorizontalPadding
    verticalPadding: MenuLook.rowVerticalPadding
    font: Font.sans(MenuLook.fontSize)

    contentItem: Text {
        text: control.text
        font: control.font
        color: MenuLook.text(control.enabled, control.marked, Appearance.dark)
        maximumLineCount: 1
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    // The bar outlives the views rebuilt when the text size changes, so a title takes the new size itself.
    Connections {
        target: TextSize
        function onStoredChanged() {
            control.font = Font.sans(MenuLook.fontSize)
        }
    }

    background: Rectangle {
        radius: MenuLook.rowRadius
        color: MenuLook.highlight(control.marked, control.down, control.enabled, Appearance.dark)
    }
}
