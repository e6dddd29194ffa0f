import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// One of the day's journals, a question at a time, then the companion's reply. Every rule is the card model's;
// the view tells it when it comes on screen and goes away.
Glass {
    id: card
    objectName: "journalCard"

    required property JournalCardModel viewModel

    eyebrow: card.viewModel.eyebrow

    Component.onDestruction: if (card.viewModel) card.viewModel.disappear()

    RowLayout {
        width: parent.width
        spacing: 8
        Column {
            Layout.fillWidth: true
            spacing: 2
            Text {
                width: parent.width
                text: card.viewModel.title
                font: Font.serif(22, Font.SerifMedium)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.WordWrap
            }
            Text {
                width: parent.width
                text: card.viewModel.line
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.WordWrap
            }
        }
        Text {
            objectName: "journalStepLabel"
            Layout.alignment: Qt.AlignTop
            visible: !card.viewModel.closing
            text: card.viewModel.stepLabel
            font: Font.mono(11, Font.Semibold)
            color: Appearance.goldSoft
        }
    }

    Item {
        objectName: "journalProgress"
        width: parent.width
        height: 3
        Rectangle {
            anchors.fill: parent
            radius: 1.5
            color: Theme.line(0.08, Appearance.dark)
        }
        Rectangle {
            height: parent.height
            radius: 1.5
            width: parent.width * card.viewModel.progress
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Qt.alpha(Appearance.gold, 0.6) }
                GradientStop { position: 1; color: Appearance.goldSoft }
            }
            Behavior on width { NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
        }
    }

    Loader {
        width: parent.width
        sourceComponent: card.viewModel.closing ? closingStep : questionStep
    }

    Component {
        id: questionStep
        Column {
            objectName: "journalQuestion"
            spacing: 16
            RowLayout {
                width: parent.width
                spacing: 8
                Text {
                    objectName: "journalQuestionText"
                    Layout.fillWidth: true
                    text: card.viewModel.question
                    font: Font.serif(28, Font.SerifLight)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                Symbol {
                    visible: card.viewModel.voiceRunning
                    name: "waveform"
                    size: 18
                    color: Appearance.gold
                }
            }
            Flow {
                objectName: "journalChoices"
                width: parent.width
                visible: card.viewModel.hasChoices
                spacing: 8
                Repeater {
                    model: card.viewModel.choices
                    JournalChoice {
                        required property int index
                        required property string modelData
                        text: card.viewModel.choiceLabels[index]
                        on: card.viewModel.answer === modelData
                        onClicked: card.viewModel.choose(modelData)
                    }
                }
            }
            T.TextArea {
                id: field
                objectName: "journalField"
                width: parent.width
                visible: !card.viewModel.hasChoices
                focus: visible
                wrapMode: TextEdit.Wrap
                padding: 14
                text: card.viewModel.answer
                onTextChanged: if (text !== card.viewModel.answer) card.viewModel.answer = text
                placeholderText: Texts.tr("Write as much or as little as you like")
                placeholderTextColor: Calm.label(3, Appearance.dark)
                font: Font.serif(18, Font.SerifMedium)
                color: Calm.label(1, Appearance.dark)
                selectionColor: Qt.alpha(Appearance.gold, 0.4)
                readonly property real lineHeight: field.font.pixelSize * 1.3
                implicitHeight: Math.max(2 * lineHeight, Math.min(contentHeight, 8 * lineHeight)) + topPadding + bottomPadding
                Keys.onReturnPressed: (event) => {
                    if (event.modifiers & Qt.ShiftModifier)
                        event.accepted = false
                    else
                        card.viewModel.advance()
                }
                background: GradientShape {
                    radius: 14
                    fillColors: [Theme.line(0.05, Appearance.dark)]
                    strokeColors: [field.activeFocus ? Qt.alpha(Appearance.gold, 0.5) : Theme.line(0.1, Appearance.dark)]
                    strokeWidth: 1
                }
                Component.onCompleted: if (visible) forceActiveFocus()
            }
            RowLayout {
                width: parent.width
                spacing: 10
                QuietButtonStyle {
                    objectName: "journalBack"
                    visible: card.viewModel.backShown
                    text: QT_TRID_NOOP("Back")
                    icon.name: "chevron.left"
                    onClicked: card.viewModel.back()
                }
                Item { Layout.fillWidth: true }
                SecondaryButtonStyle {
                    objectName: "journalVoice"
                    visible: card.viewModel.voiceAvailable
                    text: card.viewModel.voiceRunning ? QT_TRID_NOOP("Stop voice") : QT_TRID_NOOP("Answer by voice")
                    icon.name: card.viewModel.voiceRunning ? "" : "mic.fill"
                    ToolTip.visible: hovered && !card.viewModel.voiceRunning
                    ToolTip.text: Texts.tr("Your Vellmora asks each question out loud; answer by talking.")
                    onClicked: card.viewModel.voiceRunning ? card.viewModel.stopVoice() : card.viewModel.answerByVoice()
                }
                PrimaryButtonStyle {
                    objectName: "journalMain"
                    text: card.viewModel.mainButton
                    onClicked: card.viewModel.advance()
                }
            }
        }
    }

    Component {
        id: closingStep
        Column {
            objectName: "journalClosing"
            spacing: 14
            Row {
                spacing: 14
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: card.viewModel.closingSymbol
                    size: 26
                    color: Appearance.goldSoft
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    Text {
                        text: card.viewModel.closingTitle
                        font: Font.serif(30, Font.SerifLight)
                        color: Calm.label(1, Appearance.dark)
                    }
                    Text {
                        text: card.viewModel.closingLine
                        font: Font.serif(16, Font.SerifItalic)
                        color: Appearance.goldSoft
                    }
                }
            }
            Row {
                objectName: "journalReading"
                visible: card.viewModel.asking
                spacing: 10
                BusyIndicator {
                    anchors.verticalCenter: parent.verticalCenter
                    running: card.viewModel.asking
                    implicitWidth: 16
                    implicitHeight: 16
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.viewModel.readingText
                    font: Font.sans(13)
                    color: Calm.label(2, Appearance.dark)
                }
            }
            Rectangle {
                objectName: "journalReply"
                visible: card.viewModel.reply.length > 0
                width: parent.width
                radius: 12
                color: Qt.alpha(Appearance.gold, 0.08)
                implicitHeight: replyRow.implicitHeight + 24
                RowLayout {
                    id: replyRow
                    x: 12
                    y: 12
                    width: parent.width - 24
                    spacing: 10
                    Orb {
                        Layout.alignment: Qt.AlignTop
                        size: 24
                        glow: 6
                    }
                    Text {
                        Layout.fillWidth: true
                        text: card.viewModel.reply
                        font: Font.sans(14)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                }
            }
            Text {
                objectName: "journalReplyError"
                visible: card.viewModel.replyError.length > 0
                width: parent.width
                text: card.viewModel.replyError
                font: Font.sans(12)
                color: "orange"
                wrapMode: Text.WordWrap
            }
            RowLayout {
                width: parent.width
                spacing: 10
                QuietButtonStyle {
                    objectName: "journalLookBack"
                    text: QT_TRID_NOOP("Look back over it")
                    icon.name: "arrow.counterclockwise"
                    onClicked: card.viewModel.lookBack()
                }
                Item { Layout.fillWidth: true }
                PrimaryButtonStyle {
                    objectName: "journalEnd"
                    text: card.viewModel.endButton
                    onClicked: card.viewModel.end()
                }
            }
        }
    }
}
