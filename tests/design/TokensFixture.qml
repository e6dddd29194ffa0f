import VellmoraQuibra.Design
import QtQuick

// Draws the design tokens once: palette swatches, the three families, a card and symbols.
Rectangle {
    id: root
    width: 560
    height: 420
    color: Appearance.ink

    Rectangle {
        id: card
        objectName: "card"
        x: 20; y: 20
        width: parent.width - 40
        height: 250
        radius: 22
        border.width: 1
        border.color: Theme.line(0.16, Appearance.dark)
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Appearance.card, 0.92) }
            GradientStop { position: 1; color: Qt.alpha(Appearance.cardDeep, 0.92) }
        }

        Column {
            x: 22; y: 22
            spacing: 8

            Text {
                text: "YOUR DAY"
                color: Appearance.gold
                font: Font.mono(11, Font.Semibold)
            }
            Text {
                text: "Begin with one clear intention"
                color: Appearance.goldSoft
                font: Font.serif(26, Font.SerifLight)
            }
            Text {
                text: "Hanken Grotesk regular, medium, semibold and bold"
                color: Appearance.goldSoft
                font: Font.sans(13)
            }
            Row {
                spacing: 10
                Text { text: "Medium"; color: Appearance.gold; font: Font.sans(14, Font.Medium) }
                Text { text: "Semibold"; color: Appearance.gold; font: Font.sans(14, Font.Semibold) }
                Text { text: "Bold"; color: Appearance.gold; font: Font.sans(14, Font.Bold) }
                Text { text: "Italic serif"; color: Appearance.gold; font: Font.serif(14, Font.SerifItalic) }
            }
            Row {
                spacing: 12
                Repeater {
                    model: ["eye", "sparkles", "checkmark.circle.fill", "chevron.right", "calendar", "waveform",
                        "lock.fill", "person.crop.circle", "no.such.symbol"]
                    Symbol {
                        name: modelData
                        size: 22
                        color: Appearance.gold
                    }
                }
            }
        }
    }

    Row {
        x: 20
        y: 290
        spacing: 8
        Repeater {
            model: [Appearance.gold, Appearance.goldSoft, Appearance.ink, Appearance.card, Appearance.cardDeep, Theme.brass, Theme.brassSoft,
                Theme.violet, Theme.dusa, Theme.orlin]
            Rectangle {
                width: 44
                height: 44
                radius: 6
                color: modelData
                border.width: 1
                border.color: Theme.line(0.3, Appearance.dark)
            }
        }
    }

    Rectangle {
        x: 20
        y: 350
        width: parent.width - 40
        height: 50
        radius: 18
        color: Theme.line(0.025, Appearance.dark)
        border.width: 1
        border.color: Theme.line(0.08, Appearance.dark)

        Text {
            anchors.verticalCenter: parent.verticalCenter
            x: 16
            text: "A calm row"
            color: Appearance.goldSoft
            font: Font.sans(14, Font.Medium)
        }
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: 16
            name: "chevron.right"
            size: 14
            color: Theme.line(0.45, Appearance.dark)
        }
    }
}
