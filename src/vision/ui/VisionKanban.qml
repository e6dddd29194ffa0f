import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// The board mode: a toolbar with the hand-over to the companion, the status message and the add-or-import menu;
// then the lists side by side over the background picture, or a welcome card while there is no list.
Column {
    id: kanban
    objectName: "visionKanban"

    required property BoardModel board
    property bool addingColumn: false

    spacing: 14

    Item {
        width: parent.width
        height: addMenuButton.implicitHeight

        VellmoraButtonStyle {
            objectName: "talkItThrough"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: kanban.board.hasColumns
            text: Texts.tr("Talk it through")
            icon.name: "bubble.left.and.text.bubble.right"
            onClicked: kanban.board.talkItThrough()
        }
        Text {
            objectName: "boardMessage"
            anchors.right: addMenuButton.left
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            visible: text.length > 0
            text: kanban.board.message
            font: Font.sans(12)
            color: Appearance.goldSoft
        }
        QuietButtonStyle {
            id: addMenuButton
            objectName: "addOrImport"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Add or import")
            icon.name: "square.and.arrow.down"
            // Opened below the button and ending at its right edge, so it unfolds into the window.
            onClicked: addMenu.popup(addMenuButton, addMenuButton.width - addMenu.width, addMenuButton.height + 4)
        }
    }
    Menu {
        id: addMenu
        objectName: "addMenu"
        // As wide as its longest item needs in the language shown, and never past the window's edges.
        width: leftPadding + rightPadding + Math.max(suggestedItem.implicitWidth, trelloItem.implicitWidth,
                                                     notionItem.implicitWidth, pasteItem.implicitWidth,
                                                     backgroundItem.implicitWidth, removeItem.implicitWidth)
        margins: 8
        MenuItem { id: suggestedItem; text: Texts.tr("Suggested lists with examples…"); onTriggered: suggestions.open() }
        MenuSeparator {}
        MenuItem {
            id: trelloItem
            text: Texts.tr("From Trello (JSON export)…")
            onTriggered: kanban.board.importFile(BoardModel.Trello)
        }
        MenuItem {
            id: notionItem
            text: Texts.tr("From Notion (CSV or Markdown export)…")
            onTriggered: kanban.board.importFile(BoardModel.Notion)
        }
        MenuItem { id: pasteItem; text: Texts.tr("From Apple Notes or any text (paste)…"); onTriggered: paste.open() }
        MenuSeparator {}
        MenuItem {
            id: backgroundItem
            text: Texts.tr("Choose background picture…")
            onTriggered: kanban.board.chooseBackground()
        }
        MenuItem {
            id: removeItem
            text: Texts.tr("Remove background")
            enabled: kanban.board.hasBackground
            height: enabled ? implicitHeight : 0
            onTriggered: kanban.board.removeBackground()
        }
    }

    Glass {
        objectName: "welcomeCard"
        visible: !kanban.board.hasColumns
        width: parent.width

        Column {
            width: parent.width
            spacing: 14
            topPadding: 24
            bottomPadding: 24

            Symbol {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "rectangle.split.3x1"
                size: 34
                color: Appearance.gold
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr("Lay out the life you're building.")
                font: Font.serif(26)
                color: Calm.label(1, Appearance.dark)
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Texts.tr("A column for each part of your life you track, a card for each thing in it.")
                font: Font.sans(13)
                color: Calm.label(2, Appearance.dark)
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 10
                PrimaryButtonStyle {
                    objectName: "startWithSuggestions"
                    text: Texts.tr("Start with suggested lists")
                    icon.name: "sparkles"
                    onClicked: suggestions.open()
                }
                SecondaryButtonStyle {
                    text: Texts.tr("Import from Trello")
                    icon.name: "square.and.arrow.down"
                    onClicked: kanban.board.importFile(BoardModel.Trello)
                }
                SecondaryButtonStyle {
                    text: Texts.tr("Paste from Notes")
                    icon.name: "doc.on.clipboard"
                    onClicked: paste.open()
                }
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Texts.tr("Notion boards: export as CSV or Markdown, then use Add or import.")
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
            }
        }
    }

    Rectangle {
        objectName: "boardArea"
        visible: kanban.board.hasColumns
        width: parent.width
        // As tall as a list whose cards fill the room the board gives them, with its add-card field open: never
        // from the lists built in sight, which change as the board scrolls.
        height: listMeasure.height + kanban.board.cardsRoom + 32
        radius: 20
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Appearance.cardDeep, 0.6) }
            GradientStop { position: 1; color: Qt.alpha(Appearance.ink, 0.3) }
        }
        border.width: 1
        border.color: Theme.line(0.08, Appearance.dark)

        Image {
            objectName: "boardBackground"
            anchors.fill: parent
            visible: status === Image.Ready
            source: kanban.board.backgroundUrl
            asynchronous: true
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 2560
            Rectangle { anchors.fill: parent; color: Qt.rgba(0, 0, 0, 0.25) }
        }
        // Only the lists in sight are built; the add-list tile follows the last one.
        ListView {
            id: lists
            objectName: "lists"
            anchors.fill: parent
            anchors.margins: 16
            orientation: ListView.Horizontal
            spacing: 14
            clip: true
            cacheBuffer: 0
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AsNeeded }
            model: kanban.board.columns
            delegate: ColumnView {
                required property var modelData
                board: kanban.board
                column: modelData
                cardMenu: boardCardMenu
            }
            footer: Item {
                width: 294
                height: kanban.addingColumn ? addColumn.implicitHeight : addButton.implicitHeight

                Item {
                    id: addTile
                    objectName: "addListTile"
                    x: 14
                    width: 280
                    height: parent.height

                    QuietButtonStyle {
                        id: addButton
                        objectName: "addList"
                        visible: !kanban.addingColumn
                        width: parent.width
                        text: Texts.tr("Add a list")
                        icon.name: "plus"
                        onClicked: kanban.addingColumn = true
                    }
                    Column {
                        id: addColumn
                        visible: kanban.addingColumn
                        width: parent.width
                        spacing: 8
                        GlassField {
                            id: newColumn
                            objectName: "listNameField"
                            width: parent.width
                            placeholderText: Texts.tr("List name")
                            onAccepted: addList()
                            function addList() {
                                kanban.board.addColumn(text)
                                text = ""
                                kanban.addingColumn = false
                            }
                        }
                        Row {
                            spacing: 8
                            PrimaryButtonStyle { text: Texts.tr("Add list"); onClicked: newColumn.addList() }
                            QuietButtonStyle { text: Texts.tr("Cancel"); onClicked: kanban.addingColumn = false }
                        }
                    }
                }
            }
        }
    }

    // A list without cards, with its add-card field open: what a list takes besides its cards. Never shown.
    ColumnView {
        id: listMeasure
        objectName: "listMeasure"
        visible: false
        board: kanban.board
        column: ({ "id": "", "title": "", "shownTitle": "", "count": 0, "cards": [] })
        cardMenu: boardCardMenu
        adding: true
    }
    CardMenu {
        id: boardCardMenu
        board: kanban.board
    }
    SuggestionsSheet {
        id: suggestions
        model: kanban.board.suggestions
    }
    PasteSheet {
        id: paste
        model: kanban.board.paste
    }
}
