import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Insights

// The momentum card of the Today page: the day, week or month to look at, the Ridid trend over it in a word, the
// sentence that puts the numbers in words and the showing-up bar.
Glass {
    id: root
    objectName: "momentumCard"

    required property MomentumCardModel viewModel

    eyebrow: "Momentum"

    GlassSegments {
        objectName: "momentumPeriods"
        options: root.viewModel.periods
        selection: root.viewModel.period
        onChosen: value => root.viewModel.period = value
    }
    Row {
        spacing: 10
        Symbol {
            objectName: "momentumSymbol"
            anchors.verticalCenter: parent.verticalCenter
            name: root.viewModel.symbol
            size: 22
            color: root.viewModel.tone === MomentumCardModel.Rising ? "#34c759"
                 : root.viewModel.tone === MomentumCardModel.Steady ? Appearance.goldSoft
                 : root.viewModel.tone === MomentumCardModel.Easing ? "#ff9500"
                 : Calm.label(2, Appearance.dark)
        }
        Text {
            objectName: "momentumWord"
            anchors.verticalCenter: parent.verticalCenter
            text: root.viewModel.word
            font: Font.serif(22, Font.SerifMedium)
            color: Calm.label(1, Appearance.dark)
        }
    }
    Text {
        objectName: "momentumLine"
        width: parent ? parent.width : implicitWidth
        text: root.viewModel.line
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    ShowingUpBar {
        width: parent ? parent.width : 0
        fill: root.viewModel.fill
        mark: root.viewModel.mark
    }
}
