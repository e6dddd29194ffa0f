import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// The first conversation's opening card: the companion introduces itself and asks what to call the user.
Rectangle {
    id: root
    objectName: "firstMeeting"

    required property ChatPageModel chat

    implicitHeight: column.implicitHeight + 48
    radius: 20
    color: Theme.line(0.035, Appearance.dark)
    border.width: 1
    border.color: Qt.alpha(Appearance.gold, 0.3)

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 24 }
        spacing: 16
        Row {
            width: parent.width
            spacing: 14
            Orb { size: 48; glow: 12; anchors.verticalCenter: parent.verticalCenter }
            Text {
                objectName: "meetingQuestion"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 48 - 14
                text: root.chat.greeting
                textFormat: Text.PlainText
                font: Font.serif(26)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.WordWrap
            }
        }
        Row {
            spacing: 10
            visible: root.chat.meetAvailable
            GlassField {
                id: name
                objectName: "meetName"
                width: 220
                font: Font.sans(15)
                placeholderText: Texts.tr("Your first name")
                onAccepted: root.chat.meet(text)
            }
            PrimaryButtonStyle {
                large: true
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr("Start talking")
                onClicked: root.chat.meet(name.text)
            }
            QuietButtonStyle {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr("Skip")
                onClicked: root.chat.meet("")
            }
        }
    }
}
