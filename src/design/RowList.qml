import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The calm list: rows and dividers edge to edge on a faint rounded wash with a hairline border.
Item {
    id: root

    default property alias content: column.data

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    RowListWash {
        anchors.fill: parent
    }
    Column {
        id: column
        width: root.width
        spacing: 0
    }
}
