import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// The board's one card menu: opened for a card, it edits it, sets its picture, moves it to another list or deletes
// it. One for the whole board, since a board holds many cards.
Menu {
    id: menu
    objectName: "cardMenu"

    required property BoardModel board
    property Item cardItem: null
    readonly property var card: cardItem ? cardItem.card : ({ "id": "", "image": "" })

    function openFor(item) {
        menu.cardItem = item
        menu.popup()
    }

    MenuItem { text: Texts.tr("Edit"); onTriggered: menu.cardItem.startEditing() }
    MenuItem {
        text: menu.card.image.length > 0 ? Texts.tr("Change picture…") : Texts.tr("Add a picture…")
        onTriggered: menu.board.choosePicture(menu.card.id)
    }
    Menu {
        id: moveMenu
        title: Texts.tr("Move to")
        enabled: menu.board.canMoveCards
        Instantiator {
            model: menu.board.canMoveCards ? menu.board.columns : []
            delegate: MenuItem {
                required property var modelData
                text: modelData.shownName
                onTriggered: menu.board.moveCardTo(menu.card.id, modelData.id)
            }
            onObjectAdded: (index, object) => moveMenu.insertItem(index, object)
            onObjectRemoved: (index, object) => moveMenu.removeItem(object)
        }
    }
    MenuSeparator {}
    MenuItem { text: Texts.tr("Delete card"); onTriggered: menu.board.removeCard(menu.card.id) }
}
