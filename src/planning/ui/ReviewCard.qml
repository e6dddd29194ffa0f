import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// The chosen period's review: its counts, then the stored review or the offer to write one, the request's progress
// and its failure.
Glass {
    id: card
    objectName: "reviewCard"

    required property ReviewsPageModel viewModel

    eyebrow: card.viewModel.eyebrow

    Row {
        spacing: 18
        Repeater {
            model: [["checkmark.circle", card.viewModel.doneText], ["heart", card.viewModel.appreciatedText],
                    ["arrow.uturn.right", card.viewModel.redirectsText]]
            Row {
                required property var modelData
                spacing: 5
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: parent.modelData[0]
                    size: 12
                    color: Calm.label(2, Appearance.dark)
                }
                Text {
                    objectName: "reviewCount"
                    text: parent.modelData[1]
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                }
            }
        }
    }
    Column {
        visible: card.viewModel.reviewed
        width: parent.width
        spacing: 14
        ReviewLine { width: parent.width; label: QT_TRID_NOOP("Wins"); text: card.viewModel.wins }
        ReviewLine { width: parent.width; label: QT_TRID_NOOP("Adjust"); text: card.viewModel.adjust }
        ReviewLine { width: parent.width; label: card.viewModel.focusLabel; text: card.viewModel.focus }
        QuietButtonStyle {
            objectName: "reviewAgain"
            text: QT_TRID_NOOP("Review again")
            enabled: !card.viewModel.busy
            onClicked: card.viewModel.run()
        }
    }
    Column {
        visible: !card.viewModel.reviewed
        width: parent.width
        spacing: 14
        Text {
            width: parent.width
            text: card.viewModel.explanation
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        PrimaryButtonStyle {
            objectName: "reviewRun"
            text: card.viewModel.runLabel
            icon.name: "sparkles"
            enabled: !card.viewModel.busy
            onClicked: card.viewModel.run()
        }
    }
    BusyIndicator {
        objectName: "reviewBusy"
        visible: card.viewModel.busy
        running: visible
        width: 22
        height: 22
    }
    Text {
        objectName: "reviewError"
        visible: card.viewModel.error.length > 0
        width: parent.width
        text: card.viewModel.error
        font: Font.sans(12)
        color: "#f0a048"
        wrapMode: Text.WordWrap
    }
}
