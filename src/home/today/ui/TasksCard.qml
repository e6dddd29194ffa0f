import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The day's three things to do, each typed, ticked and scheduled in place.
Glass {
    id: card
    objectName: "tasksCard"

    required property TasksCardModel viewModel

    eyebrow: QT_TRID_NOOP("Accomplish")

    Text {
        width: parent.width
        text: Texts.tr("3 things to do that would make me feel accomplished")
        font: Font.sans(15, Font.Semibold)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.WordWrap
    }
    Repeater {
        model: 3
        TaskRow {
            objectName: "taskRow" + index
            width: parent.width
            viewModel: card.viewModel
        }
    }
}
