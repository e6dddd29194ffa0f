import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The calm list: rows and dividers edge to edge on a faint rounded wash with a hairline border.
Item {
    id: root

    default property alias content: column.data

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    GradientShape {
        anchors.fill: parent
        radius: 18
        fillColors: [Theme.line(0.025, Appearance.dark)]
        strokeColors: [Theme.line(0.08, Appearance.dark)]
        strokeWidth: 1
    }
    Column {
        id: column
        width: root.width
        spacing: 0
    }
}
