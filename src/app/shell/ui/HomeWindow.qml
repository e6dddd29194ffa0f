import QtQuick
import QtQuick.Controls
import QtQuick.Window
import VellmoraQuibra.Design
import VellmoraQuibra.Home

// The home window: the menu bar, then the root view inside the text-size and visibility wrappers.
ApplicationWindow {
    id: window
    objectName: "homeWindow"

    required property QtObject model
    required property QtObject mainMenu
    required property QtObject events
    required property QtObject home
    required property QtObject day
    required property QtObject companion
    required property QtObject overlays
    required property SidebarStatus status

    // Whether a sheet is attached; the root view's sheets report here.
    property bool sheetOpen: home !== null && (home.showKeys || home.palette.open)

    width: 1060
    height: 720
    minimumWidth: 760
    minimumHeight: 520
    title: "Ostrelle OS"
    color: Appearance.ink

    menuBar: FittingMenuBar {
        id: bar
        objectName: "mainMenuBar"

        delegate: FittingMenuBarItem {
            objectName: "menuBarItem"
        }

        Instantiator {
            model: window.mainMenu.menus
            // As wide as its widest item, so it fits its titles and their shortcuts.
            delegate: FittingMenu {
                id: barMenu
                required property var modelData
                title: modelData.title

                Instantiator {
                    model: barMenu.modelData.items
                    delegate: FittingMenuItem {
                        id: menuItem
                        required property var modelData
                        text: modelData.title
                        enabled: !modelData.separator
                        height: modelData.separator ? 9 : implicitHeight
                        // The title, and the shortcut at the right end in the interface language.
                        contentItem: Item {
                            implicitWidth: titleText.implicitWidth
                                           + (keysText.text.length > 0 ? keysText.implicitWidth + 32 : 0)
                            implicitHeight: titleText.implicitHeight
                            Text {
                                id: titleText
                                anchors.verticalCenter: parent.verticalCenter
                                text: menuItem.text
                                font: menuItem.font
                                color: menuItem.ink
                            }
                            Text {
                                id: keysText
                                objectName: "menuShortcut"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                text: menuItem.modelData.shortcutText
                                font: menuItem.font
                                color: titleText.color
                                opacity: 0.65
                            }
                        }
                        // A separator entry is a hairline between the groups.
                        Rectangle {
                            visible: menuItem.modelData.separator
                            x: menuItem.leftPadding
                            y: Math.round(menuItem.height / 2)
                            width: menuItem.availableWidth
                            height: 1
                            color: MenuLook.separator(Appearance.dark)
                        }
                        action: Action {
                            text: modelData.title
                            shortcut: modelData.shortcut
                            onTriggered: window.mainMenu.trigger(modelData.command)
                        }
                    }
                    onObjectAdded: (index, object) => barMenu.insertItem(index, object)
                    onObjectRemoved: (index, object) => barMenu.removeItem(object)
                }
            }
            onObjectAdded: (index, object) => bar.insertMenu(index, object)
            onObjectRemoved: (index, object) => bar.removeMenu(object)
        }
    }

    TracksWindowVisibility {
        anchors.fill: parent

        FollowsTextSize {
            anchors.fill: parent
            content: Component {
                RootView {
                    model: window.model
                    home: window.home
                    day: window.day
                    companion: window.companion
                    overlays: window.overlays
                    status: window.status
                }
            }
        }
    }
}
