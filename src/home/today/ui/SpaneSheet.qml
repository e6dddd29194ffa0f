import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The twelve feelings of the past four weeks, each on the five-step scale; the balance is stored only once all
// twelve are answered. Sized from the visible screen when it opens.
Popup {
    id: sheet
    objectName: "spaneSheet"

    required property SpaneCardModel viewModel
    required property SpaneQuestionnaire questionnaire

    readonly property size frame: sheet.viewModel.sheetSize(ScreenFit.visible())

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: sheet.frame.width
    height: sheet.frame.height
    modal: true
    padding: 22
    // Shown while the model says so; Escape asks the model, so the binding is never cut by a close of its own.
    visible: sheet.questionnaire.taking
    closePolicy: Popup.NoAutoClose

    Shortcut {
        sequence: "Escape"
        enabled: sheet.visible
        onActivated: sheet.questionnaire.dismiss()
    }

    Overlay.modal: Rectangle {
        color: Qt.alpha("black", 0.35)
    }

    background: GradientShape {
        radius: 22
        fillColors: [Qt.alpha(Appearance.card, 0.96), Qt.alpha(Appearance.cardDeep, 0.98)]
        strokeColors: [Qt.alpha(Appearance.goldSoft, 0.3)]
        strokeWidth: 1
    }

    contentItem: Column {
        spacing: 14

        Text {
            id: heading
            objectName: "spaneHeading"
            width: parent.width
            text: Texts.tr("Over the past four weeks, how often did you feel…")
            font: Font.serif(18, Font.SerifMedium)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        Flickable {
            objectName: "spaneItems"
            width: parent.width
            height: parent.height - heading.height - buttons.height - 2 * parent.spacing
            contentWidth: width
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AlwaysOn
            }

            Column {
                id: rows
                anchors.horizontalCenter: parent.horizontalCenter
                // Room beside the scroll bar.
                width: parent.width - 16
                spacing: 8

                Repeater {
                    model: sheet.viewModel.items
                    Row {
                        id: itemRow
                        required property string modelData
                        required property int index
                        objectName: "spaneRow" + index
                        spacing: 8
                        Text {
                            id: word
                            // 100 points at the chosen text size.
                            width: Math.round(Font.pixels(Font.mono(100)))
                            anchors.verticalCenter: parent.verticalCenter
                            text: Texts.tr(itemRow.modelData)
                            font: Font.sans(13, Font.Medium)
                            color: Calm.label(1, Appearance.dark)
                            elide: Text.ElideRight
                        }
                        GlassSegments {
                            objectName: "spaneAnswer" + itemRow.index
                            width: rows.width - word.width - itemRow.spacing
                            fill: true
                            options: sheet.viewModel.scale
                            selection: sheet.questionnaire.answers[itemRow.index]
                            onChosen: value => sheet.questionnaire.choose(itemRow.modelData, value)
                        }
                    }
                }
            }
        }
        Item {
            id: buttons
            width: parent.width
            implicitHeight: see.implicitHeight
            height: implicitHeight
            SecondaryButtonStyle {
                objectName: "spaneCancel"
                anchors.verticalCenter: parent.verticalCenter
                text: QT_TRID_NOOP("Cancel")
                onClicked: sheet.questionnaire.dismiss()
            }
            PrimaryButtonStyle {
                id: see
                objectName: "spaneSee"
                anchors.right: parent.right
                text: QT_TRID_NOOP("See my balance")
                enabled: sheet.questionnaire.canSeeBalance
                onClicked: sheet.questionnaire.seeBalance()
            }
        }
    }
}
