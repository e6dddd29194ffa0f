import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// One message: the user's words on the right in a gold bubble; the companion's on the left beside the orb,
// under the names of the Council when it sat in. Texts are shown as plain text and can be selected.
Item {
    id: root
    objectName: "messageBubble"

    required property bool fromUser
    required property string content
    required property string council
    required property string pictureOffer

    implicitHeight: fromUser ? bubble.height : reply.implicitHeight

    Rectangle {
        id: bubble
        visible: root.fromUser
        anchors.right: parent.right
        width: Math.min(mine.implicitWidth, root.width - 120 - 28) + 28
        // By the role, not by visibility: a delegate is not visible yet while the list measures it.
        height: root.fromUser ? mine.height + 20 : 0
        radius: 18
        color: Qt.alpha(Appearance.gold, 0.16)
        border.width: 1
        border.color: Qt.alpha(Appearance.gold, 0.22)

        TextEdit {
            id: mine
            x: 14
            y: 10
            width: parent.width - 28
            text: root.fromUser ? root.content : ""
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            font: Font.sans(14)
            color: Calm.label(1, Appearance.dark)
            selectionColor: Qt.alpha(Appearance.gold, 0.4)
        }
    }

    Row {
        id: reply
        visible: !root.fromUser
        width: parent.width
        spacing: 12
        CompanionOrb { size: 26; glow: 4; y: 2 }
        Column {
            width: reply.width - 26 - 12 - 40
            spacing: 8
            Row {
                visible: root.council !== ""
                spacing: 6
                Symbol { name: "person.3.fill"; size: 10; color: Appearance.gold; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: root.council
                    textFormat: Text.PlainText
                    font: Calm.tracked(Font.mono(10, Font.Semibold), 0.6)
                    color: Appearance.gold
                }
            }
            TextEdit {
                width: parent.width
                text: root.fromUser ? "" : root.content
                textFormat: TextEdit.PlainText
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                font: Font.sans(15)
                color: Calm.label(1, Appearance.dark)
                selectionColor: Qt.alpha(Appearance.gold, 0.4)
            }
            Row {
                visible: root.pictureOffer !== ""
                spacing: 8
                Symbol { name: "paintbrush.pointed"; size: 11; color: Appearance.goldSoft; anchors.verticalCenter: parent.verticalCenter }
                Text {
                    text: root.pictureOffer
                    textFormat: Text.PlainText
                    font: Font.sans(11)
                    color: Calm.label(3, Appearance.dark)
                }
            }
        }
    }
}
