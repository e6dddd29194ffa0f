import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// What the user is told once about saving conversations (why they aren't saved, or where an unreadable file was
// moved), until the button closes it.
Item {
    id: root
    objectName: "chatVaultNotice"

    required property QtObject chat

    visible: root.chat.vaultNotice !== ""
    implicitHeight: visible ? Math.max(message.implicitHeight, close.implicitHeight) + 16 : 0

    Symbol {
        id: mark
        anchors { left: parent.left; leftMargin: 28; top: message.top; topMargin: 1 }
        name: "exclamationmark.circle"
        size: 12
        color: "orange"
    }
    Text {
        id: message
        objectName: "vaultNoticeText"
        anchors { left: mark.right; leftMargin: 6; right: close.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        text: root.chat.vaultNotice
        textFormat: Text.PlainText
        font: Font.sans(12)
        color: "orange"
        wrapMode: Text.Wrap
    }
    SecondaryButtonStyle {
        id: close
        objectName: "vaultNoticeClose"
        anchors { right: parent.right; rightMargin: 28; verticalCenter: parent.verticalCenter }
        text: Texts.tr("OK")
        onClicked: root.chat.dismissVaultNotice()
    }
}
