import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Home

// The single list of all twenty pages in the user's order: press a row a moment, then drag it to its place.
Rectangle {
    id: root
    objectName: "classicSidebar"

    required property QtObject model
    required property QtObject navigation
    property QtObject pages: null
    required property QtObject day
    required property SidebarStatus status
    // Where a click on a figure opens its detail.
    property QtObject overlays: null

    gradient: Gradient {
        GradientStop { position: 0; color: Appearance.cardDeep }
        GradientStop { position: 1; color: Appearance.ink }
    }

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.line(0.06, Appearance.dark)
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Below the window's own title bar and menu bar: no room is kept for buttons drawn over the sidebar.
        RowLayout {
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.topMargin: 18
            Layout.bottomMargin: 12
            spacing: 12
            Orb {
                size: 30
                glow: 6
            }
            ColumnLayout {
                spacing: 1
                Text {
                    text: Texts.tr("Vellmora")
                    font: Font.serif(15, Font.SerifSemibold)
                    color: Calm.label(1, Appearance.dark)
                }
                Text {
                    text: "Torvanel · QUIBRA"
                    font: Calm.tracked(Font.mono(9, Font.Semibold), 1.6)
                    color: Appearance.gold
                }
                // The level badge, full form, from the insights' views.
                Loader {
                    objectName: "levelBadgeLoader"
                    Layout.topMargin: 3
                    Component.onCompleted: {
                        const source = root.pages ? root.pages.levelBadgeSource() : ""
                        if (source.toString() !== "")
                            setSource(source, Object.assign({compact: false}, root.pages.levelBadgeProperties()))
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 14
            spacing: 8
            SidebarStat {
                Layout.fillWidth: true
                label: "ZOVOZ"
                stat: "zovoz"
                overlays: root.overlays
                value: root.day.zovoz
                emptyText: "—"
            }
            SidebarStat {
                Layout.fillWidth: true
                label: "ESSENCE"
                stat: "essence"
                overlays: root.overlays
                value: root.day.essence
                emptyText: "0"
                // The rise of the total, floating up at the figure's top trailing corner.
                EssenceGain {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    z: 1
                    total: root.day.essence
                }
            }
        }

        Flickable {
            id: listScroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: list.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            // The rows keep their views while the order changes: each sits at its place in the order and slides
            // there, so a row being dragged keeps its gesture.
            Item {
                id: list
                objectName: "pageList"
                x: 10
                width: listScroll.width - 20
                readonly property real pitch: 36 // a row and the gap below it
                implicitHeight: root.navigation.sidebarPlaces.length * pitch

                Repeater {
                    model: root.navigation.sidebarPlaces.length
                    delegate: SidebarRow {
                        id: row
                        required property int index
                        readonly property int page: index
                        readonly property int place: root.navigation.sidebarPlaces[index]
                        readonly property real placeY: place * list.pitch
                        readonly property bool dragging: root.navigation.draggingPage === page

                        width: list.width
                        entry: root.navigation.sidebarPages[place]
                        y: placeY
                        z: dragging ? 1 : 0
                        scale: dragging ? 1.03 : 1
                        transform: Translate {
                            y: row.dragging ? root.navigation.dragOffset : 0
                            Behavior on y {
                                enabled: !row.dragging && !MotionState.reduceMotion
                                SpringAnimation { spring: 5; damping: 0.45 }
                            }
                        }
                        Behavior on y {
                            enabled: !row.dragging && !MotionState.reduceMotion
                            SpringAnimation { spring: 6; damping: 0.5 }
                        }
                        Behavior on scale {
                            enabled: !MotionState.reduceMotion
                            SpringAnimation { spring: 8; damping: 0.35 }
                        }
                        onPlaceYChanged: root.navigation.setRowFrame(page, placeY, height)
                        Component.onCompleted: root.navigation.setRowFrame(page, placeY, height)
                        onClicked: root.navigation.show(page)

                        // A press held a moment without moving lifts the row; it then follows the pointer.
                        MouseArea {
                            objectName: "sidebarRowPress"
                            anchors.fill: parent
                            preventStealing: held
                            pressAndHoldInterval: root.navigation.liftMilliseconds
                            property real startY: 0
                            property point pressedAt
                            property bool held: false
                            property bool strayed: false
                            onPressed: mouse => {
                                pressedAt = Qt.point(mouse.x, mouse.y)
                                startY = mapToItem(list, mouse.x, mouse.y).y
                                held = false
                                strayed = false
                            }
                            onPositionChanged: mouse => {
                                if (held)
                                    root.navigation.moveSidebarRow(row.page, startY, mapToItem(list, mouse.x, mouse.y).y)
                                else if (Math.hypot(mouse.x - pressedAt.x, mouse.y - pressedAt.y) >= root.navigation.liftSlop)
                                    strayed = true
                            }
                            onPressAndHold: mouse => {
                                if (strayed)
                                    return
                                held = true
                                root.navigation.liftSidebarRow(row.page)
                            }
                            onReleased: if (held) root.navigation.dropSidebarRow()
                            onCanceled: if (held) root.navigation.dropSidebarRow()
                            onClicked: if (!held) row.clicked()
                        }
                    }
                }
            }

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: orderMenu.popup()
            }
            FittingMenu {
                id: orderMenu
                FittingMenuItem {
                    text: Texts.tr("Reset sidebar order")
                    onTriggered: root.navigation.resetSidebarOrder()
                }
                FittingMenuItem {
                    text: Texts.tr("Use the spaces sidebar")
                    onTriggered: root.navigation.classic = false
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 10

            // The gems row, framed in this sidebar.
            Loader {
                objectName: "gemsLoader"
                Layout.fillWidth: true
                Component.onCompleted: {
                    const source = root.pages ? root.pages.gemsSource() : ""
                    if (source.toString() !== "")
                        setSource(source, Object.assign({chip: false, bare: false}, root.pages.gemsProperties()))
                }
            }
            SidebarAccount {
                Layout.fillWidth: true
                model: root.model
                navigation: root.navigation
                status: root.status
            }
            RowLayout {
                spacing: 6
                Rectangle {
                    width: 7
                    height: 7
                    radius: 3.5
                    color: root.status.locked ? Appearance.gold : "#34c759"
                }
                Text {
                    objectName: "sidebarStatus"
                    text: root.status.classicLine
                    font: Font.sans(11)
                    color: Calm.label(2, Appearance.dark)
                }
            }
        }
    }
}
