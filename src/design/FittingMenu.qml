import QtQuick
import QtQuick.Controls

// A menu as wide as its widest item, so no entry is cut short in a longer language or at a larger text size; the
// items are measured each time it opens, as their texts may have changed since.
Menu {
    id: root

    property real widestItem: 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, widestItem + leftPadding + rightPadding)

    onAboutToShow: {
        let widest = 0
        for (let i = 0; i < root.count; ++i) {
            const entry = root.itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        root.widestItem = widest
    }
}
