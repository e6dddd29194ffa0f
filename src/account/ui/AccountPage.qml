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

    required property QtObject model // the central model: signedIn decides whether the gems card shows
    required property AccountCardModel account
    required property GemsModel gems

    Component.onCompleted: {
        page.account.reset()
        page.gems.reset()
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
                account: page.account
            }
            Loader {
                objectName: "creditsLoader"
                width: parent.width
                active: page.model.signedIn
                sourceComponent: CreditsCard {
                    width: parent ? parent.width : 0
                    gems: page.gems
                }
            }
        }
    }
}
