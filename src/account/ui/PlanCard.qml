import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// One plan of the picker: a window-like title strip, the name and its line, the price, the pill button
// and what the plan includes. The recommended card has the gold border and a badge across its top edge.
Item {
    id: root

    required property var card // as PlanPickerModel.cards gives it
    signal chosen()

    implicitHeight: body.implicitHeight

    SoftShadow {
        color: Qt.alpha("black", 0.25)
        radius: 12
        offsetY: 6
        shapeRadius: 14
    }
    GradientShape {
        anchors.fill: parent
        radius: 14
        fillColors: [Appearance.card, Appearance.cardDeep]
    }
    Column {
        id: body
        width: parent.width

        Rectangle {
            width: parent.width
            height: 31
            radius: 14
            color: root.card.recommended ? Qt.alpha(Theme.brass, 0.35) : Theme.line(0.06, Appearance.dark)
            // Square lower corners under the rounded card top.
            Rectangle {
                anchors.bottom: parent.bottom
                width: parent.width
                height: 14
                color: parent.color
            }
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                spacing: 7
                Repeater {
                    model: ["#ff5e57", "#ffbd2e", "#28c940"]
                    delegate: Rectangle {
                        required property string modelData
                        width: 11
                        height: 11
                        radius: 5.5
                        color: modelData
                    }
                }
            }
        }
        Item { width: 1; height: 18 }
        Column {
            width: parent.width
            spacing: 6
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.card.name
                font: Font.serif(30, Font.SerifLight)
                color: Calm.label(1, Appearance.dark)
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.card.line
                font: Font.sans(15, Font.Medium)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.card.hint
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
        Item {
            width: parent.width
            height: 33
            Rectangle { x: 20; y: 16; width: parent.width - 40; height: 1; color: Theme.line(0.12, Appearance.dark) }
        }
        Column {
            width: parent.width
            spacing: 6
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.card.price
                font: Font.sans(48, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.card.per
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
        Item { width: 1; height: 14 }
        PillButtonStyle {
            objectName: "pill"
            anchors.horizontalCenter: parent.horizontalCenter
            gold: root.card.gold
            enabled: root.card.enabled
            text: root.card.button
            // The text stays while busy, so the button keeps its width under the spinner.
            contentItem: Item {
                implicitWidth: pillText.implicitWidth
                implicitHeight: pillText.implicitHeight
                Text {
                    id: pillText
                    anchors.centerIn: parent
                    opacity: root.card.busy ? 0 : 1
                    text: root.card.button
                    font: Font.sans(PillLook.labelFontSize(), Font.Semibold)
                    color: root.card.gold ? PillLook.goldText() : Calm.label(1, Appearance.dark)
                }
                BusyIndicator {
                    anchors.centerIn: parent
                    visible: root.card.busy
                    running: visible
                    implicitWidth: 18
                    implicitHeight: 18
                }
            }
            onClicked: root.chosen()
        }
        Item {
            width: parent.width
            height: 33
            Rectangle { x: 20; y: 16; width: parent.width - 40; height: 1; color: Theme.line(0.12, Appearance.dark) }
        }
        Column {
            x: 22
            width: parent.width - 44
            spacing: 10
            Text {
                text: Texts.tr("includes")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
            }
            Repeater {
                model: root.card.includes
                delegate: Row {
                    required property string modelData
                    spacing: 6
                    Symbol { name: "checkmark.circle.fill"; size: 13; color: Appearance.gold; anchors.verticalCenter: parent.verticalCenter }
                    Text {
                        width: body.width - 44 - 19
                        text: modelData
                        font: Font.sans(13)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                }
            }
        }
        Item { width: 1; height: 22 }
    }
    GradientShape {
        anchors.fill: parent
        radius: 14
        strokeColors: [root.card.recommended ? Qt.alpha(Appearance.gold, 0.7) : Theme.line(0.12, Appearance.dark)]
        strokeWidth: root.card.recommended ? 1.5 : 1
    }
    // The badge sits across the card's top edge.
    Rectangle {
        objectName: "recommendedBadge"
        visible: root.card.recommended
        anchors.horizontalCenter: parent.horizontalCenter
        y: -11
        width: badge.implicitWidth + 24
        height: badge.implicitHeight + 8
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.brassSoft }
            GradientStop { position: 1; color: Theme.brass }
        }
        Text {
            id: badge
            anchors.centerIn: parent
            text: Texts.tr("recommended")
            font: Font.sans(11, Font.Semibold)
            color: Qt.rgba(0.16, 0.12, 0.04, 1)
        }
    }
}
