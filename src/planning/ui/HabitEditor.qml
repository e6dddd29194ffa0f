import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// One habit's fields on a copy: "Save" stores them, "Cancel" drops them, "Delete" removes the habit at once.
Popup {
    id: root
    objectName: "habitEditor"

    required property HabitEditorModel model

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    padding: 26
    width: parent ? Math.min(520, parent.width - 24) : 520
    closePolicy: Popup.CloseOnEscape

    Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.45) }
    background: Rectangle {
        radius: 22
        color: Appearance.cardDeep
        border.width: 1
        border.color: Theme.line(0.12, Appearance.dark)
    }

    contentItem: Column {
        spacing: 14

        Eyebrow { text: QT_TRID_NOOP("Edit habit") }
        HabitFields {
            width: parent.width
            draft: root.model.draft
        }
        Item {
            width: parent.width
            height: buttons.implicitHeight
            QuietButtonStyle {
                objectName: "deleteHabit"
                anchors.verticalCenter: parent.verticalCenter
                text: QT_TRID_NOOP("Delete")
                tint: "#e0685c"
                onClicked: {
                    root.model.remove()
                    root.close()
                }
            }
            Row {
                id: buttons
                anchors.right: parent.right
                spacing: 10
                SecondaryButtonStyle { text: QT_TRID_NOOP("Cancel"); onClicked: root.close() }
                PrimaryButtonStyle {
                    objectName: "saveHabit"
                    text: QT_TRID_NOOP("Save")
                    enabled: root.model.draft.named
                    onClicked: {
                        root.model.save()
                        root.close()
                    }
                }
            }
        }
    }
}
