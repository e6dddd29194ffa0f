import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// One conversation in the rail: its title and how long ago it changed; a click selects it, and the bin that
// shows under the pointer deletes it at once.
Rectangle {
    id: root

    property string rowTitle
    property string rowAge
    property bool current: false

    signal picked()
    signal deleted()

    implicitHeight: texts.implicitHeight + 18
    radius: 10
    color: current ? Qt.alpha(Appearance.gold, 0.14) : hover.hovered ? Theme.line(0.05, Appearance.dark) : "transparent"
    border.width: current ? 1 : 0
    border.color: Qt.alpha(Appearance.gold, 0.3)

    HoverHandler { id: hover }
    TapHandler { onTapped: root.picked() }

    Column {
        id: texts
        anchors { left: parent.left; right: bin.left; verticalCenter: parent.verticalCenter }
        anchors { leftMargin: 10; rightMargin: 8 }
        spacing: 3
        Text {
            width: parent.width
            text: root.rowTitle
            textFormat: Text.PlainText
            font: Font.sans(13, root.current ? Font.Semibold : Font.Regular)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Text {
            width: parent.width
            text: root.rowAge
            font: Font.mono(10)
            color: Calm.label(2, Appearance.dark)
            elide: Text.ElideRight
        }
    }
    Symbol {
        id: bin
        objectName: "deleteThread"
        anchors { right: parent.right; rightMargin: 10; verticalCenter: parent.verticalCenter }
        name: "trash"
        size: 12
        color: Calm.label(2, Appearance.dark)
        opacity: hover.hovered ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 120 } }
        TapHandler {
            enabled: hover.hovered
            gesturePolicy: TapHandler.ReleaseWithinBounds // takes the tap from the row
            onTapped: root.deleted()
        }
    }
}
