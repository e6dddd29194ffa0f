import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// Asks how true to yourself you were today on five steps, gold up to today's rating, with the word for it below.
Glass {
    id: card
    objectName: "authenticityCard"

    required property AuthenticityCardModel viewModel

    eyebrow: QT_TRID_NOOP("Authenticity")

    Text {
        width: parent.width
        text: Texts.tr("How true to yourself were you today?")
        font: Font.sans(15, Font.Semibold)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.WordWrap
    }
    Row {
        id: steps
        width: parent.width
        spacing: 6
        Repeater {
            model: 5
            T.AbstractButton {
                id: step
                required property int index
                objectName: "authenticityStep" + (index + 1)
                width: (steps.width - 4 * steps.spacing) / 5
                height: 10
                // The rating's capsules fill from the store's change, not from the press.
                onClicked: card.viewModel.rate(index + 1)
                contentItem: Item {}
                background: Rectangle {
                    radius: height / 2
                    color: card.viewModel.filled[step.index] ? Appearance.gold : Theme.line(0.08, Appearance.dark)
                }
            }
        }
    }
    Text {
        objectName: "authenticityLine"
        width: parent.width
        text: card.viewModel.line
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.WordWrap
    }
}
