import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// An entry of a FittingMenu in the app's look: its text at the user's text size, gold on a faint wash while
// highlighted, faded when it cannot be chosen, a check mark when checked and an arrow when it opens a submenu. The
// text is shown as given (callers translate it).
T.MenuItem {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    horizontalPadding: MenuLook.rowHorizontalPadding
    verticalPadding: MenuLook.rowVerticalPadding
    spacing: 8
    font: Font.sans(MenuLook.fontSize)

    // The colour of its text and marks, for an entry that lays out its own text.
    readonly property color ink: MenuLook.text(enabled, highlighted, Appearance.dark)
    readonly property real markSize: MenuLook.markSize(Font.pixels(font))

    contentItem: Text {
        readonly property real arrowPadding: control.subMenu && control.arrow ? control.arrow.width + control.spacing : 0
        readonly property real indicatorPadding: (control.checkable || (control.menu && control.menu.marksChecks === true))
                                                 && control.indicator ? control.indicator.width + control.spacing : 0
        leftPadding: !control.mirrored ? indicatorPadding : arrowPadding
        rightPadding: control.mirrored ? indicatorPadding : arrowPadding
        text: control.text
        font: control.font
        color: control.ink
        elide: Text.ElideRight
        maximumLineCount: 1
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Symbol {
        x: control.mirrored ? control.width - width - control.rightPadding : control.leftPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.markSize
        height: control.markSize
        size: control.markSize
        visible: control.checked
        name: "checkmark"
        color: control.ink
    }

    arrow: Symbol {
        x: control.mirrored ? control.leftPadding : control.width - width - control.rightPadding
        y: control.topPadding + (control.availableHeight - height) / 2
        width: control.markSize
        height: control.markSize
        size: control.markSize
        visible: control.subMenu !== null
        name: control.mirrored ? "chevron.left" : "chevron.right"
        color: control.ink
    }

    // A menu of the home window's menu bar outlives the views rebuilt when the text size changes, so an entry takes
    // the new size itself.
    Connections {
        target: TextSize
        function onStoredChanged() {
            control.font = Font.sans(MenuLook.fontSize)
        }
    }

    background: Rectangle {
        radius: MenuLook.rowRadius
        color: MenuLook.highlight(control.highlighted, control.down, control.enabled, Appearance.dark)
    }
}
