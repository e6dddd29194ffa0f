import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// One list of the board as a column: its title with the card count and menu, the cards (each can be dragged onto
// another card or onto the column), and the field that adds cards. The board model decides every change.
Rectangle {
    id: root
    objectName: "column"

    required property BoardModel board
    required property var column
    required property CardMenu cardMenu
    property bool adding: false
    property bool renaming: false

    width: 280
    height: content.implicitHeight + 20
    radius: 16
    // A dark column in either appearance, so its words are drawn light.
    color: Qt.rgba(0.06, 0.06, 0.08, 0.9)
    border.width: drop.containsDrag ? 1.5 : 1
    border.color: drop.containsDrag ? Qt.alpha(Appearance.goldSoft, 0.6) : Theme.line(0.08, Appearance.dark)

    DropArea {
        id: drop
        anchors.fill: parent
        keys: ["text/plain"]
        onDropped: event => {
            if (root.board.drop([event.text], root.column.id, ""))
                event.accept(Qt.MoveAction)
        }
    }

    Column {
        id: content
        x: 10
        y: 10
        width: parent.width - 20
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, menuButton.implicitHeight)

            Text {
                id: title
                objectName: "columnTitle"
                visible: !root.renaming
                x: 4
                width: parent.width - count.width - menuButton.width - 18
                anchors.verticalCenter: parent.verticalCenter
                text: root.column.shownTitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font: Calm.tracked(Font.sans(12, Font.Bold), 0.6)
                color: Calm.label(1, true)
                TapHandler { onDoubleTapped: root.startRename() }
            }
            // The fields and menus are built when first wanted: a board holds many lists.
            Loader {
                active: root.renaming
                visible: active
                width: title.width
                anchors.verticalCenter: parent.verticalCenter
                sourceComponent: GlassField {
                    objectName: "listTitleField"
                    placeholderText: Texts.tr("List name")
                    // Renaming starts from the title as stored, not as shown.
                    text: root.column.title
                    onAccepted: {
                        root.board.renameColumn(root.column.id, text)
                        root.renaming = false
                    }
                    Component.onCompleted: forceActiveFocus()
                }
            }
            Text {
                id: count
                anchors.right: menuButton.left
                anchors.rightMargin: 6
                anchors.verticalCenter: parent.verticalCenter
                text: root.column.count
                font: Font.mono(11)
                color: Calm.label(2, true)
            }
            Item {
                id: menuButton
                objectName: "columnMenu"
                width: 22
                height: 22
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Symbol {
                    anchors.centerIn: parent
                    name: "ellipsis"
                    size: 13
                    color: Calm.label(2, true)
                }
                TapHandler {
                    onTapped: {
                        listMenu.active = true
                        listMenu.item.popup(menuButton, 0, menuButton.height)
                    }
                }
            }
        }
        // As high as its cards within the room the board gives every list; more cards scroll. All of a list's cards
        // are built (the board builds only the lists in sight), so the height never depends on which are built.
        Flickable {
            id: cards
            objectName: "cards"
            width: parent.width
            height: Math.min(cardStack.implicitHeight, root.board.cardsRoom)
            contentHeight: cardStack.implicitHeight
            clip: true
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: cardStack
                width: cards.width
                spacing: 8
                Repeater {
                    model: root.column.cards
                    delegate: CardView {
                        required property var modelData
                        width: cardStack.width
                        board: root.board
                        card: modelData
                        columnId: root.column.id
                        menu: root.cardMenu
                    }
                }
            }
        }
        QuietButtonStyle {
            objectName: "addCardButton"
            visible: !root.adding
            text: Texts.tr("Add a card")
            icon.name: "plus"
            onClicked: root.adding = true
        }
        // Kept once built, so a draft closed with Done shows again when the field reopens.
        Loader {
            active: root.adding || item !== null
            visible: root.adding
            width: parent.width
            sourceComponent: Column {
                spacing: 8
                GlassField {
                    id: draft
                    objectName: "cardField"
                    width: parent.width
                    placeholderText: Texts.tr("Enter a card")
                    onAccepted: addCard()
                    function addCard() {
                        root.board.addCard(text, root.column.id)
                        text = ""
                    }
                }
                Row {
                    spacing: 8
                    PrimaryButtonStyle { text: Texts.tr("Add card"); onClicked: draft.addCard() }
                    QuietButtonStyle { text: Texts.tr("Done"); onClicked: root.adding = false }
                }
            }
        }
    }

    function startRename() {
        root.renaming = true
    }

    Loader {
        id: listMenu
        active: false
        sourceComponent: FittingMenu {
            FittingMenuItem { text: Texts.tr("Rename"); onTriggered: root.startRename() }
            FittingMenuItem { text: Texts.tr("Move left"); onTriggered: root.board.moveColumn(root.column.id, -1) }
            FittingMenuItem { text: Texts.tr("Move right"); onTriggered: root.board.moveColumn(root.column.id, 1) }
            FittingMenuSeparator {}
            FittingMenuItem { text: Texts.tr("Delete list"); onTriggered: root.board.removeColumn(root.column.id) }
        }
    }
}
