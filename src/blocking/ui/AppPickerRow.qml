// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Blocking

// One installed app: its icon, its name and whether it is blocked.
Item {
    id: root

    property var app
    signal changed(bool on)

    implicitHeight: 34

    Image {
        id: icon
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        sourceSize: Qt.size(44, 44)
        source: root.app.iconSource
        visible: status === Image.Ready
    }
    Symbol {
        anchors.centerIn: icon
        visible: !icon.visible
        name: "app.dashed"
        size: 16
        color: Calm.label(2, Appearance.dark)
    }
    Text {
        anchors.left: icon.right
        anchors.leftMargin: 10
        anchors.right: toggle.left
        anchors.rightMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        text: root.app.name
        textFormat: Text.PlainText
        font: Font.sans(13)
        color: Calm.label(1, Appearance.dark)
        elide: Text.ElideRight
    }
    GuardSwitch {
        id: toggle
        objectName: "appSwitch"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        checked: root.app.blocked
        onChanged: on => {
            root.changed(on)
            // The switch shows what the model says, also when an unblock was declined.
            checked = Qt.binding(() => root.app.blocked)
        }
    }
}
