import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language

// The pages of the current space as tabs; the selected one carries a gold capsule. A tab's menu pins or
// unpins its page.
Item {
    id: root

    required property QtObject navigation

    implicitHeight: 36

    Row {
        id: tabs
        objectName: "tabRow"
        spacing: 4
        anchors.verticalCenter: parent.verticalCenter

        Repeater {
            model: root.navigation.tabs
            delegate: Rectangle {
                id: tab
                objectName: "spaceTab"
                required property var modelData
                width: tabLabel.implicitWidth + 28
                height: 30
                radius: 15
                color: modelData.selected ? Qt.alpha(Appearance.gold, 0.16) : tabHover.hovered ? Theme.line(0.05, Appearance.dark)
                                                                                          : "transparent"
                border.width: modelData.selected ? 1 : 0
                border.color: Qt.alpha(Appearance.goldSoft, 0.4)
                Behavior on color { ColorAnimation { duration: 150 } }

                Row {
                    id: tabLabel
                    anchors.centerIn: parent
                    spacing: 6
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: tab.modelData.symbol
                        size: 12
                        color: tab.modelData.selected ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.tr(tab.modelData.label)
                        font: Font.sans(13, tab.modelData.selected ? Font.Semibold : Font.Medium)
                        color: tab.modelData.selected ? Calm.label(1, Appearance.dark) : Calm.label(2, Appearance.dark)
                    }
                }
                HoverHandler {
                    id: tabHover
                }
                TapHandler {
                    onTapped: root.navigation.show(tab.modelData.page)
                }
                TapHandler {
                    acceptedButtons: Qt.RightButton
                    onTapped: tabMenu.popup()
                }
                Menu {
                    id: tabMenu
                    MenuItem {
                        text: tab.modelData.pinned ? Texts.tr("Unpin from sidebar") : Texts.tr("Pin to sidebar")
                        onTriggered: root.navigation.togglePin(tab.modelData.page)
                    }
                }
            }
        }
    }
}
