import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// One finding: a header that opens and closes it, and while open why it matters, the fix, its line of wisdom and
// the two ways to act on it.
Item {
    id: row

    required property SlippingCardModel viewModel
    // The card's choice of open row.
    required property SlipOpenRow openRow
    // The row as the model gives it: id, what, why, fix, quote, fixable.
    required property var finding

    readonly property bool open: row.openRow.open === row.finding.id

    implicitHeight: column.implicitHeight + 16

    Rectangle {
        objectName: "slipRowWash"
        anchors.fill: parent
        radius: 12
        color: Theme.line(row.open ? 0.04 : hover.hovered ? 0.03 : 0, Appearance.dark)
    }
    HoverHandler {
        id: hover
    }

    Column {
        id: column
        x: 10
        y: 8
        width: row.width - 20
        spacing: 10

        T.AbstractButton {
            id: header
            objectName: "slipHeader"
            width: parent.width
            implicitHeight: headerRow.implicitHeight
            onClicked: row.openRow.toggle(row.finding.id)
            contentItem: Item {}
            background: Item {}

            Row {
                id: headerRow
                width: parent.width
                spacing: 10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: 6
                    height: 6
                    radius: 3
                    color: Appearance.gold
                }
                Text {
                    objectName: "slipWhat"
                    anchors.verticalCenter: parent.verticalCenter
                    width: headerRow.width - 6 - chevron.width - 2 * headerRow.spacing - 8
                    text: row.finding.what
                    font: Font.sans(14, Font.Medium)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: row.open ? Text.WordWrap : Text.NoWrap
                    elide: row.open ? Text.ElideNone : Text.ElideRight
                }
                Item {
                    width: 8
                    height: 1
                }
                Symbol {
                    id: chevron
                    anchors.verticalCenter: parent.verticalCenter
                    name: "chevron.right"
                    size: 11
                    color: Calm.label(3, Appearance.dark)
                    rotation: row.open ? 90 : 0
                    Behavior on rotation {
                        enabled: !MotionState.reduceMotion
                        NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
                    }
                }
            }
        }

        // The details fade in while sliding down from the header, and out the same way; at once without motion.
        Column {
            id: details
            objectName: "slipDetails"
            visible: opacity > 0
            opacity: row.open ? 1 : 0
            Behavior on opacity {
                enabled: !MotionState.reduceMotion
                NumberAnimation { duration: 220; easing.type: Easing.OutCubic }
            }
            transform: Translate { y: -8 * (1 - details.opacity) }
            x: 16
            width: parent.width - 16
            spacing: 10

            Text {
                objectName: "slipWhy"
                width: parent.width
                text: row.finding.why
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.WordWrap
            }
            Row {
                width: parent.width
                spacing: 6
                Symbol {
                    id: turn
                    y: fix.y + Math.max(0, fix.baselineOffset - height)
                    name: "arrow.turn.down.right"
                    size: 10
                    color: Appearance.gold
                }
                Text {
                    id: fix
                    objectName: "slipFix"
                    width: parent.width - turn.width - parent.spacing
                    text: row.finding.fix
                    font: Font.sans(13)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
            }
            Text {
                objectName: "slipQuote"
                visible: row.finding.quote.length > 0
                width: parent.width
                text: row.finding.quote
                textFormat: Text.PlainText
                font: Font.serif(14, Font.SerifItalic)
                color: Qt.alpha(Appearance.goldSoft, 0.85)
                wrapMode: Text.WordWrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            // The two actions side by side, the second under the first when they do not fit.
            Flow {
                width: parent.width
                spacing: 8
                PrimaryButtonStyle {
                    objectName: "slipFixNow"
                    visible: row.finding.fixable
                    text: QT_TRID_NOOP("Fix it now")
                    onClicked: row.viewModel.fixNow(row.finding.id)
                }
                VellmoraButtonStyle {
                    objectName: "slipTalk"
                    text: QT_TRID_NOOP("Vellmora Guidance")
                    icon.name: "sparkles"
                    onClicked: row.viewModel.talkItThrough(row.finding.id)
                }
            }
        }
    }
}
