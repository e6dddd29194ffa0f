import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Design

// Shows its content plainly while it fits in maxHeight and in a vertical scroll view of that
// height once it is taller, with room above the first and below the last element. The content
// stays measured, so it returns to the plain layout when it becomes short enough again.
Item {
    id: root

    property real maxHeight: 0
    default property alias content: column.data
    readonly property bool scrolling: ScreenFit.scrolls(column.implicitHeight, root.maxHeight)
    readonly property real scrollPadding: PanelLook.scrollPadding(root.scrolling)

    implicitWidth: column.implicitWidth
    implicitHeight: root.scrolling ? ScreenFit.scrollHeight(root.maxHeight) : column.implicitHeight

    Flickable {
        id: flickable
        objectName: "scrollIfTallView"
        anchors.fill: parent
        clip: root.scrolling
        interactive: root.scrolling
        contentWidth: width
        contentHeight: column.implicitHeight + 2 * root.scrollPadding
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {
            policy: root.scrolling ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Column {
            id: column
            objectName: "scrollIfTallContent"
            y: root.scrollPadding
            width: flickable.width
        }
    }
}
