import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// The calm card under a thread marked as a crisis, an urge or distress: a slow breath, the 20-minute urge
// timer, and the help lines to reach a person now.
Rectangle {
    id: root
    objectName: "supportCard"

    required property SupportCardModel card

    implicitHeight: column.implicitHeight + 36
    radius: 16
    color: Theme.line(0.04, Appearance.dark)
    border.width: 1
    border.color: Qt.alpha(Appearance.gold, 0.35)

    readonly property bool crisis: card.kind === SupportCardModel.Crisis
    readonly property bool urge: card.kind === SupportCardModel.Urge

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 18 }
        spacing: 8

        Eyebrow { visible: root.urge; text: QT_TRID_NOOP("STAYING STEADY") } // translated by the heading
        Text {
            objectName: "supportHeadline"
            visible: text !== ""
            width: parent.width
            text: root.card.headline
            font: Font.serif(19, Font.SerifSemibold)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        Text {
            visible: root.crisis
            width: parent.width
            text: Texts.tr("Breathe in, then let a long breath out. Feel your feet on the floor.")
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        Text {
            visible: root.urge && root.card.urgeState === SupportCardModel.Idle
            width: parent.width
            text: Texts.tr("Urges rise and fall. You only have to get through this one.")
            font: Font.sans(13)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        Text {
            objectName: "urgeCountdown"
            visible: root.urge && root.card.countdown !== ""
            text: root.card.countdown
            font: Font.mono(26, Font.Semibold)
            color: Appearance.goldSoft
        }
        Row {
            visible: root.urge && root.card.urgeState !== SupportCardModel.Through
            spacing: 10
            SecondaryButtonStyle {
                visible: root.card.urgeState === SupportCardModel.Idle
                text: Texts.tr("Start 20 minutes")
                onClicked: root.card.startUrge()
            }
            SecondaryButtonStyle {
                visible: root.card.urgeState === SupportCardModel.Up
                text: Texts.tr("Another 20 minutes")
                onClicked: root.card.anotherTwenty()
            }
            SecondaryButtonStyle {
                visible: root.card.urgeState === SupportCardModel.Running
                         || root.card.urgeState === SupportCardModel.Up
                text: Texts.tr("I’m through it")
                onClicked: root.card.markThrough()
            }
        }
        Text {
            visible: root.crisis
            topPadding: 2
            text: Texts.tr("If you’d like to talk to someone right now:")
            font: Font.sans(13, Font.Medium)
            color: Calm.label(1, Appearance.dark)
        }
        QuietButtonStyle {
            visible: !root.crisis
            text: root.card.linesToggleTitle
            onClicked: root.card.toggleLines()
        }
        Column {
            objectName: "reachList"
            visible: root.card.linesShown
            width: parent.width
            spacing: 8
            Repeater {
                model: root.card.people
                Item {
                    required property var modelData
                    required property int index
                    objectName: "personRow"
                    width: parent.width
                    height: Math.max(personText.implicitHeight, message.implicitHeight)
                    SecondaryButtonStyle {
                        id: message
                        objectName: "messagePerson"
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: modelData.button
                        onClicked: root.card.reachPerson(index)
                    }
                    Column {
                        id: personText
                        anchors { left: parent.left; right: message.left; rightMargin: 8 }
                        spacing: 1
                        Text {
                            width: parent.width
                            text: modelData.name
                            textFormat: Text.PlainText
                            font: Font.sans(15, Font.Semibold)
                            color: Appearance.goldSoft
                            elide: Text.ElideRight
                        }
                        Text {
                            width: parent.width
                            text: modelData.hint
                            font: Font.sans(11)
                            color: Calm.label(2, Appearance.dark)
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
            Repeater {
                model: root.card.lines
                Item {
                    required property var modelData
                    required property int index
                    width: parent.width
                    height: Math.max(lineText.implicitHeight, copy.implicitHeight)
                    SecondaryButtonStyle {
                        id: copy
                        objectName: "copyLine"
                        visible: root.card.canCopy
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: Texts.tr("Copy")
                        onClicked: root.card.copyNumber(index)
                    }
                Column {
                    id: lineText
                    anchors { left: parent.left; right: copy.visible ? copy.left : parent.right; rightMargin: 8 }
                    spacing: 1
                    TextEdit {
                        text: modelData.number
                        textFormat: TextEdit.PlainText
                        readOnly: true
                        selectByMouse: true
                        font: Font.mono(18, Font.Semibold)
                        color: Appearance.goldSoft
                    }
                    Text {
                        width: parent.width
                        text: modelData.name + " · " + modelData.how
                        textFormat: Text.PlainText
                        font: Font.sans(11)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                }
                }
            }
            Text {
                visible: root.card.emergencyNoteShown
                width: parent.width
                text: Texts.tr("If you’re in danger, call your local emergency number.")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.WordWrap
            }
        }
    }
}
