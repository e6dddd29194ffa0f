import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// The habits page: today's tally and part of the day, the habits by part of the day with their rings, runs and
// weeks, the add sheet and the editor. Every rule is the page model's.
Item {
    id: page
    objectName: "habitsPage"

    required property HabitsPageModel viewModel

    function openEditor(id) {
        if (page.viewModel.edit(id))
            editor.open()
    }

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
            spacing: 20

            Item {
                width: parent.width
                implicitHeight: Math.max(header.implicitHeight, actions.implicitHeight)
                Column {
                    id: header
                    anchors.left: parent.left
                    anchors.right: actions.left
                    anchors.rightMargin: 14
                    anchors.bottom: parent.bottom
                    spacing: 8
                    Eyebrow { text: QT_TRID_NOOP("Habits") }
                    Text {
                        width: parent.width
                        text: Texts.tr("Due now")
                        font: Font.serif(34)
                        color: Calm.label(1, Appearance.dark)
                        elide: Text.ElideRight
                    }
                    Row {
                        spacing: 14
                        Row {
                            spacing: 5
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "checkmark.circle"
                                size: 13
                                color: Appearance.goldSoft
                            }
                            Text {
                                objectName: "habitsTally"
                                text: page.viewModel.tally
                                font: Font.sans(13, Font.Medium)
                                color: Appearance.goldSoft
                            }
                        }
                        Row {
                            spacing: 5
                            Symbol {
                                anchors.verticalCenter: parent.verticalCenter
                                name: page.viewModel.partSymbol
                                size: 13
                                color: Calm.label(2, Appearance.dark)
                            }
                            Text {
                                objectName: "habitsPartNow"
                                text: page.viewModel.partName
                                font: Font.sans(13, Font.Medium)
                                color: Calm.label(2, Appearance.dark)
                            }
                        }
                    }
                }
                Row {
                    id: actions
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    spacing: 10
                    VellmoraButtonStyle {
                        objectName: "talkHabits"
                        visible: page.viewModel.hasHabits
                        text: QT_TRID_NOOP("Talk it through")
                        icon.name: "bubble.left.and.text.bubble.right"
                        onClicked: page.viewModel.talk()
                    }
                    PrimaryButtonStyle {
                        objectName: "newHabit"
                        large: true
                        text: QT_TRID_NOOP("New habit")
                        icon.name: "plus"
                        onClicked: adding.open()
                    }
                }
            }

            Glass {
                objectName: "habitsEmpty"
                visible: !page.viewModel.hasHabits
                width: parent.width
                Column {
                    width: parent.width
                    topPadding: 20
                    bottomPadding: 20
                    spacing: 14
                    Symbol {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: "checklist"
                        size: 32
                        color: Appearance.gold
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Texts.tr("Start with a few small habits.")
                        font: Font.serif(26)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: Texts.tr("Pick a few to start. Each one has a target, the days it's due and a time of day.")
                        font: Font.sans(13)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                    PrimaryButtonStyle {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: QT_TRID_NOOP("Choose your habits")
                        icon.name: "sparkles"
                        onClicked: adding.open()
                    }
                }
            }

            Repeater {
                model: page.viewModel.sections
                Column {
                    id: section
                    required property var modelData
                    objectName: "habitSection"
                    width: parent.width
                    spacing: 8
                    Row {
                        spacing: 6
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: section.modelData.symbol
                            size: 10
                            color: section.modelData.current ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                        }
                        Text {
                            objectName: "habitSectionLabel"
                            text: Calm.eyebrowText(section.modelData.name)
                            font: Calm.tracked(Font.mono(10, Font.Semibold), 1.6)
                            color: section.modelData.current ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                        }
                    }
                    Rectangle {
                        width: parent.width
                        height: rows.implicitHeight
                        radius: 18
                        color: Theme.line(0.03, Appearance.dark)
                        border.width: 1
                        border.color: Theme.line(0.08, Appearance.dark)
                        clip: true
                        Column {
                            id: rows
                            width: parent.width
                            Repeater {
                                model: section.modelData.rows
                                Column {
                                    id: entry
                                    required property var modelData
                                    required property int index
                                    width: rows.width
                                    Rectangle {
                                        visible: entry.index > 0
                                        width: parent.width
                                        height: 1
                                        color: Theme.line(0.06, Appearance.dark)
                                    }
                                    HabitRow {
                                        width: parent.width
                                        habit: entry.modelData
                                        onTapped: page.viewModel.tap(entry.modelData.id)
                                        onEdit: page.openEditor(entry.modelData.id)
                                        // After the menu has closed: the row goes with the habit.
                                        onRemove: Qt.callLater(page.viewModel.remove, entry.modelData.id)
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    // The sheets are made when first opened, so the page opens with its rows alone.
    Loader {
        id: adding
        active: false
        sourceComponent: AddHabitsSheet {
            model: page.viewModel.adding
        }
        function open() {
            active = true
            item.open()
        }
    }
    Loader {
        id: editor
        active: false
        sourceComponent: HabitEditor {
            model: page.viewModel.editor
        }
        function open() {
            active = true
            item.open()
        }
    }
}
