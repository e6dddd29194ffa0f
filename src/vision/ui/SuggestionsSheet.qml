import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// The suggested lists as tiles to pick, with or without their example cards; adding appends the picked lists.
Popup {
    id: root
    objectName: "suggestionsSheet"

    required property SuggestionsModel model

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 26
    width: parent ? Math.max(Math.min(parent.width - 160, 1060), Math.min(640, parent.width - 24)) : 640
    height: parent ? Math.max(Math.min(parent.height - 160, 720), Math.min(520, parent.height - 24)) : 520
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

        Eyebrow { text: Texts.tr("Suggested lists") }
        Text {
            text: Texts.tr("Which parts of life do you track?")
            font: Font.serif(28)
            color: Calm.label(1, Appearance.dark)
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: Texts.tr("Pick any. You can rename, reorder or delete them later.")
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
        }
        ScrollView {
            id: scroll
            width: parent.width
            height: root.availableHeight - y - footer.height - 14
            clip: true

            Flow {
                id: grid
                width: scroll.availableWidth
                spacing: 10
                readonly property int across: Math.max(1, Math.floor((width + 10) / (220 + 10)))
                readonly property real tileWidth: (width - (across - 1) * 10) / across

                Repeater {
                    model: root.model.suggestions
                    delegate: Rectangle {
                        required property var modelData
                        objectName: "suggestion-" + modelData.id
                        width: grid.tileWidth
                        height: tileColumn.implicitHeight + 24
                        radius: 12
                        color: Theme.line(modelData.chosen ? 0.08 : 0.03, Appearance.dark)
                        border.width: 1
                        border.color: modelData.chosen ? Qt.alpha(Appearance.goldSoft, 0.6) : Theme.line(0.1, Appearance.dark)

                        Column {
                            id: tileColumn
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 6
                            Item {
                                width: parent.width
                                height: tileTitle.implicitHeight
                                Text {
                                    id: tileTitle
                                    width: parent.width - 24
                                    text: modelData.title
                                    wrapMode: Text.Wrap
                                    font: Font.serif(18, Font.SerifSemibold)
                                    color: Calm.label(1, Appearance.dark)
                                }
                                Symbol {
                                    anchors.right: parent.right
                                    anchors.verticalCenter: parent.verticalCenter
                                    name: modelData.chosen ? "checkmark.circle.fill" : "circle"
                                    size: 14
                                    color: modelData.chosen ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                                }
                            }
                            Text {
                                width: parent.width
                                wrapMode: Text.Wrap
                                text: modelData.why
                                font: Font.sans(11)
                                color: Calm.label(2, Appearance.dark)
                            }
                            Text {
                                visible: text.length > 0
                                width: parent.width
                                text: modelData.examples
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                                font: Font.sans(11)
                                color: Calm.label(3, Appearance.dark)
                            }
                        }
                        TapHandler { onTapped: root.model.toggle(modelData.id) }
                    }
                }
            }
        }
        Row {
            id: footer
            width: parent.width
            spacing: 10
            LabelledSwitch {
                id: examples
                objectName: "withExamples"
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr("Include example cards")
                on: root.model.withExamples
                onFlipped: on => root.model.withExamples = on
            }
            Item { width: parent.width - examples.width - cancel.width - add.width - 30; height: 1 }
            SecondaryButtonStyle { id: cancel; text: Texts.tr("Cancel"); onClicked: root.close() }
            PrimaryButtonStyle {
                id: add
                objectName: "addSuggestions"
                text: root.model.addLabel
                enabled: root.model.canAdd
                onClicked: {
                    root.model.add()
                    root.close()
                }
            }
        }
    }
}
