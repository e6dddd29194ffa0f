import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T

// A menu in the app's own look (MenuLook), as wide as its widest item, so no entry is cut short in a longer language
// or at a larger text size; the items are measured each time it opens, as their texts may have changed since. Its
// entries are FittingMenuItem and FittingMenuSeparator, a submenu another FittingMenu; entries made from actions or
// submenus get the themed item too.
T.Menu {
    id: root

    property real widestItem: 0
    // Whether an entry can be checked: then every entry's text leaves the room of the check mark, so all texts line up.
    property bool marksChecks: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, widestItem + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // Kept inside the window, overlapping its parent menu's edge by a pixel.
    margins: 0
    overlap: 1
    padding: MenuLook.padding

    delegate: FittingMenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        model: root.contentModel
        // Scrolls only when the menu is taller than its window.
        interactive: Window.window ? contentHeight + root.topPadding + root.bottomPadding > Window.window.height : false
        clip: true
        currentIndex: root.currentIndex
    }

    background: Rectangle {
        implicitWidth: MenuLook.minimumWidth
        implicitHeight: 2 * MenuLook.padding
        radius: MenuLook.radius
        color: MenuLook.fill(Appearance.dark)
        border.width: 1
        border.color: MenuLook.rim(Appearance.dark)
    }

    onAboutToShow: {
        let checkable = false
        for (let i = 0; i < root.count; ++i) {
            const entry = root.itemAt(i)
            if (entry && entry.checkable)
                checkable = true
        }
        root.marksChecks = checkable
        let widest = 0
        for (let i = 0; i < root.count; ++i) {
            const entry = root.itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        root.widestItem = widest
    }
}
