import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language

// The single list of all twenty pages in the user's order: press a row a moment, then drag it to its place.
Rectangle {
    id: root
    objectName: "classicSidebar"

    required property QtObject model
    required property QtObject navigation
    property QtObject pages: null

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

        RowLayout {
            Layout.leftMargin: 18
            Layout.rightMargin: 18
            Layout.topMargin: 44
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
                    font: Font.serif(13, Font.SerifSemibold)
                    color: Calm.label(1, Appearance.dark)
                }
                Text {
                    text: "Torvanel · QUIBRA"
                    font: Calm.tracked(Font.mono(9, Font.Semibold), 1.6)
                    color: Appearance.gold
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
                emptyText: "—"
            }
            SidebarStat {
                Layout.fillWidth: true
                label: "ESSENCE"
                emptyText: "0"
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

            Column {
                id: list
                objectName: "pageList"
                x: 10
                width: listScroll.width - 20
                spacing: 2

                Repeater {
                    model: root.navigation.sidebarPages
                    delegate: SidebarRow {
                        id: row
                        required property var modelData
                        width: list.width
                        entry: modelData
                        onClicked: root.navigation.show(modelData.page)
                        onYChanged: root.navigation.setRowFrame(modelData.page, y, height)
                        onHeightChanged: root.navigation.setRowFrame(modelData.page, y, height)
                        Component.onCompleted: root.navigation.setRowFrame(modelData.page, y, height)

                        property real grab: 0
                        DragHandler {
                            target: null
                            yAxis.enabled: true
                            xAxis.enabled: false
                            onActiveChanged: if (active)
                                                 row.grab = centroid.pressPosition.y - row.height / 2
                            onTranslationChanged: if (active)
                                                      root.navigation.dragSidebarRow(
                                                          row.modelData.page,
                                                          row.y + centroid.position.y - row.grab)
                        }
                    }
                }
            }

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: orderMenu.popup()
            }
            Menu {
                id: orderMenu
                MenuItem {
                    text: Texts.tr("Reset sidebar order")
                    onTriggered: root.navigation.resetSidebarOrder()
                }
                MenuItem {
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
            }
            RowLayout {
                spacing: 6
                Rectangle {
                    width: 7
                    height: 7
                    radius: 3.5
                    color: root.model.lockedUntil === undefined ? "#34c759" : Appearance.gold
                }
                Text {
                    text: root.model.lockedUntil === undefined
                          ? Texts.tr("Vellmora on · Ctrl+Alt+Space")
                          : Texts.trf("Locked until %@", [Qt.formatTime(root.model.lockedUntil, Locale.ShortFormat)])
                    font: Font.sans(11)
                    color: Calm.label(2, Appearance.dark)
                }
            }
        }
    }
}
