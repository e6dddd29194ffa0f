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
    // One line at first, growing to three; a longer line scrolls inside, following the cursor.
    Flickable {
        id: scroller
        objectName: "aliveScroller"
        readonly property real lineHeight: fontMetrics.lineSpacing
        width: parent.width
        height: Math.min(Math.max(field.contentHeight, lineHeight), 3 * lineHeight) + field.topPadding + field.bottomPadding
        clip: true
        // Drawn through a layer of its own: the software renderer paints a clip nested in the page's scrolling clip
        // unclipped once it lies wholly outside it, so the typed line showed at the window's foot.
        layer.enabled: true
        boundsBehavior: Flickable.StopAtBounds

        FontMetrics {
            id: fontMetrics
            font: field.font
        }

        T.TextArea.flickable: T.TextArea {
            id: field
            objectName: "aliveField"
            padding: 12
            wrapMode: TextEdit.Wrap
            text: card.viewModel.text
            onTextChanged: if (text !== card.viewModel.text) card.viewModel.edit(text)
            placeholderText: Texts.tr("…")
            placeholderTextColor: Calm.label(3, Appearance.dark)
            font: Font.sans(15)
            color: Calm.label(1, Appearance.dark)
            selectionColor: Qt.alpha(Appearance.gold, 0.4)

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
}
