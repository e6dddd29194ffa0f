import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// One small step to do now: its medallion, title and why beside the ring of small steps done today and the card's
// menu; under them a confirmation, then the action row, an inline answer or the two-minute starter, and a failed
// request's line.
Glass {
    id: card
    objectName: "nextStepCard"

    required property NextStepCardModel viewModel

    eyebrow: QT_TRID_NOOP("Your next small step")

    Item {
        width: parent.width
        implicitHeight: Math.max(medallion.height, texts.implicitHeight, side.implicitHeight)

        GradientShape {
            id: medallion
            width: 52
            height: 52
            radius: -1
            radial: true
            fillColors: [Qt.alpha(Appearance.gold, 0.32), Qt.alpha(Appearance.gold, 0.06)]
            fillStops: [2 / 30, 1]
            strokeColors: [Qt.alpha(Appearance.goldSoft, 0.4)]
            strokeWidth: 1

            Symbol {
                objectName: "nextStepSymbol"
                anchors.centerIn: parent
                name: card.viewModel.symbol
                size: 19
                color: Appearance.goldSoft
            }
        }
        Column {
            id: texts
            x: medallion.width + 16
            width: side.x - x - 12
            spacing: 6

            Text {
                objectName: "nextStepTitle"
                width: parent.width
                text: card.viewModel.title
                font: Font.serif(22, Font.SerifSemibold)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "nextStepWhy"
                width: parent.width
                text: card.viewModel.why
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
        Row {
            id: side
            x: parent.width - width
            spacing: 10

            NextStepRing {
                viewModel: card.viewModel
            }
            T.AbstractButton {
                id: menuButton
                objectName: "nextStepMenu"
                width: 22
                height: 22
                hoverEnabled: true
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: Texts.tr("Smaller, something else, or ask the Vellmora")
                onClicked: {
                    menu.active = false
                    menu.active = true
                    menu.item.popup(menuButton, 0, menuButton.height)
                }
                contentItem: Item {}
                background: Item {
                    Symbol {
                        anchors.centerIn: parent
                        visible: !card.viewModel.asking
                        name: "ellipsis.circle"
                        size: 16
                        color: Calm.label(2, Appearance.dark)
                    }
                    BusyIndicator {
                        anchors.fill: parent
                        visible: card.viewModel.asking
                        running: visible
                    }
                }
            }
        }
        Loader {
            id: menu
            active: false
            sourceComponent: NextStepMenu {
                viewModel: card.viewModel
            }
        }
    }
    Row {
        objectName: "nextStepFeedback"
        visible: card.viewModel.feedback.length > 0
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.seal.fill"
            size: 12
            color: Appearance.goldSoft
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: card.viewModel.feedback
            font: Font.sans(12, Font.Medium)
            color: Appearance.goldSoft
        }
    }
    Loader {
        width: parent.width
        sourceComponent: card.viewModel.area === NextStepCardModel.Answering
                         ? (card.viewModel.answeringCheckin ? checkinAnswer : lineAnswer)
                         : card.viewModel.area === NextStepCardModel.Starter ? starterArea : actionRow
    }
    Text {
        objectName: "nextStepError"
        visible: card.viewModel.error.length > 0
        width: parent.width
        text: card.viewModel.error
        font: Font.sans(11)
        color: "orange"
        wrapMode: Text.Wrap
    }

    Component {
        id: actionRow
        Item {
            implicitHeight: actions.implicitHeight
            Row {
                id: actions
                x: 68
                spacing: 10
                PrimaryButtonStyle {
                    objectName: "nextStepMain"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.viewModel.mainLabel
                    icon.name: card.viewModel.mainSymbol
                    onClicked: card.viewModel.pressMain()
                }
                SecondaryButtonStyle {
                    objectName: "nextStepDone"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: card.viewModel.doneShown
                    text: QT_TRID_NOOP("Done")
                    onClicked: card.viewModel.complete()
                }
                QuietButtonStyle {
                    objectName: "nextStepSkip"
                    anchors.verticalCenter: parent.verticalCenter
                    text: QT_TRID_NOOP("Something else")
                    onClicked: card.viewModel.skip()
                }
            }
            Text {
                anchors.right: parent.right
                anchors.verticalCenter: actions.verticalCenter
                width: Math.max(0, parent.width - actions.x - actions.width - 12)
                horizontalAlignment: Text.AlignRight
                text: Texts.tr("Counts toward today · +Essence")
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
                elide: Text.ElideRight
            }
        }
    }
    Component {
        id: lineAnswer
        Row {
            spacing: 10
            GlassField {
                id: field
                objectName: "nextStepField"
                width: parent.width - save.width - cancel.width - 2 * parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: card.viewModel.placeholder
                text: card.viewModel.draftLine
                onTextEdited: card.viewModel.draftLine = text
                onAccepted: card.viewModel.saveLine()
                Component.onCompleted: forceActiveFocus()
            }
            PrimaryButtonStyle {
                id: save
                objectName: "nextStepSave"
                anchors.verticalCenter: parent.verticalCenter
                text: QT_TRID_NOOP("Save")
                enabled: card.viewModel.canSaveLine
                onClicked: card.viewModel.saveLine()
            }
            QuietButtonStyle {
                id: cancel
                anchors.verticalCenter: parent.verticalCenter
                text: QT_TRID_NOOP("Cancel")
                onClicked: card.viewModel.cancel()
            }
        }
    }
    Component {
        id: checkinAnswer
        Column {
            spacing: 10
            Repeater {
                model: card.viewModel.axisTitles
                AxisRow {
                    required property int index
                    objectName: "nextStepAxis" + index
                    width: parent.width
                    title: card.viewModel.axisTitles[index]
                    hint: card.viewModel.axisHints[index]
                    marks: card.viewModel.axisMarks[index]
                    onRated: value => card.viewModel.rate(index, value)
                }
            }
            Row {
                spacing: 10
                PrimaryButtonStyle {
                    objectName: "nextStepSaveCheckin"
                    text: QT_TRID_NOOP("Save")
                    enabled: card.viewModel.canSaveCheckin
                    onClicked: card.viewModel.saveCheckin()
                }
                QuietButtonStyle {
                    anchors.verticalCenter: parent.verticalCenter
                    text: QT_TRID_NOOP("Cancel")
                    onClicked: card.viewModel.cancel()
                }
            }
        }
    }
    Component {
        id: starterArea
        StarterCountdown {
            timer: card.viewModel.starter
        }
    }
}
