import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Onboarding

// The account step: signed in, the sign-in choices (a provider, or an e-mail link and its code), or the word that
// this build has no sign-in.
Column {
    id: root
    objectName: "accountStep"

    required property AccountStepModel step

    spacing: 16

    Eyebrow {
        anchors.horizontalCenter: parent.horizontalCenter
        text: QT_TRID_NOOP("Your Torvanel account")
    }
    Text {
        objectName: "accountTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: root.step.title
        font: Font.serif(32)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.Wrap
    }

    // Signed in.
    Column {
        objectName: "signedInBody"
        width: parent.width
        spacing: 8
        visible: root.step.body === AccountStepModel.SignedIn
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark.seal.fill"
                size: 15
                color: Appearance.goldSoft
            }
            Text {
                objectName: "signedInLine"
                text: root.step.signedInLine
                font: Font.sans(14, Font.Medium)
                color: Appearance.goldSoft
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Texts.tr("Your Vellmora, voice, gems and plan are the same as in the Torvanel app.")
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
        }
    }

    Text {
        objectName: "unavailableBody"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        visible: root.step.body === AccountStepModel.Unavailable
        text: Texts.tr("Sign-in isn't included in this build.")
        font: Font.sans(13)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }

    // Signed out: the ways to sign in.
    Column {
        objectName: "signInBody"
        width: parent.width
        spacing: 16
        visible: root.step.body === AccountStepModel.SignIn

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: Texts.tr("Free. One account for the Torvanel app and this computer; it gives the Vellmora its voice.")
            font: Font.sans(14)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
        }
        Column {
            width: parent.width
            spacing: 10
            LightButtonStyle {
                objectName: "appleButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(320, parent.width)
                text: Texts.tr("Continue with Apple")
                icon.name: "apple.logo"
                onClicked: root.step.provider("apple")
            }
            PrimaryButtonStyle {
                objectName: "googleButton"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(320, parent.width)
                large: true
                text: Texts.tr("Continue with Google")
                icon.name: "g.circle.fill"
                onClicked: root.step.provider("google")
            }
            RowLayout {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(400, parent.width)
                spacing: 8
                SignInField {
                    id: emailField
                    objectName: "emailField"
                    Layout.fillWidth: true
                    placeholderText: "you@example.com"
                    enabled: !root.step.codeSent
                    text: root.step.email
                    onTextEdited: root.step.email = text
                    onAccepted: root.step.send()
                }
                SecondaryButtonStyle {
                    objectName: "sendButton"
                    visible: !root.step.codeSent
                    enabled: root.step.sendEnabled
                    text: Texts.tr("Email me a link")
                    onClicked: root.step.send()
                }
            }
            Text {
                objectName: "codeHint"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(400, parent.width)
                visible: root.step.codeSent
                horizontalAlignment: Text.AlignHCenter
                text: Texts.tr("Check your email and click the link on this computer. If the email has a 6-digit "
                               + "code, you can type it here instead.")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
            RowLayout {
                objectName: "codeRow"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(400, parent.width)
                spacing: 8
                visible: root.step.codeSent
                SignInField {
                    objectName: "codeField"
                    Layout.fillWidth: true
                    placeholderText: Texts.tr("6-digit code")
                    text: root.step.code
                    onTextEdited: root.step.code = text
                    onAccepted: root.step.verify()
                }
                PrimaryButtonStyle {
                    objectName: "verifyButton"
                    enabled: root.step.verifyEnabled
                    text: Texts.tr("Continue")
                    onClicked: root.step.verify()
                }
            }
            BusyIndicator {
                objectName: "accountBusy"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: root.step.busy
                running: visible
                implicitWidth: 20
                implicitHeight: 20
            }
            Text {
                objectName: "accountError"
                width: parent.width
                visible: text !== ""
                horizontalAlignment: Text.AlignHCenter
                text: root.step.error
                font: Font.sans(12)
                color: "orange"
                wrapMode: Text.Wrap
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, parent.width)
            horizontalAlignment: Text.AlignHCenter
            text: Texts.tr("Already have the Torvanel app? Use the same sign-in.")
            font: Font.sans(12)
            color: Calm.label(3, Appearance.dark)
            wrapMode: Text.Wrap
        }
    }
}
