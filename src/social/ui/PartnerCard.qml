import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Social

// The partner card: sign in, invite or join, the wait for the partner's first share, or the partner with their days
// and the day's cheers.
Column {
    id: card
    objectName: "partnerCard"

    required property PartnerCardModel model

    spacing: 14

    Text {
        objectName: "partnerSignedOut"
        visible: card.model.state === PartnerCardModel.SignedOut
        width: parent.width
        text: Texts.tr("Sign in under Account to link with a partner on Torvanel.")
        font: Font.sans(13)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }

    Item {
        objectName: "partnerWaiting"
        visible: card.model.state === PartnerCardModel.Waiting
        width: parent.width
        height: Math.max(waiting.implicitHeight, leaveWaiting.implicitHeight)
        Text {
            id: waiting
            width: parent.width - leaveWaiting.width - 12
            text: Texts.tr("You're linked. Your partner's days show here once their app shares.")
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
        }
        QuietButtonStyle {
            id: leaveWaiting
            anchors.right: parent.right
            text: Texts.tr("Leave")
            onClicked: card.model.leave()
        }
    }

    Row {
        objectName: "partnerUnlinked"
        visible: card.model.state === PartnerCardModel.NotLinked
        width: parent.width
        spacing: 18

        Column {
            width: (parent.width - 19 - 18) / 2
            spacing: 10
            Text { text: Texts.tr("Invite a friend"); font: Font.sans(15, Font.Semibold); color: Calm.label(1, Appearance.dark) }
            GlassField {
                objectName: "inviteMyName"
                width: parent.width
                placeholderText: Texts.tr("Your name they'll see")
                text: card.model.myName
                onTextEdited: card.model.myName = text
            }
            TextEdit {
                objectName: "inviteCode"
                visible: card.model.code.length > 0
                readOnly: true
                selectByMouse: true
                text: card.model.code
                font: Font.mono(26, Font.Semibold)
                color: Appearance.goldSoft
            }
            Flow {
                visible: card.model.code.length > 0
                width: parent.width
                spacing: 8
                SecondaryButtonStyle { text: Texts.tr("Copy code"); onClicked: card.model.copyCode() }
                SecondaryButtonStyle {
                    visible: card.model.hasLink
                    icon.name: "doc.on.doc"
                    text: Texts.tr("Copy link")
                    onClicked: card.model.copyLink()
                }
                SecondaryButtonStyle {
                    visible: card.model.hasLink
                    icon.name: "envelope"
                    text: Texts.tr("E-mail link…")
                    onClicked: card.model.mailLink()
                }
            }
            Text {
                visible: card.model.code.length > 0
                width: parent.width
                text: Texts.tr("One use, for 7 days. They enter it in Torvanel on their phone or computer.")
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
                wrapMode: Text.Wrap
            }
            SecondaryButtonStyle {
                objectName: "makeInvite"
                visible: card.model.code.length === 0
                text: Texts.tr("Make an invite code")
                enabled: card.model.canInvite
                onClicked: card.model.invite()
            }
            Text {
                visible: card.model.openCodeNote
                width: parent.width
                text: Texts.tr("You have an open code; a new one replaces it.")
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
        Rectangle { width: 1; height: parent.height; color: Theme.line(0.08, Appearance.dark) }
        Column {
            width: (parent.width - 19 - 18) / 2
            spacing: 10
            Text { text: Texts.tr("Join with a code"); font: Font.sans(15, Font.Semibold); color: Calm.label(1, Appearance.dark) }
            GlassField {
                id: joinCode
                objectName: "partnerJoinCode"
                width: parent.width
                placeholderText: "ABCD-EFGH"
                font: Font.mono(14, Font.Medium)
            }
            Text {
                visible: card.model.inviterLine.length > 0
                width: parent.width
                text: card.model.inviterLine
                textFormat: Text.PlainText
                font: Font.sans(13)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.Wrap
            }
            GlassField {
                visible: card.model.inviterLine.length > 0
                width: parent.width
                placeholderText: Texts.tr("Your name they'll see")
                text: card.model.myName
                onTextEdited: card.model.myName = text
            }
            SecondaryButtonStyle {
                visible: card.model.inviterLine.length > 0
                text: card.model.joinLabel
                enabled: card.model.canInvite
                onClicked: card.model.join(joinCode.text)
            }
            SecondaryButtonStyle {
                objectName: "partnerLookUp"
                visible: card.model.inviterLine.length === 0
                text: Texts.tr("Look up")
                enabled: card.model.canLookUp(joinCode.text)
                onClicked: card.model.lookUp(joinCode.text)
            }
        }
    }

    PartnerView {
        visible: card.model.state === PartnerCardModel.Linked
        width: parent.width
        model: card.model
    }

    BusyIndicator {
        visible: card.model.loading
        running: visible
        width: 20
        height: 20
    }
    Text {
        objectName: "partnerError"
        visible: card.model.error.length > 0
        width: parent.width
        text: card.model.error
        textFormat: Text.PlainText
        font: Font.sans(12)
        color: "orange"
        wrapMode: Text.Wrap
    }
}
