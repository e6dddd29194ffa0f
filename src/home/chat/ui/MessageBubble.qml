import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat
import VellmoraQuibra.Vision

// One message: the user's words on the right in a gold bubble; the companion's on the left beside the orb,
// under the names of the Council when it sat in. Texts are shown as plain text and can be selected.
// One text field serves both sides, placed by the role: a long thread builds these rows as it scrolls, so each
// row carries only what it draws.
Item {
    id: root
    objectName: "messageBubble"

    required property bool fromUser
    required property string content
    required property string council
    required property string pictureOffer
    required property var sources
    required property string messageId
    required property string picture
    // Paints the offered pictures and draws the painted ones; none offers and draws none.
    property ReplyPictures pictures: null

    // The companion's text column: after the orb and its gap, leaving 40 free on the right.
    readonly property real replyLeft: 26 + 12
    readonly property real replyWidth: width - replyLeft - 40
    readonly property real bubbleWidth: Math.min(text.implicitWidth, width - 120 - 28) + 28
    readonly property bool councilShown: !fromUser && council !== ""
    readonly property bool offerShown: !fromUser && pictureOffer !== ""
    readonly property bool sourcesShown: sources.length > 0 // the model gives none for the user's words
    readonly property real belowText: sourcesShown ? tags.y + tags.height : text.y + text.height
    readonly property bool pictureShown: !fromUser && picture !== "" && pictures !== null
    readonly property real belowOffer: offerShown ? offer.y + offer.height : belowText

    implicitHeight: fromUser ? text.height + 20
                             : Math.max(28, pictureShown ? paintedPicture.y + paintedPicture.height : belowOffer)

    Rectangle {
        visible: root.fromUser
        anchors.right: parent.right
        width: root.bubbleWidth
        height: root.height
        radius: 18
        color: Qt.alpha(Appearance.gold, 0.16)
        border.width: 1
        border.color: Qt.alpha(Appearance.gold, 0.22)
    }

    Orb { visible: !root.fromUser; size: 26; glow: 4; y: 2 }

    // Who of the Council sat in, the sources and the picture offer are built only on the replies that have them.
    Loader {
        id: councilRow
        active: root.councilShown
        visible: active
        x: root.replyLeft
        width: root.replyWidth
        sourceComponent: Row {
            spacing: 6
            Symbol {
                id: councilMark
                name: "person.3.fill"; size: 10; color: Appearance.gold; anchors.verticalCenter: parent.verticalCenter
            }
            Text {
                // A long Council is shortened at its end, inside the reply's width.
                width: Math.min(implicitWidth, Math.max(0, councilRow.width - councilMark.width - 6))
                elide: Text.ElideRight
                text: root.council
                textFormat: Text.PlainText
                font: Calm.tracked(Font.mono(10, Font.Semibold), 0.6)
                color: Appearance.gold
            }
        }
    }

    TextEdit {
        id: text
        x: root.fromUser ? root.width - root.bubbleWidth + 14 : root.replyLeft
        y: root.fromUser ? 10 : root.councilShown ? councilRow.height + 8 : 0
        // The user's bubble hugs its text: the field is as wide as the bubble's inside.
        width: root.fromUser ? root.bubbleWidth - 28 : root.replyWidth
        text: root.content
        textFormat: TextEdit.PlainText
        readOnly: true
        selectByMouse: true
        wrapMode: TextEdit.Wrap
        font: Font.sans(root.fromUser ? 14 : 15)
        color: Calm.label(1, Appearance.dark)
        selectionColor: Qt.alpha(Appearance.gold, 0.4)
    }

    Loader {
        id: tags
        active: root.sourcesShown
        visible: active
        x: root.replyLeft
        y: text.y + text.height + 8
        width: root.replyWidth
        sourceComponent: SourceTagRow { tags: root.sources }
    }

    Loader {
        id: offer
        active: root.offerShown
        visible: active
        x: root.replyLeft
        y: root.belowText + 8
        sourceComponent: Row {
            spacing: 8
            Symbol { name: "paintbrush.pointed"; size: 11; color: Appearance.goldSoft; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: root.pictureOffer
                textFormat: Text.PlainText
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
            }
            QuietButtonStyle {
                objectName: "paintOffer"
                anchors.verticalCenter: parent.verticalCenter
                visible: root.pictures !== null && root.pictures.available && root.picture === ""
                         && root.pictures.painting === ""
                text: Texts.tr("Paint it")
                onClicked: root.pictures.paint(root.messageId)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                visible: root.pictures !== null && root.pictures.painting === root.messageId
                text: Texts.tr("Painting…")
                font: Font.sans(11)
                color: Appearance.goldSoft
            }
        }
    }

    Loader {
        id: paintedPicture
        active: root.pictureShown
        visible: active
        x: root.replyLeft
        y: root.belowOffer + 8
        sourceComponent: VisionPicture {
            objectName: "replyPicture"
            width: 240
            height: 180
            radius: 12
            images: root.pictures.images
            name: root.picture
        }
    }
}
