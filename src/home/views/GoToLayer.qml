import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language

// The go-to palette over the whole window: a search field and the matching pages and actions. Arrows move the
// highlight, Return chooses, Escape or a click outside closes.
Item {
    id: root
    objectName: "goToLayer"

    required property QtObject palette

    visible: palette.open
    z: 100

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.35)
        MouseArea {
            anchors.fill: parent
            // Takes the hover from what the palette covers, so a tooltip under it goes when the palette opens.
            hoverEnabled: true
            onClicked: root.palette.close()
        }
    }

    Rectangle {
        id: panel
        objectName: "goToPanel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 90
        width: 560
        height: content.implicitHeight
        radius: 18
        color: Qt.alpha(Appearance.cardDeep, 0.98)
        border.width: 1
        border.color: Qt.alpha(Appearance.goldSoft, 0.3)

        // Clicks on the panel stay on the panel and never reach the dimmer.
        MouseArea {
            anchors.fill: parent
        }

        ColumnLayout {
            id: content
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: 16
                spacing: 10
                Symbol {
                    name: "magnifyingglass"
                    size: 16
                    color: Appearance.goldSoft
                }
                TextField {
                    id: field
                    objectName: "goToField"
                    Layout.fillWidth: true
                    placeholderText: Texts.tr("Go to a page or do something…")
                    // The design's secondary ink, readable on the panel in both appearances.
                    placeholderTextColor: Calm.label(2, Appearance.dark)
                    font: Font.sans(17)
                    color: Calm.label(1, Appearance.dark)
                    background: null
                    text: root.palette.query
                    onTextEdited: root.palette.query = text
                    Keys.onDownPressed: root.palette.moveDown()
                    Keys.onUpPressed: root.palette.moveUp()
                    Keys.onReturnPressed: root.palette.submit()
                    Keys.onEnterPressed: root.palette.submit()
                    Keys.onEscapePressed: root.palette.close()
                }
                Text {
                    text: "esc"
                    font: Font.mono(10, Font.Medium)
                    color: Calm.label(3, Appearance.dark)
                }
            }
            Rectangle {
                Layout.fillWidth: true
                implicitHeight: 1
                color: Theme.line(0.08, Appearance.dark)
            }
            ListView {
                id: list
                objectName: "goToList"
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(380, contentHeight + 16)
                Layout.margins: 8
                clip: true
                spacing: 2
                model: root.palette.items
                currentIndex: root.palette.selected
                highlightFollowsCurrentItem: false
                onCurrentIndexChanged: positionViewAtIndex(currentIndex, ListView.Contain)
                delegate: Rectangle {
                    id: row
                    objectName: "goToRow"
                    required property var modelData
                    required property int index
                    width: list.width
                    height: 38
                    radius: 10
                    color: index === root.palette.selected ? Qt.alpha(Appearance.gold, 0.16) : "transparent"

                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        spacing: 12
                        Symbol {
                            Layout.preferredWidth: 22
                            name: row.modelData.symbol
                            size: 14
                            color: Appearance.goldSoft
                        }
                        Text {
                            Layout.fillWidth: true
                            text: Texts.tr(row.modelData.title)
                            font: Font.sans(14, Font.Medium)
                            color: Calm.label(1, Appearance.dark)
                            elide: Text.ElideRight
                        }
                        Text {
                            text: Texts.tr(row.modelData.detail)
                            font: Font.sans(11)
                            color: Calm.label(2, Appearance.dark)
                        }
                    }
                    HoverHandler {
                        onHoveredChanged: if (hovered)
                                              root.palette.selected = row.index
                    }
                    TapHandler {
                        onTapped: root.palette.choose(row.index)
                    }
                }
            }
        }
    }

    onVisibleChanged: if (visible)
                          focusField()

    // Also called by whoever builds this layer for its first opening, when it is already visible.
    function focusField() {
        field.forceActiveFocus()
    }
}
