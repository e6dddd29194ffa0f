import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// "Where you're slipping": one row per finding, at most one open, or one calm line when nothing is slipping.
Glass {
    id: card
    objectName: "slippingCard"

    required property SlippingCardModel viewModel

    eyebrow: card.viewModel.eyebrow

    SlipOpenRow {
        id: chosenRow
        objectName: "slipOpenRow"
    }

    Row {
        objectName: "slippingNone"
        visible: card.viewModel.rows.length === 0
        width: parent.width
        spacing: 10
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.seal.fill"
            size: 16
            color: Appearance.gold
        }
        Text {
            id: calm
            width: parent.width - 26
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Nothing's slipping. Keep the rhythm.")
            font: Font.serif(19, Font.SerifMedium)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.WordWrap
        }
    }
    Column {
        visible: card.viewModel.rows.length > 0
        width: parent.width
        spacing: 4
        Repeater {
            model: card.viewModel.rows
            SlipRow {
                required property var modelData
                required property int index
                objectName: "slipRow" + index
                width: parent.width
                viewModel: card.viewModel
                openRow: chosenRow
                finding: modelData
            }
        }
    }
}
