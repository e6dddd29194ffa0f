import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// Three things the user appreciates about the day, each written into today's record as it is typed.
Glass {
    id: card
    objectName: "gratitudeCard"

    required property GratitudeCardModel viewModel

    eyebrow: QT_TRID_NOOP("Appreciate")

    Text {
        width: parent.width
        text: Texts.tr("3 things I appreciate about today")
        font: Font.sans(15, Font.Semibold)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.WordWrap
    }
    Repeater {
        model: 3
        Row {
            id: line
            required property int index
            objectName: "gratitudeRow" + index
            width: parent.width
            spacing: 10

            Text {
                id: number
                anchors.verticalCenter: parent.verticalCenter
                text: card.viewModel.numbers[line.index] ?? ""
                font: Font.mono(11, Font.Medium)
                color: Appearance.gold
            }
            T.TextField {
                id: field
                objectName: "gratitudeField" + line.index
                anchors.verticalCenter: parent.verticalCenter
                width: line.width - number.width - line.spacing
                padding: 4
                implicitHeight: contentHeight + topPadding + bottomPadding
                // A line longer than the field shows its start until the user edits it.
                autoScroll: activeFocus
                text: card.viewModel.lines[line.index] ?? ""
                onTextEdited: card.viewModel.edit(line.index, text)
                placeholderText: Texts.tr("…")
                placeholderTextColor: Calm.label(3, Appearance.dark)
                font: Font.sans(15)
                color: Calm.label(1, Appearance.dark)
                selectionColor: Qt.alpha(Appearance.gold, 0.4)
                verticalAlignment: TextInput.AlignVCenter

                Text {
                    x: field.leftPadding
                    width: field.width - field.leftPadding - field.rightPadding
                    height: field.height
                    verticalAlignment: Text.AlignVCenter
                    visible: field.length === 0 && !field.preeditText
                    text: field.placeholderText
                    font: field.font
                    color: field.placeholderTextColor
                    elide: Text.ElideRight
                }
            }
        }
    }
}
