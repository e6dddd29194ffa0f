import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The day's Ridid check-in: four axes rated from 1 to 5 until today has a check-in, then today's score in a ring,
// the day's redirects and held blocks, a way to check in again and the last seven days' bars.
Glass {
    id: card
    objectName: "zovozCard"

    required property ZovozCardModel viewModel

    eyebrow: QT_TRID_NOOP("Ridid")

    Component.onCompleted: viewModel.begin()

    Column {
        objectName: "zovozForm"
        width: parent.width
        visible: card.viewModel.showsForm
        spacing: 12

        Text {
            width: parent.width
            text: Texts.tr("How aligned are you today?")
            font: Font.sans(15, Font.Semibold)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        Repeater {
            model: card.viewModel.titles
            AxisRow {
                required property int index
                objectName: "axisRow" + index
                width: parent.width
                title: card.viewModel.titles[index]
                hint: card.viewModel.hints[index]
                marks: card.viewModel.marks[index]
                onRated: value => card.viewModel.rate(index, value)
            }
        }
        PrimaryButtonStyle {
            objectName: "saveCheckin"
            text: QT_TRID_NOOP("Save check-in")
            enabled: card.viewModel.canSave
            onClicked: card.viewModel.save()
        }
    }
    Column {
        objectName: "zovozSummary"
        width: parent.width
        visible: !card.viewModel.showsForm
        spacing: 14

        Row {
            width: parent.width
            spacing: 18

            ScoreRing {
                objectName: "scoreRing"
                anchors.verticalCenter: parent.verticalCenter
                score: card.viewModel.score
            }
            Column {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 86 - parent.spacing
                spacing: 4

                Text {
                    width: parent.width
                    text: Texts.tr("Today's rudizovnt")
                    font: Font.sans(15, Font.Semibold)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "zovozCounts"
                    width: parent.width
                    text: card.viewModel.counts
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                QuietButtonStyle {
                    objectName: "checkInAgain"
                    text: QT_TRID_NOOP("Check in again")
                    onClicked: card.viewModel.checkInAgain()
                }
            }
        }
        WeekBars {
            objectName: "weekBars"
            bars: card.viewModel.week
        }
    }
}
