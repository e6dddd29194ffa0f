import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// A hairline between groups of entries in a FittingMenu.
T.MenuSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    horizontalPadding: MenuLook.rowHorizontalPadding
    verticalPadding: MenuLook.padding

    contentItem: Rectangle {
        implicitHeight: 1
        color: MenuLook.separator(Appearance.dark)
    }
}
