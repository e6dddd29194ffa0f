import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// Why the last send failed, with the one action that helps: signing in, the plans, or sending again.
Item {
    id: root
    objectName: "chatErrorRow"

    required property ChatPageModel chat

    implicitHeight: Math.max(message.implicitHeight, action.visible ? action.implicitHeight : 0)

    Symbol {
        id: mark
        anchors { left: parent.left; top: message.top; topMargin: 1 }
        name: "exclamationmark.circle"
        size: 12
        color: "orange"
    }
    Text {
        id: message
        anchors { left: mark.right; leftMargin: 6; right: action.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.chat.errorText
        textFormat: Text.PlainText
        font: Font.sans(12)
        color: "orange"
        wrapMode: Text.Wrap
    }
    SecondaryButtonStyle {
        id: action
        objectName: "errorAction"
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        visible: root.chat.errorActionTitle !== ""
        width: visible ? implicitWidth : 0
        enabled: !root.chat.sending
        text: root.chat.errorActionTitle
        onClicked: root.chat.runErrorAction()
    }
}
