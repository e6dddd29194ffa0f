import VellmoraQuibra.Design
import QtQuick

// The faint rounded panel under a shelf's covers that holds its prayer rows.
Item {
    id: panel

    default property alias content: rows.data

    implicitHeight: rows.implicitHeight + 28

    GradientShape {
        anchors.fill: parent
        radius: 18
        fillColors: [Theme.line(0.035, Appearance.dark)]
    }
    Column {
        id: rows
        x: 14
        y: 14
        width: panel.width - 28
        spacing: 2
    }
}
