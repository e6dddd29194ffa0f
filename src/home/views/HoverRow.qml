import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// The clickable base of the sidebar's rows: a rounded background that knows hover and selection.
Item {
    id: root

    property bool selected: false
    property real radius: 12
    property color selectedFill: Qt.alpha(Appearance.gold, 0.12)
    property color selectedBorder: Qt.alpha(Appearance.goldSoft, 0.4)
    readonly property bool hovering: hover.hovered
    default property alias content: holder.data

    signal clicked

    implicitHeight: holder.childrenRect.height

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.selected ? root.selectedFill : root.hovering ? Theme.line(0.05, Appearance.dark) : Theme.line(0, Appearance.dark)
        border.width: root.selected ? 1 : 0
        border.color: root.selectedBorder
        Behavior on color { ColorAnimation { duration: 150 } }
    }
    Item {
        id: holder
        anchors.fill: parent
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
