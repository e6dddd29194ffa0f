// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// One blocked app or site with its unblock button; "Locked" and disabled while a lock holds.
Item {
    id: root

    property string icon
    property string name
    property bool locked: false
    signal unblock()

    implicitHeight: 30

    Symbol {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        name: root.icon
        size: 13
        color: Calm.label(2, Appearance.dark)
    }
    Text {
        anchors.left: glyph.right
        anchors.leftMargin: 10
        anchors.right: button.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.name
        textFormat: Text.PlainText
        font: Font.sans(13)
        color: Calm.label(1, Appearance.dark)
        elide: Text.ElideRight
    }
    QuietButtonStyle {
        id: button
        objectName: "unblockButton"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: root.locked ? Texts.tr("Locked") : Texts.tr("Unblock")
        enabled: !root.locked
        onClicked: root.unblock()
    }
}
