import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// Who is signed in, the way to sign in or out, and the account pages on the maker's site.
Column {
    id: root

    required property SettingsPageModel settings
    required property AboutSettings about

    spacing: 10

    Item {
        width: parent.width
        height: accountButton.implicitHeight
        Text {
            objectName: "accountText"
            anchors.left: parent.left
            anchors.right: accountButton.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            text: root.settings.accountText
            font: Font.sans(13, Font.Medium)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
        }
        SecondaryButtonStyle {
            id: accountButton
            objectName: "accountButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: root.settings.accountButton
            onClicked: root.settings.accountAction()
        }
    }
    Row {
        spacing: 14
        QuietButtonStyle {
            text: Texts.tr("Manage account")
            onClicked: root.about.openLink("account")
        }
        QuietButtonStyle {
            text: Texts.tr("Delete account")
            onClicked: root.about.openLink("account")
        }
    }
    SettingsNote {
        text: Texts.tr("Your account, plan and gems are shared with the Torvanel iPhone app. Deleting your account happens on the web and removes it everywhere.")
    }
}
