import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The one prominent card of a page: symbol and eyebrow, serif headline, hint, then the actions
// with an optional progress note at the end.
Item {
    id: root

    property string eyebrow
    property string headline
    property string hint
    property string symbol
    property string progress
    default property alias actions: actionRow.data

    implicitWidth: column.implicitWidth + 44
    implicitHeight: column.implicitHeight + 44

    GradientShape {
        anchors.fill: parent
        radius: 22
        fillColors: [Qt.alpha(Appearance.card, 0.95), Qt.alpha(Appearance.cardDeep, 0.95)]
        strokeColors: [Qt.alpha(Appearance.gold, 0.4), Theme.line(0.08, Appearance.dark)]
        strokeStart: Qt.point(0, 0)
        strokeEnd: Qt.point(1, 1)
        strokeWidth: 1
    }
    Column {
        id: column
        x: 22
        y: 22
        width: root.width - 44
        spacing: 10

        Row {
            spacing: 8
            Symbol {
                objectName: "focusSymbol"
                visible: root.symbol.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: root.symbol
                size: 11
                color: Appearance.gold
            }
            Eyebrow {
                anchors.verticalCenter: parent.verticalCenter
                text: root.eyebrow
            }
        }
        Text {
            width: parent.width
            text: Texts.tr(root.headline)
            font: Font.serif(26, Font.SerifLight)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: Texts.tr(root.hint)
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
        }
        Item {
            width: parent.width
            implicitHeight: Math.max(actionRow.implicitHeight, progressText.implicitHeight) + 6

            Row {
                id: actionRow
                y: 6
                spacing: 10
            }
            Text {
                id: progressText
                objectName: "focusProgress"
                visible: root.progress.length > 0
                anchors.right: parent.right
                y: 6 + (actionRow.implicitHeight - implicitHeight) / 2
                text: Texts.tr(root.progress)
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
            }
        }
    }
}
