import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Vision

// A pasted note and, live, the lists and cards it makes; adding hands them to the board.
Popup {
    id: root
    objectName: "pasteSheet"

    required property PasteModel model

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 26
    width: parent ? Math.min(620, parent.width - 24) : 620
    height: parent ? Math.min(560, parent.height - 24) : 560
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
        spacing: 12

        Eyebrow { text: Texts.tr("Paste from Notes") }
        Text {
            text: Texts.tr("Paste a note")
            font: Font.serif(26)
            color: Calm.label(1, Appearance.dark)
        }
        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: Texts.tr("In Apple Notes, select the note's text and copy it (Ctrl+A, Ctrl+C), then paste here. A heading or a line ending in \":\" starts a list; each bullet or line under it is a card.")
            font: Font.sans(12)
            color: Calm.label(2, Appearance.dark)
        }
        Rectangle {
            width: parent.width
            height: Math.max(140, root.availableHeight - y - preview.height - footer.height - 24)
            radius: 12
            color: Theme.line(0.05, Appearance.dark)
            ScrollView {
                anchors.fill: parent
                anchors.margins: 10
                TextArea {
                    objectName: "noteField"
                    text: root.model.text
                    wrapMode: TextEdit.Wrap
                    font: Font.sans(13)
                    color: Calm.label(1, Appearance.dark)
                    background: null
                    onTextChanged: root.model.text = text
                }
            }
        }
        Text {
            id: preview
            objectName: "pastePreview"
            width: parent.width
            text: root.model.preview
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font: Font.sans(11)
            color: Appearance.goldSoft
        }
        Row {
            id: footer
            spacing: 10
            anchors.right: parent.right
            SecondaryButtonStyle { text: Texts.tr("Cancel"); onClicked: root.close() }
            PrimaryButtonStyle {
                objectName: "addPasted"
                text: Texts.tr("Add to board")
                enabled: root.model.canAdd
                onClicked: {
                    root.model.add()
                    root.close()
                }
            }
        }
    }
}
