import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// One permission: granted with a green check, or missing with a way to allow it.
Item {
    id: root

    property bool ok
    property string title
    property string why
    signal openRequested()

    width: parent ? parent.width : 400
    implicitHeight: Math.max(texts.implicitHeight, openButton.visible ? openButton.implicitHeight : 0)

    Symbol {
        id: mark
        anchors.verticalCenter: parent.verticalCenter
        name: root.ok ? "checkmark.circle.fill" : "circle.dashed"
        size: 18
        color: root.ok ? "#3fb950" : "orange"
    }
    Column {
        id: texts
        anchors.left: mark.right
        anchors.leftMargin: 12
        anchors.right: openButton.visible ? openButton.left : parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Text {
            width: parent.width
            text: root.title
            font: Font.sans(13, Font.Medium)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
        }
        Text {
            width: parent.width
            text: root.why
            font: Font.sans(12)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
        }
    }
    SecondaryButtonStyle {
        id: openButton
        objectName: root.objectName + "Open"
        visible: !root.ok
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: Texts.tr("Open")
        onClicked: root.openRequested()
    }
}
