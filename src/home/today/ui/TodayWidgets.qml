import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Home.Today

// The widget board: every widget in columns 0 and 1 as a framed card, hidden ones included. A drag of more than
// 5 points picks up the card under its start; the card follows the pointer, the point taken hold of staying under
// it, while the other cards make room as the board moves it.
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

                function report() {
                    widgets.viewModel.reportColumn(index, mapToItem(widgets, 0, 0, width, height))
                }

                objectName: "boardColumn" + index
                width: (row.width - row.spacing) / 2
                spacing: 18
                z: widgets.viewModel.draggingColumn === index ? 1 : 0
                onXChanged: report()
                onYChanged: report()
                onWidthChanged: report()
                onHeightChanged: report()
                Component.onCompleted: report()

                move: Transition {
                    enabled: !MotionState.reduceMotion
                    NumberAnimation { property: "y"; duration: 280; easing.type: Easing.OutCubic }
                }

                Repeater {
                    model: column.modelData

                    Item {
                        id: slot
                        required property string widget
                        required property string title
                        required property bool hidden
                        readonly property bool dragged: widgets.viewModel.dragging === slot.widget

                        function report() {
                            widgets.viewModel.reportFrame(widget, mapToItem(widgets, 0, 0, width, height))
                        }

                        objectName: "boardCard-" + widget
                        width: column.width
                        height: frame.implicitHeight
                        z: slot.dragged ? 1 : 0
                        opacity: widgets.viewModel.dragging === "" || slot.dragged ? 1 : 0.92
                        onXChanged: report()
                        onYChanged: report()
                        onWidthChanged: report()
                        onHeightChanged: report()
                        Component.onCompleted: report()

                        Item {
                            width: slot.width
                            height: slot.height
                            scale: slot.dragged ? 1.02 : 1
                            transform: Translate {
                                x: slot.dragged ? widgets.viewModel.dragOffset.x : 0
                                y: slot.dragged ? widgets.viewModel.dragOffset.y : 0
                            }

                            SoftShadow {
                                visible: slot.dragged
                                color: Qt.rgba(0, 0, 0, 0.45)
                                radius: 18
                                offsetY: 10
                                shapeRadius: 20
                            }
                            WidgetFrame {
                                id: frame
                                width: slot.width
                                height: implicitHeight
                                board: widgets.viewModel
                                widget: slot.widget
                                title: slot.title
                                hidden: slot.hidden
                                card: widgets.card
                            }
                            HoverHide {
                                anchors.fill: frame
                                allowed: widgets.viewModel.hoverEnabled
                                onHide: widgets.viewModel.toggle(slot.widget)
                            }
                        }
                    }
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
