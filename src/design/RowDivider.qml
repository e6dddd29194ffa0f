import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The inset hairline between rows, 16 points short of the list's edges.
Item {
    implicitHeight: 1
    width: parent ? parent.width : implicitWidth

    Rectangle {
        x: 16
        width: parent.width - 32
        height: 1
        color: Theme.line(0.06, Appearance.dark)
    }
}
