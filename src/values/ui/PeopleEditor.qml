import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Values

// The people to reach on a hard night: a row per person with its remove button, the entry row and the privacy
// line. Every rule is the editor model's.
Column {
    id: root

    required property PeopleEditorModel editor

    spacing: 10

    Repeater {
        model: root.editor.rows
        RowLayout {
            required property var modelData
            objectName: "personRow"
            width: root.width
            spacing: 10
            Symbol {
                name: "person.crop.circle"
                size: 18
                color: Appearance.goldSoft
            }
            Column {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    width: parent.width
                    text: modelData.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Font.sans(14, Font.Semibold)
                    color: Calm.label(1, Appearance.dark)
                }
                Text {
                    visible: modelData.reach !== ""
                    width: parent.width
                    text: modelData.reach
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Font.sans(11)
                    color: Calm.label(2, Appearance.dark)
                }
            }
            T.AbstractButton {
                objectName: "removePerson"
                implicitWidth: 22
                implicitHeight: 22
                hoverEnabled: true
                contentItem: Symbol {
                    name: "xmark"
                    size: 11
                    color: Calm.label(2, Appearance.dark)
                }
                ToolTip.visible: hovered
                ToolTip.delay: 700
                ToolTip.text: Texts.tr("Remove")
                Accessible.name: Texts.tr("Remove")
                onClicked: root.editor.remove(modelData.id)
            }
        }
    }
    RowLayout {
        width: parent.width
        spacing: 8
        GlassField {
            id: name
            objectName: "personName"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            placeholderText: Texts.tr("Name")
        }
        GlassField {
            id: reach
            objectName: "personReach"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            placeholderText: Texts.tr("Phone or email (optional)")
        }
        SecondaryButtonStyle {
            objectName: "addPerson"
            text: Texts.tr("Add")
            enabled: root.editor.canAdd(name.text)
            onClicked: {
                if (root.editor.add(name.text, reach.text)) {
                    name.clear()
                    reach.clear()
                }
            }
        }
    }
    Text {
        objectName: "peoplePrivacy"
        width: parent.width
        text: root.editor.privacyLine
        font: Font.sans(11)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.WordWrap
    }
}
