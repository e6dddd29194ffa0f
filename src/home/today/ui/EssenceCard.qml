import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The essence card: the total and how balanced it is, the three balances on one scale, and the latest earning.
Glass {
    id: card
    objectName: "essenceCard"

    required property EssenceCardModel viewModel

    eyebrow: QT_TRID_NOOP("Essence")

    Row {
        spacing: 8
        Text {
            id: total
            objectName: "essenceTotal"
            text: card.viewModel.total
            font: Font.serif(40, Font.SerifLight)
            color: Calm.label(1, Appearance.dark)
        }
        Text {
            objectName: "essenceBalance"
            anchors.baseline: total.baseline
            text: card.viewModel.balanceText
            font: Font.sans(12)
            color: Calm.label(2, Appearance.dark)
        }
    }
    Repeater {
        model: card.viewModel.pillars
        PillarBar {
            required property var modelData
            required property int index
            objectName: "pillar" + index
            width: parent.width
            label: modelData.label
            value: modelData.value
            share: modelData.share
            color: [Theme.dusa, Theme.orlin, Appearance.gold][index]
        }
    }
    Text {
        objectName: "essenceLatest"
        width: parent.width
        text: card.viewModel.latest
        font: Font.sans(11)
        color: Calm.label(2, Appearance.dark)
        wrapMode: card.viewModel.hasEarning ? Text.NoWrap : Text.WordWrap
        elide: card.viewModel.hasEarning ? Text.ElideRight : Text.ElideNone
    }
}
