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

    menuBar: MenuBar {
        id: bar
        objectName: "mainMenuBar"

        Instantiator {
            model: window.mainMenu.menus
            delegate: Menu {
                id: menu
                required property var modelData
                title: modelData.title

                Instantiator {
                    model: menu.modelData.items
                    delegate: MenuItem {
                        required property var modelData
                        text: modelData.title
                        enabled: !modelData.separator
                        height: modelData.separator ? 9 : implicitHeight
                        action: Action {
                            text: modelData.title
                            shortcut: modelData.shortcut
                            onTriggered: window.mainMenu.trigger(modelData.command)
                        }
                    }
                    onObjectAdded: (index, object) => menu.insertItem(index, object)
                    onObjectRemoved: (index, object) => menu.removeItem(object)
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
