import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// The goals page: up to three goals with their tiles, the empty state and the new-goal sheet. Every rule is the page
// model's.
Item {
    id: page
    objectName: "goalsPage"

    required property GoalsPageModel viewModel

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        Column {
            x: 28
            width: scroller.availableWidth - 56
            topPadding: 24
            bottomPadding: 28
            spacing: 22

            Item {
                width: parent.width
                implicitHeight: Math.max(header.implicitHeight, newGoal.implicitHeight)
                PageHeader {
                    id: header
                    anchors.left: parent.left
                    anchors.right: newGoal.left
                    anchors.rightMargin: 14
                    anchors.bottom: parent.bottom
                    eyebrow: QT_TRID_NOOP("Goals")
                    title: QT_TRID_NOOP("What you're becoming")
                    line: QT_TRID_NOOP("Up to three. See it, name why it matters, then make it real today.")
                }
                PrimaryButtonStyle {
                    id: newGoal
                    objectName: "newGoal"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 8
                    visible: page.viewModel.canAdd
                    large: true
                    text: QT_TRID_NOOP("New goal")
                    icon.name: "plus"
                    onClicked: sheet.open()
                }
            }
            Row {
                id: tiles
                objectName: "goalTiles"
                visible: page.viewModel.hasGoals
                width: parent.width
                spacing: 14
                readonly property real tileWidth: (width - 2 * spacing) / 3
                StatTile {
                    width: tiles.tileWidth
                    label: QT_TRID_NOOP("Goals")
                    value: page.viewModel.goalsValue
                    hint: QT_TRID_NOOP("of 3")
                }
                StatTile {
                    objectName: "progressTile"
                    width: tiles.tileWidth
                    label: QT_TRID_NOOP("Progress")
                    value: page.viewModel.progressValue
                    hint: QT_TRID_NOOP("across your goals")
                }
                StatTile {
                    width: tiles.tileWidth
                    label: QT_TRID_NOOP("Steps")
                    value: page.viewModel.stepsValue
                    hint: QT_TRID_NOOP("done this week")
                }
            }
            Glass {
                objectName: "goalsEmpty"
                visible: !page.viewModel.hasGoals
                width: parent.width
                Column {
                    width: parent.width
                    topPadding: 20
                    bottomPadding: 20
                    spacing: 14
                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "scope"
                        size: 34
                        color: Appearance.gold
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Texts.tr("Name what you're building.")
                        font: Font.serif(26)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Texts.tr("A goal here is a promise to yourself with a reason and a first step today.")
                        font: Font.sans(13)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                    PrimaryButtonStyle {
                        objectName: "addFirstGoal"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: QT_TRID_NOOP("Add your first goal")
                        icon.name: "plus"
                        onClicked: sheet.open()
                    }
                }
            }
            Repeater {
                model: page.viewModel.goals
                GoalCard {
                    required property var modelData
                    width: parent.width
                    viewModel: page.viewModel
                    goal: modelData
                }
            }
        }
    }

    // Made when first opened.
    Loader {
        id: sheet
        objectName: "newGoalSheetLoader"
        active: false
        sourceComponent: NewGoalSheet {
            model: page.viewModel
        }
        function open() {
            active = true
            item.open()
        }
    }
}
