import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// One line on what would make the day feel alive, written into today's record as it is typed.
Glass {
    id: card
    objectName: "aliveCard"

    required property AliveCardModel viewModel

    eyebrow: QT_TRID_NOOP("Alive")

    Text {
        width: parent.width
        text: Texts.tr("What would make me feel alive today?")
        font: Font.serif(22, Font.SerifMedium)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.WordWrap
    }
    T.TextArea {
        id: field
        objectName: "aliveField"
        width: parent.width
        padding: 12
        wrapMode: TextEdit.Wrap
        clip: true
        text: card.viewModel.text
        onTextChanged: if (text !== card.viewModel.text) card.viewModel.edit(text)
        placeholderText: Texts.tr("…")
        placeholderTextColor: Calm.label(3, Appearance.dark)
        font: Font.sans(15)
        color: Calm.label(1, Appearance.dark)
        selectionColor: Qt.alpha(Appearance.gold, 0.4)
        // One line at first, growing to three.
        readonly property real lineHeight: fontMetrics.lineSpacing
        implicitHeight: Math.min(Math.max(contentHeight, lineHeight), 3 * lineHeight) + topPadding + bottomPadding

        FontMetrics {
            id: fontMetrics
            font: field.font
        }
        Text {
            objectName: "alivePlaceholder"
            x: field.leftPadding
            y: field.topPadding
            width: field.width - field.leftPadding - field.rightPadding
            visible: field.length === 0 && !field.preeditText
            text: field.placeholderText
            font: field.font
            color: field.placeholderTextColor
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 12
            color: Theme.line(0.05, Appearance.dark)
        }
    }
}
