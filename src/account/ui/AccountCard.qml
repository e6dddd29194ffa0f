import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Account

// The account card: one of its arrangements (not available, signed in, the three sign-in choices, the
// e-mail address, the code) and the last request's message in orange.
Glass {
    id: card
    objectName: "accountCard"

    required property AccountCardModel account
    readonly property int arrangement: account.arrangement

    Text {
        objectName: "unavailableText"
        visible: card.arrangement === AccountCardModel.Unavailable
        width: parent.width
        text: Texts.tr("Sign-in isn't included in this build yet.")
        font: Font.sans(13)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }

    // Signed in: who, and the way out.
    Row {
        objectName: "signedInRow"
        visible: card.arrangement === AccountCardModel.SignedIn
        width: parent.width
        spacing: 10

        Symbol {
            id: seal
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.seal.fill"
            size: 24
            color: Appearance.gold
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - seal.width - signOut.width - 20
            spacing: 2
            Text {
                objectName: "signedInName"
                width: parent.width
                text: card.account.signedInName
                font: Font.sans(15, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: Texts.tr("Your Vellmora speaks in the Torvanel voice.")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
        SecondaryButtonStyle {
            id: signOut
            objectName: "signOut"
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Sign out")
            onClicked: card.account.signOut()
        }
    }

    // The three sign-in choices.
    Column {
        objectName: "choices"
        visible: card.arrangement === AccountCardModel.Choosing
        width: parent.width
        spacing: 12
        enabled: !card.account.busy

        LightButtonStyle {
            objectName: "apple"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(implicitWidth, 300)
            text: Texts.tr("Continue with Apple")
            icon.name: "apple.logo"
            onClicked: card.account.provider("apple")
        }
        PrimaryButtonStyle {
            objectName: "google"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(implicitWidth, 300)
            large: true
            text: Texts.tr("Continue with Google")
            icon.name: "g.circle.fill"
            onClicked: card.account.provider("google")
        }
        SecondaryButtonStyle {
            objectName: "chooseEmail"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(implicitWidth, 300)
            large: true
            text: Texts.tr("Continue with email")
            icon.name: "envelope"
            onClicked: card.account.chooseEmail()
        }
        BusyIndicator {
            objectName: "choicesBusy"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: card.account.busy
            running: visible
            implicitWidth: 20
            implicitHeight: 20
        }
    }

    // The e-mail sign-in: the address, then the code once a link was sent.
    Text {
        objectName: "explanation"
        visible: card.arrangement === AccountCardModel.EmailEntry || card.arrangement === AccountCardModel.CodeEntry
        width: parent.width
        text: card.account.explanation
        font: Font.sans(13)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    GlassField {
        objectName: "emailField"
        visible: card.arrangement === AccountCardModel.EmailEntry || card.arrangement === AccountCardModel.CodeEntry
        width: parent.width
        enabled: !card.account.codeSent
        placeholderText: "you@example.com"
        text: card.account.email
        onTextEdited: card.account.email = text
        onAccepted: if (card.account.sendEnabled) card.account.send()
    }
    GlassField {
        objectName: "codeField"
        visible: card.arrangement === AccountCardModel.CodeEntry
        width: parent.width
        placeholderText: Texts.tr("6-digit code")
        text: card.account.code
        onTextEdited: card.account.code = text
        onAccepted: card.account.verify()
    }
    Row {
        visible: card.arrangement === AccountCardModel.EmailEntry || card.arrangement === AccountCardModel.CodeEntry
        spacing: 10

        PrimaryButtonStyle {
            objectName: "signIn"
            visible: card.account.codeSent
            enabled: card.account.signInEnabled
            text: Texts.tr("Sign in")
            onClicked: card.account.verify()
        }
        QuietButtonStyle {
            objectName: "useAnotherEmail"
            anchors.verticalCenter: parent.verticalCenter
            visible: card.account.codeSent
            text: Texts.tr("Use another email")
            onClicked: card.account.useAnotherEmail()
        }
        PrimaryButtonStyle {
            objectName: "send"
            visible: !card.account.codeSent
            enabled: card.account.sendEnabled
            text: Texts.tr("Email me a link")
            onClicked: card.account.send()
        }
        QuietButtonStyle {
            objectName: "back"
            anchors.verticalCenter: parent.verticalCenter
            visible: !card.account.codeSent
            text: Texts.tr("Back")
            onClicked: card.account.back()
        }
        BusyIndicator {
            anchors.verticalCenter: parent.verticalCenter
            visible: card.account.busy
            running: visible
            implicitWidth: 20
            implicitHeight: 20
        }
    }

    Text {
        objectName: "accountError"
        visible: card.account.error.length > 0
        width: parent.width
        text: card.account.error
        font: Font.sans(12)
        color: "orange"
        wrapMode: Text.Wrap
    }
}
