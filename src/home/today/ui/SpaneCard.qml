import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The inner-world card: the newest well-being balance with both sums and a retake, or the invitation to take the
// twelve questions; the questionnaire, this card's own, opens over the window.
Glass {
    id: card
    objectName: "spaneCard"

    required property SpaneCardModel viewModel

    eyebrow: QT_TRID_NOOP("Inner world")

    SpaneGauge {
        visible: card.viewModel.hasResult
        width: parent.width
        viewModel: card.viewModel
    }
    Item {
        visible: card.viewModel.hasResult
        width: parent.width
        implicitHeight: positive.implicitHeight
        Text {
            id: positive
            objectName: "spanePositive"
            text: card.viewModel.positiveText
            font: Font.mono(12, Font.Medium)
            color: Theme.goldSoft
        }
        Text {
            objectName: "spaneNegative"
            anchors.right: parent.right
            text: card.viewModel.negativeText
            font: Font.mono(12, Font.Medium)
            color: Theme.orlin
        }
    }
    QuietButtonStyle {
        objectName: "spaneRetake"
        visible: card.viewModel.hasResult
        text: QT_TRID_NOOP("Retake")
        onClicked: questionnaire.take()
    }
    Text {
        objectName: "spaneInvitation"
        visible: !card.viewModel.hasResult
        width: parent.width
        text: Texts.tr("12 quick questions about how often you've felt good and bad over the past four weeks.")
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.WordWrap
    }
    PrimaryButtonStyle {
        objectName: "spaneTake"
        visible: !card.viewModel.hasResult
        text: QT_TRID_NOOP("Check my inner world")
        onClicked: questionnaire.take()
    }
    Text {
        objectName: "spaneFootnote"
        width: parent.width
        text: Texts.tr("A well-being questionnaire (Diener, 2009), not an energy or frequency reading.")
        font: Font.sans(10)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.WordWrap
    }

    SpaneQuestionnaire {
        id: questionnaire
        objectName: "spaneQuestionnaire"
        card: card.viewModel
    }
    SpaneSheet {
        viewModel: card.viewModel
        questionnaire: questionnaire
    }
}
