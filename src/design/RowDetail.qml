import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The detail under an open row: its content 48 points in (where the row's title begins), 2 above
// and 18 below. It fades and slides in from the top when it appears.
Item {
    id: root

    default property alias content: column.data

    implicitWidth: column.implicitWidth + 96
    implicitHeight: column.implicitHeight + 20

    Column {
        id: column
        x: 48
        y: 2
        width: root.width - 96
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
