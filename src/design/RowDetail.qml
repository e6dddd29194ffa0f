import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The detail under an open row: its content 48 points in on each side (where the row's title begins), 2 above
// and 18 below; a card opening under its row sits closer to the edges (inset). It fades and slides in from the top
// when it appears.
Item {
    id: root

    default property alias content: column.data
    property real inset: 48
    property real bottomInset: 18

    implicitWidth: column.implicitWidth + 2 * root.inset
    implicitHeight: column.implicitHeight + 2 + root.bottomInset

    Column {
        id: column
        x: root.inset
        y: 2
        width: root.width - 2 * root.inset
        spacing: 12
    }

    opacity: 0
    transform: Translate { id: slide; y: -8 }
    Component.onCompleted: appear.start()
    ParallelAnimation {
        id: appear
        NumberAnimation { target: root; property: "opacity"; to: 1; duration: 200; easing.type: Easing.OutQuad }
        NumberAnimation { target: slide; property: "y"; to: 0; duration: 200; easing.type: Easing.OutQuad }
    }
}
