import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One of the season's lists: its items with a cross each, and a field that adds on Return. The page model keeps
// the rules; a refused text stays in the field.
Glass {
    id: root

    required property var list
    // Adds the text; true when it was taken, and the field empties.
    property var add: function(text) { return false }
    signal removeRequested(int index)

    eyebrow: root.list.title

    Repeater {
        model: root.list.items
        RowLayout {
            required property string modelData
            required property int index
            objectName: "seasonItem"
            width: root.width - 44
            spacing: 6
            Text {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                text: modelData
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font: Font.sans(13)
                color: Calm.label(1, Appearance.dark)
            }
            T.AbstractButton {
                objectName: "removeItem"
                Layout.alignment: Qt.AlignTop
                implicitWidth: 18
                implicitHeight: 18
                hoverEnabled: true
                contentItem: Symbol {
                    name: "xmark"
                    size: 10
                    color: Calm.label(2, Appearance.dark)
                }
                ToolTip.visible: hovered
                ToolTip.delay: 700
                ToolTip.text: Texts.tr("Remove")
                Accessible.name: Texts.tr("Remove")
                onClicked: root.removeRequested(index)
            }
        }
    }
    GlassField {
        objectName: "seasonField"
        width: root.width - 44
        implicitWidth: 100
        placeholderText: root.list.placeholder
        onAccepted: {
            if (root.add(text))
                clear()
        }
    }
}
