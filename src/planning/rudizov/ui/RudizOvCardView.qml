import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Redirect
import VellmoraQuibra.RudizOv

// The Rudiz Ov card: the companion's message, an optional quotation, the one task with its minutes, and the choice
// to begin, to breathe first or to leave it for now; or, after "Breathe first", six slow breaths that begin on their
// own. Always dark, on a glass of its own with a gold glow inside an 18-point clear margin: 436 wide, as tall as
// its content. Return begins on the reading face; Escape closes.
Item {
    id: root

    required property RudizOvCard card

    readonly property color secondary: Qt.rgba(1, 1, 1, 0.6)

    implicitWidth: 436
    implicitHeight: body.implicitHeight + 2 * (18 + 22)
    focus: true

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !root.card.breathing
        onActivated: root.card.begin()
    }
    Shortcut {
        sequence: "Escape"
        onActivated: root.card.close()
    }

    Item {
        id: glass
        anchors.fill: parent
        anchors.margins: 18

        SoftShadow {
            color: Qt.alpha(Theme.gold, 0.35)
            radius: 22
            shapeRadius: 22
        }
        GradientShape {
            objectName: "rudizOvGlass"
            anchors.fill: parent
            radius: 22
            fillColors: [Qt.rgba(0.09, 0.09, 0.11, 0.94), Qt.rgba(0.05, 0.05, 0.07, 0.94)]
            fillStart: Qt.point(0.5, 0)
            fillEnd: Qt.point(0.5, 1)
            strokeColors: [Qt.alpha(Theme.goldSoft, 0.8), Qt.alpha(Theme.gold, 0.25)]
            strokeStart: Qt.point(0.5, 0)
            strokeEnd: Qt.point(0.5, 1)
            strokeWidth: 1.2
        }
    }

    Column {
        id: body
        x: 18 + 22
        y: 18 + 22
        width: 400 - 2 * 22
        spacing: 16

        Row {
            width: parent.width
            spacing: 10

            RedirectOrb {
                id: orb
                size: 30
            }
            Text {
                id: eyebrow
                anchors.verticalCenter: parent.verticalCenter
                text: Calm.eyebrowText(Texts.tr("Vellmora guidance"))
                font: Calm.tracked(Font.mono(10, Font.Semibold), 1.8)
                color: Theme.gold
            }
            Item {
                width: parent.width - orb.width - eyebrow.width - closeButton.width - 3 * parent.spacing
                height: 1
            }
            Symbol {
                id: closeButton
                objectName: "rudizOvClose"
                anchors.verticalCenter: parent.verticalCenter
                name: "xmark.circle.fill"
                size: 15
                color: root.secondary

                TapHandler {
                    onTapped: root.card.close()
                }
            }
        }

        // The reading face.
        Column {
            objectName: "rudizOvReading"
            width: parent.width
            spacing: 16
            visible: !root.card.breathing

            Text {
                objectName: "rudizOvHear"
                width: parent.width
                text: root.card.hear
                font: Font.serif(24, Font.SerifLight)
                lineHeight: 1.1
                color: "white"
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                visible: text.length > 0
            }
            Column {
                objectName: "rudizOvQuote"
                width: parent.width
                spacing: 4
                visible: root.card.hasQuote

                Text {
                    width: parent.width
                    text: root.card.quoteLine
                    font: Font.serif(16, Font.SerifItalic)
                    color: Qt.rgba(1, 1, 1, 0.85)
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
                Text {
                    width: parent.width
                    text: root.card.quoteAuthor
                    font: Font.sans(12)
                    color: root.secondary
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }
            }
            Rectangle {
                objectName: "rudizOvTask"
                width: parent.width
                height: task.implicitHeight + 28
                radius: 14
                color: Qt.alpha(Theme.gold, 0.1)
                border.width: 1
                border.color: Qt.alpha(Theme.gold, 0.4)

                Column {
                    id: task
                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 4

                    Text {
                        text: Texts.tr("NOW")
                        font: Calm.tracked(Font.mono(10, Font.Semibold), 1.8)
                        color: Theme.gold
                    }
                    Text {
                        width: parent.width
                        text: root.card.task
                        font: Font.sans(16, Font.Semibold)
                        color: "white"
                        wrapMode: Text.Wrap
                        textFormat: Text.PlainText
                    }
                    Text {
                        objectName: "rudizOvMinutes"
                        width: parent.width
                        text: root.card.minutesLine
                        font: Font.sans(12)
                        color: root.secondary
                        wrapMode: Text.Wrap
                    }
                    Text {
                        objectName: "rudizOvNothingHidden"
                        width: parent.width
                        visible: !root.card.othersHidden
                        text: Texts.tr("Other apps stay as they are: this desktop doesn't let Ostrelle OS hide them.")
                        font: Font.sans(12)
                        color: root.secondary
                        wrapMode: Text.Wrap
                    }
                }
            }
            // Begin and "Breathe first" on the left, "Not now" on the right; below them when the row cannot hold all.
            Item {
                id: buttonRow
                readonly property bool wraps: buttons.width + 10 + notNow.implicitWidth > width

                width: parent.width
                height: wraps ? buttons.height + 10 + notNow.height : buttons.height

                Row {
                    id: buttons
                    spacing: 10

                    PrimaryButtonStyle {
                        objectName: "rudizOvBegin"
                        large: true
                        text: "Begin"
                        onClicked: root.card.begin()
                    }
                    SecondaryButtonStyle {
                        objectName: "rudizOvBreathe"
                        large: true
                        visible: root.card.offersBreath
                        text: "Breathe first"
                        onClicked: root.card.breatheFirst()
                    }
                }
                QuietButtonStyle {
                    id: notNow
                    objectName: "rudizOvNotNow"
                    anchors.right: parent.right
                    y: buttonRow.wraps ? buttons.height + 10 : (buttons.height - height) / 2
                    text: "Not now · esc"
                    onClicked: root.card.close()
                }
            }
        }

        // The breathing face.
        Column {
            objectName: "rudizOvBreathing"
            width: parent.width
            spacing: 16
            visible: root.card.breathing

            Text {
                width: parent.width
                text: Texts.tr("Breathe with me first.")
                font: Font.serif(20, Font.SerifMedium)
                color: "white"
                wrapMode: Text.Wrap
            }
            Item {
                width: parent.width
                height: 300

                BreathingView {
                    anchors.centerIn: parent
                    scale: 0.88
                    counter: root.card.breathCounter
                    label: root.card.breathLabel
                    breathScale: root.card.breathScale
                    phaseMs: root.card.breathPhaseMs
                }
            }
        }
    }
}
