import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// The suggested habits as tiles to pick, and one habit of your own; "Add" appends them all at once.
Popup {
    id: root
    objectName: "addHabitsSheet"

    required property AddHabitsSheetModel model

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 26
    width: parent ? Math.min(640, parent.width - 24) : 640
    height: parent ? Math.min(implicitHeight, parent.height - 24) : implicitHeight
    closePolicy: Popup.CloseOnEscape
    onAboutToShow: root.model.reset()

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
    background: Rectangle {
        radius: 22
        color: Appearance.cardDeep
        border.width: 1
        border.color: Theme.line(0.12, Appearance.dark)
    }

    contentItem: Column {
        spacing: 14

        Eyebrow { text: QT_TRID_NOOP("New habits") }
        Text {
            width: parent.width
            text: Texts.tr("What will you do every day?")
            font: Font.serif(28)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        ScrollView {
            id: scroll
            objectName: "suggestionGrid"
            width: parent.width
            // At most the window less room for the rest of the sheet at the text size, at least 160.
            height: Math.min(grid.implicitHeight, Math.max(160, (root.parent ? root.parent.height : 720) - 72
                                                                - Math.round(Font.pixels(Font.mono(360)))))
            clip: true

            Flow {
                id: grid
                width: scroll.availableWidth
                spacing: 8
                readonly property int across: Math.max(1, Math.floor((width + 8) / (230 + 8)))
                readonly property real tileWidth: (width - (across - 1) * 8) / across

                Repeater {
                    model: root.model.suggestions
                    delegate: Rectangle {
                        id: tile
                        required property var modelData
                        objectName: "suggestion-" + modelData.key
                        width: grid.tileWidth
                        height: tileRow.implicitHeight + 20
                        radius: 10
                        color: Theme.line(modelData.chosen ? 0.08 : 0.03, Appearance.dark)
                        border.width: 1
                        border.color: modelData.chosen ? Qt.alpha(Appearance.goldSoft, 0.6) : Theme.line(0.1, Appearance.dark)

                        Row {
                            id: tileRow
                            x: 10
                            y: 10
                            width: parent.width - 20
                            spacing: 10
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                width: 20
                                name: tile.modelData.symbol
                                size: 16
                                color: Appearance.goldSoft
                            }
                            Column {
                                anchors.verticalCenter: parent.verticalCenter
                                width: parent.width - 20 - 16 - 20
                                spacing: 1
                                Text {
                                    width: parent.width
                                    text: tile.modelData.name
                                    font: Font.sans(13, Font.Medium)
                                    color: Calm.label(1, Appearance.dark)
                                    elide: Text.ElideRight
                                }
                                Text {
                                    width: parent.width
                                    text: tile.modelData.partName
                                    font: Font.sans(10)
                                    color: Calm.label(2, Appearance.dark)
                                    elide: Text.ElideRight
                                }
                            }
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: tile.modelData.chosen ? "checkmark.circle.fill" : "circle"
                                size: 16
                                color: tile.modelData.chosen ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                            }
                        }
                        TapHandler { onTapped: root.model.toggle(tile.modelData.key) }
                    }
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: Theme.line(0.08, Appearance.dark) }
        Text {
            text: Texts.tr("Or your own")
            font: Font.sans(13, Font.Semibold)
            color: Calm.label(1, Appearance.dark)
        }
        HabitFields {
            width: parent.width
            draft: root.model.custom
        }
        Row {
            anchors.right: parent.right
            spacing: 10
            SecondaryButtonStyle { text: QT_TRID_NOOP("Cancel"); onClicked: root.close() }
            PrimaryButtonStyle {
                objectName: "addHabits"
                text: QT_TRID_NOOP("Add")
                enabled: root.model.canAdd
                onClicked: {
                    root.model.add()
                    root.close()
                }
            }
        }
    }
}
