import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Home.Today

// The widget board: every widget in columns 0 and 1 as a framed card, hidden ones included. The columns hold empty
// slots, one per card, that report where they stand; each widget keeps one card view, laid over its slot, so a card
// that changes columns keeps its view and the others glide to their new slots. A drag of more than 5 points picks
// up the card under its start; the card follows the pointer, the point taken hold of staying under it, while the
// board moves it from slot to slot.
Item {
    id: widgets
    objectName: "todayWidgets"

    required property WidgetBoard viewModel
    // Builds the card of a widget, which takes the widget's id from its parent's `widget`.
    property Component card

    implicitHeight: row.implicitHeight

    Row {
        id: row
        width: widgets.width
        spacing: 18

        Repeater {
            model: [widgets.viewModel.left, widgets.viewModel.right]

            Column {
                id: column
                required property BoardColumn modelData
                required property int index

                // The column and, as it moves within the board, each of its slots.
                function report() {
                    widgets.viewModel.reportColumn(index, mapToItem(widgets, 0, 0, width, height))
                    for (let i = 0; i < children.length; ++i) {
                        if (children[i].objectName.startsWith("boardSlot-"))
                            children[i].report()
                    }
                }

                objectName: "boardColumn" + index
                width: (row.width - row.spacing) / 2
                spacing: 18
                onXChanged: report()
                onYChanged: report()
                onWidthChanged: report()
                onHeightChanged: widgets.viewModel.reportColumn(index, mapToItem(widgets, 0, 0, width, height))
                Component.onCompleted: report()

                Repeater {
                    model: column.modelData

                    Item {
                        id: slot
                        required property string widget
                        readonly property Item cardView: cards.count > 0
                            ? cards.itemAt(widgets.viewModel.widgets.indexOf(slot.widget)) : null

                        // Whether the slot is made: while its size is being set, a frame of no width would
                        // shrink its card to nothing and back, laying out all of it twice.
                        property bool made: false

                        function report() {
                            if (made)
                                widgets.viewModel.reportFrame(widget, mapToItem(widgets, 0, 0, width, height))
                        }

                        objectName: "boardSlot-" + widget
                        width: column.width
                        height: slot.cardView ? slot.cardView.implicitHeight : 0
                        onXChanged: report()
                        onYChanged: report()
                        onWidthChanged: report()
                        onHeightChanged: report()
                        Component.onCompleted: {
                            made = true
                            report()
                        }
                    }
                }
            }
        }
    }

    Repeater {
        id: cards
        model: widgets.viewModel.cards

        Item {
            id: card
            required property string widget
            // Where the widget's slot stands; it changes only when that slot moves.
            required property rect slotFrame
            readonly property bool dragged: widgets.viewModel.dragging === card.widget
            readonly property bool gliding: !MotionState.reduceMotion && widgets.viewModel.dragging !== "" && !card.dragged

            objectName: "boardCard-" + widget
            implicitHeight: frame.implicitHeight
            x: slotFrame.x
            y: slotFrame.y
            width: slotFrame.width
            height: frame.implicitHeight
            visible: slotFrame.width > 0
            z: card.dragged ? 2 : 1
            opacity: widgets.viewModel.dragging === "" || card.dragged ? 1 : 0.92
            // The other cards glide to their new slots while a card is dragged; otherwise a card stands in its slot.
            Behavior on x { enabled: card.gliding; NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }
            Behavior on y { enabled: card.gliding; NumberAnimation { duration: 280; easing.type: Easing.OutCubic } }

            Item {
                width: card.width
                height: card.height
                scale: card.dragged ? 1.02 : 1
                transform: Translate {
                    x: card.dragged ? widgets.viewModel.dragOffset.x : 0
                    y: card.dragged ? widgets.viewModel.dragOffset.y : 0
                }

                SoftShadow {
                    visible: card.dragged
                    color: Qt.rgba(0, 0, 0, 0.45)
                    radius: 18
                    offsetY: 10
                    shapeRadius: 20
                }
                WidgetFrame {
                    id: frame
                    width: card.width
                    height: implicitHeight
                    board: widgets.viewModel
                    widget: card.widget
                    title: widgets.viewModel.titleOf(card.widget)
                    hidden: widgets.viewModel.hiddenWidgets.indexOf(card.widget) >= 0
                    card: widgets.card
                }
                HoverHide {
                    anchors.fill: frame
                    allowed: widgets.viewModel.hoverEnabled
                    onHide: widgets.viewModel.toggle(card.widget)
                }
            }
        }
    }

    DragHandler {
        id: drag
        target: null
        dragThreshold: 5
        // Once the card is picked up, no scrolling view around the board takes the pointer from it.
        grabPermissions: PointerHandler.CanTakeOverFromAnything
        onCentroidChanged: {
            if (active)
                widgets.viewModel.drag(centroid.pressPosition, centroid.position)
        }
        onActiveChanged: {
            if (!active)
                widgets.viewModel.drop()
        }
    }
}
