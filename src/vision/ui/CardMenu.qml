import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// The board's one card menu: opened for a card, it edits it, sets its picture, moves it to another list or deletes
// it. One for the whole board, since a board holds many cards.
FittingMenu {
    // Not "menu": inside a menu item that name is the item's own menu, which hides an id of that name.
    id: root
    objectName: "cardMenu"

    required property BoardModel board
    property Item cardItem: null
    readonly property var card: cardItem ? cardItem.card : ({ "id": "", "image": "" })

    function openFor(item) {
        root.cardItem = item
        root.popup()
    }

    FittingMenuItem { text: Texts.tr("Edit"); onTriggered: root.cardItem.startEditing() }
    FittingMenuItem {
        text: root.card.image.length > 0 ? Texts.tr("Change picture…") : Texts.tr("Add a picture…")
        onTriggered: root.board.choosePicture(root.card.id)
    }
    FittingMenu {
        id: moveMenu
        objectName: "moveMenu"
        title: Texts.tr("Move to")
        enabled: root.board.canMoveCards
        Instantiator {
            model: root.board.canMoveCards ? root.board.columns : []
            delegate: FittingMenuItem {
                required property var modelData
                text: modelData.shownName
                // The menu closes first and the move comes after: moving rebuilds the lists, this item among them.
                onTriggered: {
                    const board = root.board
                    const card = root.card.id
                    const column = modelData.id
                    root.dismiss()
                    Qt.callLater(() => board.moveCardTo(card, column))
                }
            }
            onObjectAdded: (index, object) => moveMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => moveMenu.removeItem(object)
        }
    }
    FittingMenuSeparator {}
    FittingMenuItem { text: Texts.tr("Delete card"); onTriggered: root.board.removeCard(root.card.id) }
}
