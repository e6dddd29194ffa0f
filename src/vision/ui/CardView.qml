import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// One card: its picture and text, edited in place; a drag source of its id and a drop target that puts a dropped
// card in front of it. The board's card menu edits it, sets a picture, moves it to another list or deletes it.
Rectangle {
    id: root
    objectName: "card"

    required property BoardModel board
    required property var card
    required property string columnId
    // The board's one card menu, opened for this card.
    required property CardMenu menu
    property bool editing: false
    // The picture of the card being carried, kept while its drag runs.
    property var carried: null
    // While its picture is taken the card lies on its list's colour, so the picture reads over any background.
    property bool pickingUp: false

    height: content.implicitHeight + 20
    radius: 10
    color: Qt.rgba(1, 1, 1, hover.hovered ? 0.12 : 0.08)
    border.width: 1
    border.color: hover.hovered ? Qt.alpha(Appearance.goldSoft, 0.4) : "transparent"

    // Started and ended by the handler, not bound to it: the platform's drag runs its own event loop inside the
    // start, where the handler's change would re-enter a binding.
    Drag.dragType: Drag.Automatic
    Drag.supportedActions: Qt.MoveAction
    Drag.mimeData: { "text/plain": root.card.id }
    // The pointer carries a picture of the card, held where it took the card.
    Drag.imageSource: root.carried ? root.carried.url : ""
    Drag.hotSpot: dragHandler.centroid.pressPosition
    // A drop waits for the drag's end before it moves the card: the move rebuilds this view.
    Drag.onDragStarted: root.board.beginDrag()
    Drag.onDragFinished: root.board.endDrag()

    // Under the card's own fill (a child below zero is drawn beneath its parent).
    Rectangle {
        visible: root.pickingUp
        anchors.fill: parent
        z: -1
        radius: parent.radius
        color: Qt.rgba(0.06, 0.06, 0.08, 1)
    }
    HoverHandler { id: hover }
    DragHandler {
        id: dragHandler
        enabled: !root.editing
        target: null
        // The drag starts once the card's picture is taken, a frame later, unless the pointer let go meanwhile.
        onActiveChanged: {
            if (!active) {
                root.Drag.active = false
                return
            }
            root.pickingUp = true
            // A card that cannot be drawn into a picture is carried all the same, without one.
            if (!root.grabToImage(picture => root.carry(picture)))
                root.carry(null)
        }
    }
    TapHandler { onDoubleTapped: root.startEditing() }
    TapHandler { acceptedButtons: Qt.RightButton; onTapped: root.menu.openFor(root) }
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
            color: Qt.alpha(Calm.label(1, true), 0.92)
        }
        // Built only while editing: a board holds many cards.
        Loader {
            id: editor
            active: root.editing
            visible: active
            width: parent.width
            sourceComponent: Column {
                property alias text: field.text
                spacing: 6
                // Grows with the text up to eight lines, then scrolls; Return saves, Shift+Return starts a line.
                Rectangle {
                    width: parent.width
                    height: Math.min(field.implicitHeight, Font.pixels(field.font) * 1.4 * 8 + 12)
                    radius: 8
                    color: Qt.rgba(1, 1, 1, 0.06)
                    border.width: 1
                    border.color: Qt.alpha(Appearance.goldSoft, 0.4)
                    Flickable {
                        id: editorScroll
                        anchors.fill: parent
                        contentHeight: field.implicitHeight
                        clip: true
                        interactive: contentHeight > height
                        boundsBehavior: Flickable.StopAtBounds
                        TextArea {
                            id: field
                            objectName: "cardEditor"
                            width: editorScroll.width
                            wrapMode: TextEdit.Wrap
                            placeholderText: Texts.tr("Card")
                            text: root.card.text
                            font: Font.sans(13)
                            color: Calm.label(1, true)
                            background: null
                            Keys.onReturnPressed: event => {
                                if (event.modifiers & Qt.ShiftModifier) {
                                    event.accepted = false
                                    return
                                }
                                root.save()
                            }
                            Component.onCompleted: forceActiveFocus()
                        }
                    }
                }
                Row {
                    spacing: 8
                    PrimaryButtonStyle { text: Texts.tr("Save"); onClicked: root.save() }
                    QuietButtonStyle { text: Texts.tr("Cancel"); onClicked: root.editing = false }
                }
            }
        }
    }

    // Starts the platform's drag, carrying the picture (none when it could not be taken); nothing when the pointer
    // let go while the picture was taken.
    function carry(picture) {
        root.pickingUp = false
        if (!dragHandler.active)
            return
        root.carried = picture
        root.Drag.active = true
        root.carried = null
    }
    // The editor opens with the stored text, never one typed and cancelled before.
    function startEditing() {
        root.editing = true
    }
    function save() {
        root.board.saveCard(root.card.id, editor.item.text)
        root.editing = false
    }
}
