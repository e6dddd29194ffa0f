import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Account

// The gems card of the account page: the balance with its refresh, the three packs that open a checkout
// in the browser, and the last purchase's message in orange. It asks for a fresh balance when shown.
Glass {
    id: card
    objectName: "creditsCard"

    required property GemsModel gems

    eyebrow: Texts.tr("Gems")
    Component.onCompleted: card.gems.refresh()

    Item {
        width: parent.width
        implicitHeight: Math.max(balance.implicitHeight, refresh.implicitHeight)

        Text {
            id: balance
            objectName: "balance"
            text: card.gems.cardBalance
            font: Font.serif(40, Font.SerifLight)
            color: Calm.label(1, Appearance.dark)
        }
        Text {
            anchors.left: balance.right
            anchors.leftMargin: 8
            anchors.right: refresh.left
            anchors.rightMargin: 8
            anchors.baseline: balance.baseline
            text: Texts.tr("gems · 1 per voice minute, picture or extra screen read")
            font: Font.sans(12)
            color: Calm.label(2, Appearance.dark)
            elide: Text.ElideRight
        }
        ToolCircleButton {
            id: refresh
            objectName: "refresh"
            anchors.right: parent.right
            anchors.verticalCenter: balance.verticalCenter
            onClicked: card.gems.refresh()
        }
    }
    Text {
        width: parent.width
        text: Texts.tr("Shared with the Torvanel iPhone app: buy here, use them anywhere. Better value here too, with no App Store fee.")
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Row {
        id: tiles
        width: parent.width
        spacing: 12

        Repeater {
            model: card.gems.packs
            delegate: PackTile {
                required property string modelData
                objectName: "pack" + modelData
                width: (tiles.width - 2 * tiles.spacing) / 3
                pack: modelData
                strong: modelData === card.gems.highlightedPack
                busy: card.gems.busyPack === modelData
                enabled: card.gems.busyPack.length === 0
                onClicked: card.gems.buy(modelData)
            }
        }
    }
    Text {
        width: parent.width
        text: Texts.tr("Opens secure checkout in your browser. Gems arrive as soon as payment clears.")
        font: Font.sans(11)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Text {
        objectName: "creditsError"
        visible: card.gems.error.length > 0
        width: parent.width
        text: card.gems.error
        font: Font.sans(12)
        color: "orange"
        wrapMode: Text.Wrap
    }
}
