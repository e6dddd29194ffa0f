import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// One card: its picture and text, edited in place; a drag source of its id and a drop target that puts a dropped
// card in front of it. Its menu edits, sets a picture, moves it to another list or deletes it.
Rectangle {
    id: root
    objectName: "card"

    required property BoardModel board
    required property var card
    required property string columnId
    property bool editing: false

    height: content.implicitHeight + 20
    radius: 10
    color: Qt.rgba(1, 1, 1, hover.hovered ? 0.12 : 0.08)
    border.width: 1
    border.color: hover.hovered ? Qt.alpha(Appearance.goldSoft, 0.4) : "transparent"

    Drag.active: dragHandler.active
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.MoveAction
    Drag.mimeData: { "text/plain": root.card.id }

    HoverHandler { id: hover }
    DragHandler { id: dragHandler; enabled: !root.editing; target: null }
    TapHandler { onDoubleTapped: root.startEditing() }
    TapHandler { acceptedButtons: Qt.RightButton; onTapped: cardMenu.popup() }
    DropArea {
        anchors.fill: parent
        keys: ["text/plain"]
        onDropped: event => {
            if (root.board.drop([event.text], root.columnId, root.card.id))
                event.accept(Qt.MoveAction)
        }
    }

    Column {
        id: content
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 6

        VisionPicture {
            objectName: "cardPicture"
            visible: root.card.image.length > 0 && ready
            width: parent.width
            height: visible ? 120 : 0
            radius: 8
            images: root.board.images
            name: root.card.image
        }
        Text {
            visible: !root.editing
            width: parent.width
            text: root.card.shownText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Font.sans(13)
            color: Qt.alpha(Calm.label(1, Appearance.dark), 0.92)
        }
        GlassField {
            id: editor
            visible: root.editing
            width: parent.width
            placeholderText: Texts.tr("Card")
            onAccepted: root.save()
        }
        Row {
            visible: root.editing
            spacing: 8
            PrimaryButtonStyle { text: Texts.tr("Save"); onClicked: root.save() }
            QuietButtonStyle { text: Texts.tr("Cancel"); onClicked: root.editing = false }
        }
    }

    function startEditing() {
        editor.text = root.card.text
        root.editing = true
    }
    function save() {
        root.board.saveCard(root.card.id, editor.text)
        root.editing = false
    }

    Menu {
        id: cardMenu
        MenuItem { text: Texts.tr("Edit"); onTriggered: root.startEditing() }
        MenuItem {
            text: root.card.image.length > 0 ? Texts.tr("Change picture…") : Texts.tr("Add a picture…")
            onTriggered: root.board.choosePicture(root.card.id)
        }
        Menu {
            id: moveMenu
            title: Texts.tr("Move to")
            enabled: root.board.canMoveCards
            Instantiator {
                model: root.board.canMoveCards ? root.board.columns : []
                delegate: MenuItem {
                    required property var modelData
                    text: modelData.shownName
                    onTriggered: root.board.moveCardTo(root.card.id, modelData.id)
                }
                onObjectAdded: (index, object) => moveMenu.insertItem(index, object)
                onObjectRemoved: (index, object) => moveMenu.removeItem(object)
            }
        }
        MenuSeparator {}
        MenuItem { text: Texts.tr("Delete card"); onTriggered: root.board.removeCard(root.card.id) }
    }
}
