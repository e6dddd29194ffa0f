import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// The pages of the current space as tabs on a capsule strip; the selected one carries a gold capsule that glides
// to the tab picked. In the Today space a divider and shortcuts to pages of other spaces follow the tabs. The row
// scrolls sideways when it is wider than the strip, keeps the selected tab in view and fades out at its trailing
// tenth. A tab's or shortcut's menu pins or unpins its page.
Item {
    id: root

    required property QtObject navigation

    implicitHeight: 38

    // The strip: a capsule in the card's deep colour with a fine rim.
    Rectangle {
        id: strip
        anchors.fill: parent
        radius: height / 2
        color: Appearance.cardDeep
        border.width: 1
        border.color: Theme.line(0.08, Appearance.dark)
    }

    Flickable {
        id: scroller
        objectName: "tabScroller"
        anchors.fill: parent
        anchors.margins: 4
        contentWidth: tabs.width
        contentHeight: height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        // The selected tab's capsule, under the row: it moves and resizes from the old tab to the new one.
        Rectangle {
            id: capsule
            objectName: "tabCapsule"
            readonly property Item tab: tabs.selected
            visible: tab !== null
            x: tab ? tab.x : 0
            width: tab ? tab.width : 0
            height: 30
            anchors.verticalCenter: parent.verticalCenter
            radius: height / 2
            color: Qt.alpha(Appearance.gold, 0.16)
            border.width: 1
            border.color: Qt.alpha(Appearance.goldSoft, 0.45)
            Behavior on x {
                enabled: !MotionState.reduceMotion
                NumberAnimation { duration: 280; easing.type: Easing.OutCubic }
            }
            Behavior on width {
                enabled: !MotionState.reduceMotion
                NumberAnimation { duration: 280; easing.type: Easing.OutCubic }
            }
        }

        Row {
            id: tabs
            objectName: "tabRow"
            spacing: 6
            anchors.verticalCenter: parent.verticalCenter

            // The tab that is selected now, for the capsule.
            property Item selected: null

            Repeater {
                model: root.navigation.tabs
                delegate: TabButton {
                    id: spaceTab
                    objectName: "spaceTab"
                    selectedTab: modelData.selected
                    onSelectedTabChanged: if (selectedTab) tabs.selected = spaceTab
                    Component.onCompleted: if (selectedTab) tabs.selected = spaceTab
                }
            }
            Item {
                objectName: "tabDivider"
                visible: root.navigation.shortcuts.length > 0
                width: visible ? 9 : 0
                height: 16
                anchors.verticalCenter: parent.verticalCenter
                Rectangle {
                    anchors.centerIn: parent
                    width: 1
                    height: 16
                    color: Theme.line(0.12, Appearance.dark)
                }
            }
            Repeater {
                model: root.navigation.shortcuts
                delegate: TabButton {
                    objectName: "spaceShortcut"
                    horizontalPadding: 11
                    inkOpacity: 0.85
                    help: Texts.trf("Open %@", [modelData.label])
                }
            }
        }

        // The selected tab is always in view: a tab stepped to beyond an edge scrolls in, once the row has placed it.
        function reveal() {
            const item = tabs.selected
            if (!item)
                return
            if (item.x < contentX)
                contentX = item.x
            else if (item.x + item.width > contentX + width)
                contentX = item.x + item.width - width
        }
        Connections {
            target: tabs
            function onSelectedChanged() { Qt.callLater(scroller.reveal) }
        }
        Connections {
            target: tabs.selected
            function onXChanged() { Qt.callLater(scroller.reveal) }
            function onWidthChanged() { Qt.callLater(scroller.reveal) }
        }
        onWidthChanged: Qt.callLater(scroller.reveal)
        onContentWidthChanged: Qt.callLater(scroller.reveal)
    }

    // The trailing tenth of the row fades into the strip while the row goes on past it.
    Rectangle {
        objectName: "tabFade"
        visible: scroller.contentX + scroller.width < scroller.contentWidth - 1
        anchors { top: scroller.top; bottom: scroller.bottom; right: scroller.right }
        width: scroller.width * 0.1
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(Appearance.cardDeep, 0) }
            GradientStop { position: 1; color: Appearance.cardDeep }
        }
    }

    // A tab or a shortcut: the page's symbol and tab title on one line; a click shows the page, the menu pins it.
    component TabButton: Item {
        id: tab

        required property var modelData
        property bool selectedTab: false
        property real horizontalPadding: 13
        property real inkOpacity: 1
        property string help

        width: label.implicitWidth + 2 * horizontalPadding
        height: 30

        Row {
            id: label
            anchors.centerIn: parent
            spacing: 6
            opacity: tab.inkOpacity
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: tab.modelData.symbol
                size: 12
                color: tab.selectedTab ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr(tab.modelData.label)
                font: Font.sans(12, tab.selectedTab ? Font.Semibold : Font.Medium)
                color: tab.selectedTab ? Calm.label(1, Appearance.dark) : Calm.label(2, Appearance.dark)
            }
        }
        HoverHandler {
            id: hover
        }
        ToolTip.visible: hover.hovered && help.length > 0
        ToolTip.delay: 600
        ToolTip.text: help
        TapHandler {
            onTapped: root.navigation.show(tab.modelData.page)
        }
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: {
                tabMenu.entry = tab.modelData
                tabMenu.popup()
            }
        }
    }

    // One menu for every tab and shortcut, of the one right-clicked: the rows are made again on every switch of
    // pages, and a menu of each would be made with them.
    FittingMenu {
        id: tabMenu
        objectName: "tabMenu"
        property var entry: null
        FittingMenuItem {
            text: tabMenu.entry && tabMenu.entry.pinned ? Texts.tr("Unpin from sidebar") : Texts.tr("Pin to sidebar")
            onTriggered: root.navigation.togglePin(tabMenu.entry.page)
        }
    }
}
