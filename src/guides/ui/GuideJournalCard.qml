import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Guides

// An added guide's questions for this half of the day, each with a field that keeps today's answer as it is typed.
Glass {
    id: card
    objectName: "guideJournalCard"

    required property GuideJournalCardModel viewModel

    eyebrow: card.viewModel.eyebrow

    Repeater {
        model: card.viewModel.questions
        Column {
            id: entry
            required property int index
            required property string modelData
            width: parent.width
            spacing: 6
            Text {
                width: parent.width
                text: entry.modelData
                font: Font.serif(17, Font.SerifMedium)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.WordWrap
            }
            T.TextArea {
                id: field
                objectName: "guideAnswer"
                width: parent.width
                wrapMode: TextEdit.Wrap
                padding: 11
                leftPadding: 14
                rightPadding: 14
                text: card.viewModel.answers[entry.index] ?? ""
                onTextChanged: card.viewModel.write(entry.index, text)
                placeholderText: Texts.tr("Write here")
                placeholderTextColor: Calm.label(3, Appearance.dark)
                font: Font.sans(13)
                color: Calm.label(1, Appearance.dark)
                selectionColor: Qt.alpha(Appearance.gold, 0.4)
                readonly property real lineHeight: field.font.pixelSize * 1.3
                implicitHeight: Math.max(lineHeight, Math.min(contentHeight, 4 * lineHeight)) + topPadding + bottomPadding
                background: GradientShape {
                    radius: 12
                    fillColors: [Theme.line(FieldLook.fieldFill(field.activeFocus), Appearance.dark)]
                    strokeColors: [FieldLook.fieldRimIsGold(field.activeFocus) ? Qt.alpha(Appearance.gold, 0.55) : Theme.line(0.12, Appearance.dark)]
                    strokeWidth: 1
                }
            }
        }
    }
}
