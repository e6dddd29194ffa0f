import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Home

// The four spaces in the user's order, the pinned pages (or three to pin), and at the foot the account, the
// look's key or the lock's end, and the palette, full-screen and settings buttons. Rows are reordered by
// dragging one onto another of its kind.
Rectangle {
    id: root
    objectName: "spacesSidebar"

    required property QtObject model
    required property QtObject navigation
    required property QtObject home
    required property QtObject day
    required property QtObject companion
    required property SidebarStatus status
    // Where a click on a figure opens its detail.
    property QtObject overlays: null

    readonly property QtObject palette: home.palette

    color: Appearance.cardDeep

    Rectangle {
        anchors.right: parent.right
        width: 1
        height: parent.height
        color: Theme.line(0.06, Appearance.dark)
    }

    // The row being dragged, drawn under the pointer; drops land on the rows' drop areas.
    Rectangle {
        id: ghost
        objectName: "dragGhost"
        property string payload
        property string label
        visible: Drag.active
        width: 180
        height: 34
        radius: 12
        z: 10
        // It lifts off the row as the drag begins.
        scale: Drag.active ? 1.03 : 0.97
        opacity: Drag.active ? 1 : 0
        Behavior on scale {
            enabled: !MotionState.reduceMotion
            SpringAnimation { spring: 8; damping: 0.35 }
        }
        Behavior on opacity {
            enabled: !MotionState.reduceMotion
            NumberAnimation { duration: 120 }
        }
        color: Qt.alpha(Appearance.gold, 0.16)
        border.color: Qt.alpha(Appearance.goldSoft, 0.4)
        Drag.hotSpot.x: width / 2
        Drag.hotSpot.y: height / 2
        Text {
            anchors.centerIn: parent
            text: Texts.tr(ghost.label)
            font: Font.sans(13, Font.Medium)
            color: Calm.label(1, Appearance.dark)
        }
    }

    function beginDrag(row, payload, label) {
        const at = row.mapToItem(root, 0, 0)
        ghost.x = at.x
        ghost.y = at.y
        ghost.payload = payload
        ghost.label = label
        ghost.Drag.active = true
    }
    function moveDrag(row, translation) {
        const at = row.mapToItem(root, translation.x, translation.y)
        ghost.x = at.x
        ghost.y = at.y
    }
    function endDrag() {
        ghost.Drag.drop()
        ghost.Drag.active = false
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // Everything above the foot scrolls when the window is too short for it.
        Flickable {
            id: upperScroll
            objectName: "sidebarScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: width
            contentHeight: upper.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

        ColumnLayout {
            id: upper
            width: upperScroll.width
            spacing: 0

        // The window's own title bar and menu bar sit above the sidebar here, so the brand row needs no room for
        // buttons drawn over the sidebar's top: it starts as far down as it sits in from the sides.
        RowLayout {
            objectName: "brandRow"
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.topMargin: 18
            Layout.bottomMargin: 12
            spacing: 8
            Accessible.name: "Ostrelle OS"

            // The row lays its items out at their implicit height: a plain height was stretched back to 28.
            TorvanelMark {
                implicitHeight: 10
            }
            Text {
                text: "OSTRELLE OS"
                font: Calm.tracked(Font.mono(9, Font.Semibold), 1.8)
                color: Appearance.gold
                fontSizeMode: Text.HorizontalFit
                minimumPointSize: font.pointSize * 0.8
            }
            Item {
                Layout.fillWidth: true
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            implicitHeight: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(Appearance.goldSoft, 0.22) }
                GradientStop { position: 1; color: Theme.line(0.03, Appearance.dark) }
            }
        }

        CompanionCard {
            Layout.fillWidth: true
            Layout.topMargin: 14
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            Layout.bottomMargin: 18
            model: root.model
            day: root.day
            companion: root.companion
            overlays: root.overlays
            pages: root.home ? root.home.pages : null
        }

        SidebarHeading {
            label: "Spaces"
        }

        ColumnLayout {
            objectName: "spaceList"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            spacing: 6

            Repeater {
                model: root.navigation.spaces
                delegate: SpaceRow {
                    id: spaceRow
                    required property var modelData
                    Layout.fillWidth: true
                    entry: modelData
                    opacity: ghost.Drag.active && ghost.payload === modelData.payload ? 0.45 : 1
                    onClicked: root.navigation.showSpace(modelData.space)

                    DragHandler {
                        target: null
                        onActiveChanged: active ? root.beginDrag(spaceRow, spaceRow.modelData.payload,
                                                                 spaceRow.modelData.title) : root.endDrag()
                        onTranslationChanged: root.moveDrag(spaceRow, translation)
                    }
                    DropArea {
                        anchors.fill: parent
                        onDropped: drop => drop.accepted = root.navigation.reorder(
                                       drop.source ? drop.source.payload : "", spaceRow.modelData.payload)
                    }
                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: spaceMenu.popup()
                    }
                }
            }
        }

        SidebarHeading {
            label: root.navigation.pinHeading
            Layout.topMargin: 14
        }

        ColumnLayout {
            objectName: "pinList"
            Layout.fillWidth: true
            Layout.leftMargin: 10
            Layout.rightMargin: 10
            spacing: 4

            Repeater {
                model: root.navigation.pinned
                delegate: PinnedRow {
                    id: pinRow
                    required property var modelData
                    Layout.fillWidth: true
                    entry: modelData
                    opacity: ghost.Drag.active && ghost.payload === modelData.payload ? 0.45 : 1
                    onClicked: root.navigation.show(modelData.page)

                    DragHandler {
                        target: null
                        onActiveChanged: active ? root.beginDrag(pinRow, pinRow.modelData.payload,
                                                                 pinRow.modelData.label) : root.endDrag()
                        onTranslationChanged: root.moveDrag(pinRow, translation)
                    }
                    DropArea {
                        anchors.fill: parent
                        onDropped: drop => drop.accepted = root.navigation.reorder(
                                       drop.source ? drop.source.payload : "", pinRow.modelData.payload)
                    }
                    TapHandler {
                        acceptedButtons: Qt.RightButton
                        onTapped: {
                            pinMenu.page = pinRow.modelData.page
                            pinMenu.popup()
                        }
                    }
                }
            }
            Repeater {
                model: root.navigation.pinned.length > 0 ? [] : root.navigation.suggestions
                delegate: PinSuggestionRow {
                    required property var modelData
                    Layout.fillWidth: true
                    entry: modelData
                    onClicked: root.navigation.togglePin(modelData.page)
                }
            }
        }

        }
        }

        ColumnLayout {
            objectName: "bottomBlock"
            Layout.fillWidth: true
            Layout.margins: 16
            spacing: 10

            SidebarAccount {
                Layout.fillWidth: true
                model: root.model
                navigation: root.navigation
                status: root.status
            }

            // The status and the three tools share a line while both fit at their own widths; in a narrow column or
            // at a larger text size the tools go to a line of their own, so the status is never squeezed or cut.
            GridLayout {
                objectName: "statusTools"
                Layout.fillWidth: true
                columns: statusLine.implicitWidth + toolRow.implicitWidth + columnSpacing <= width ? 2 : 1
                columnSpacing: 6
                rowSpacing: 10

                RowLayout {
                    id: statusLine
                    spacing: 6
                    Layout.fillWidth: true

                    Rectangle {
                        implicitWidth: 7
                        implicitHeight: 7
                        radius: 3.5
                        color: root.status.locked ? Appearance.gold : "#34c759"
                    }
                    Text {
                        objectName: "sidebarStatus"
                        text: root.status.spacesLine
                        font: Font.sans(11)
                        color: Calm.label(2, Appearance.dark)
                    }
                    SidebarKeycap {
                        visible: !root.status.locked
                        text: "Ctrl+Alt Space"
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }

                RowLayout {
                    id: toolRow
                    spacing: 6
                    Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                    ToolCircle {
                        objectName: "goToButton"
                        symbol: "magnifyingglass"
                        tip: Texts.tr("Go to any page or action (Ctrl+K)")
                        onClicked: root.palette.open = true
                    }
                    ToolCircle {
                        objectName: "fullScreenButton"
                        symbol: root.home.fullScreenSymbol
                        tip: root.home.fullScreenHelp
                        onClicked: root.home.toggleImmersive()
                    }
                    ToolCircle {
                        objectName: "settingsButton"
                        symbol: "gearshape"
                        tip: root.home.settingsHelp
                        onClicked: root.navigation.showSettings()
                    }
                }
            }
        }
    }

    // One menu for the space rows and one for the pinned rows, of the row right-clicked: the rows are made again on
    // every switch of pages, and a menu of each would be made with them.
    FittingMenu {
        id: spaceMenu
        objectName: "spaceMenu"
        FittingMenuItem {
            text: Texts.tr("Use the classic sidebar")
            onTriggered: root.navigation.classic = true
        }
    }
    FittingMenu {
        id: pinMenu
        objectName: "pinMenu"
        property var page: null
        FittingMenuItem {
            text: Texts.tr("Unpin from sidebar")
            onTriggered: root.navigation.togglePin(pinMenu.page)
        }
    }
}
