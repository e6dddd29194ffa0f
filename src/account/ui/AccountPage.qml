// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Account

// The home window's account page: the account shared with the phone app, the sign-in and, once signed in,
// the gems card. Each time the page is shown its cards start fresh.
Item {
    id: page
    objectName: "accountPage"

    // The central model (signedIn decides whether the gems card shows), the account card's and the gems card's rules.
    required property AccountPageParts viewModel

    Component.onCompleted: {
        page.viewModel.account.reset()
        page.viewModel.gems.reset()
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true

        Column {
            id: column
            x: 28
            y: 24
            width: Math.min(scroller.width - 56, 720)
            spacing: 18

            PageHeader {
                width: parent.width
                eyebrow: Texts.tr("Account")
                title: Texts.tr("Your Torvanel account")
                line: Texts.tr("The same account as the Torvanel app. Signing in gives the Vellmora its real voice.")
            }
            AccountCard {
                width: parent.width
                account: page.viewModel.account
            }
            Loader {
                objectName: "creditsLoader"
                width: parent.width
                active: page.viewModel.model.signedIn
                sourceComponent: CreditsCard {
                    width: parent ? parent.width : 0
                    gems: page.viewModel.gems
                }
            }
        }
    }
}
