import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// One widget's card on the board. Outside customising it is the card itself; while customising, a dashed frame with
// the drag handle, the widget's title and "Hide" or "Show" over a shrunken, dimmed preview of the card that takes
// no input, so a drag can start anywhere on the frame.
Item {
    id: root

    required property WidgetBoard board
    required property string widget
    required property string title
    required property bool hidden
    // Builds the widget's card, which takes the widget's id from its parent's `widget`.
    property Component card
    readonly property bool editing: root.board.editing

    implicitHeight: root.editing ? header.height + preview.height : holder.implicitHeight

    Rectangle {
        anchors.fill: parent
        visible: root.editing
        radius: 20
        color: Theme.line(0.03, Appearance.dark)
    }
    DashedFrame {
        objectName: "frameLine"
        anchors.fill: parent
        visible: root.editing
        radius: 20
        color: Qt.alpha(Appearance.gold, root.board.lineOpacity(root.hidden))
    }

    Item {
        id: header
        width: root.width
        height: root.editing ? row.implicitHeight + 20 : 0
        visible: root.editing

        Row {
            id: row
            x: 14
            y: 10
            spacing: 8
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "line.3.horizontal"
                size: 12
                color: Calm.label(2, Appearance.dark)
            }
            Text {
                objectName: "frameTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: root.width - 28 - 20 - 16 - toggle.width
                text: Texts.tr(root.title)
                font: Font.sans(12, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
        }
        QuietButtonStyle {
            id: toggle
            objectName: "frameToggle-" + root.widget
            anchors.right: parent.right
            anchors.rightMargin: 14
            anchors.verticalCenter: row.verticalCenter
            tint: Appearance.gold
            text: root.board.hideLabel(root.hidden)
            onClicked: root.board.toggle(root.widget)
        }
    }

    Item {
        id: preview
        y: header.height
        width: root.width
        height: root.editing ? Math.min(160, holder.implicitHeight) : holder.implicitHeight
        clip: root.editing && holder.implicitHeight > 160

        Loader {
            id: holder
            objectName: "framePreview"
            // The widget the card is made for; the card reads it from its loader.
            readonly property string widget: root.widget
            width: parent.width
            sourceComponent: root.card
            enabled: !root.editing
            scale: root.editing ? 0.96 : 1
            transformOrigin: Item.Center
            opacity: root.editing ? root.board.previewOpacity(root.hidden) : 1
        }
    }
}
