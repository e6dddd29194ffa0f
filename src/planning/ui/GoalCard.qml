import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// One goal: its picture, ring, title, reason and today's step, its menu, the path and list of its weekly steps, and
// a talk about it. Every change goes through the page model to the day store.
Item {
    id: card
    objectName: "goalCard"

    required property GoalsPageModel viewModel
    // The goal's card from the page model.
    required property var goal

    implicitHeight: column.implicitHeight

    GradientShape {
        anchors.fill: parent
        radius: 22
        fillColors: [Qt.alpha(Appearance.card, 0.94), Qt.alpha(Appearance.cardDeep, 0.94)]
        strokeColors: [Theme.line(0.16, Appearance.dark), Qt.alpha(Appearance.gold, 0.2), Theme.line(0.03, Appearance.dark)]
        strokeStart: Qt.point(0, 0)
        strokeEnd: Qt.point(1, 1)
        strokeWidth: 1
    }
    Column {
        id: column
        width: card.width

        Item {
            objectName: "goalBanner"
            width: parent.width
            height: picture.loaded ? 170 : 44
            GoalPicture {
                id: picture
                objectName: "goalPicture"
                anchors.fill: parent
                visible: picture.loaded
                path: card.goal.picture
                radius: 22
            }
            Rectangle {
                visible: picture.loaded
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0.5; color: "transparent" }
                    GradientStop { position: 1; color: Appearance.card }
                }
            }
            T.AbstractButton {
                objectName: "goalAddPicture"
                visible: !picture.loaded
                anchors.fill: parent
                onClicked: card.viewModel.choosePicture(card.goal.id)
                contentItem: Item {}
                background: Rectangle {
                    radius: 22
                    color: Qt.alpha(Appearance.gold, 0.05)
                    Row {
                        anchors.centerIn: parent
                        spacing: 8
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "photo.on.rectangle.angled"
                            size: 13
                            color: Calm.label(2, Appearance.dark)
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Texts.tr("Add a picture of what it looks like when it's real")
                            font: Font.sans(12)
                            color: Calm.label(2, Appearance.dark)
                        }
                    }
                }
            }
        }
        Column {
            x: 22
            width: parent.width - 44
            topPadding: 22
            bottomPadding: 22
            spacing: 16

            Item {
                width: parent.width
                implicitHeight: Math.max(ring.implicitHeight, texts.implicitHeight)
                GoalRing {
                    id: ring
                    progress: card.goal.progress
                    percent: card.goal.percent
                }
                Column {
                    id: texts
                    anchors.left: ring.right
                    anchors.leftMargin: 18
                    anchors.right: menuButton.left
                    anchors.rightMargin: 18
                    spacing: 6
                    Text {
                        objectName: "goalTitle"
                        width: parent.width
                        text: card.goal.title
                        font: Font.serif(26)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                    Text {
                        objectName: "goalBecause"
                        visible: text.length > 0
                        width: parent.width
                        text: card.goal.because
                        font: Font.serif(16, Font.SerifItalic)
                        color: Appearance.goldSoft
                        wrapMode: Text.WordWrap
                    }
                    Row {
                        visible: card.goal.today.length > 0
                        spacing: 6
                        topPadding: 2
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: badge.implicitWidth + 12
                            height: badge.implicitHeight + 4
                            radius: height / 2
                            color: Appearance.gold
                            Text {
                                id: badge
                                anchors.centerIn: parent
                                text: Calm.eyebrowText(Texts.tr("Today"))
                                font: Calm.tracked(Font.mono(9, Font.Semibold), 1.2)
                                color: Qt.rgba(0, 0, 0, 0.8)
                            }
                        }
                        Text {
                            objectName: "goalToday"
                            anchors.verticalCenter: parent.verticalCenter
                            width: texts.width - x
                            text: card.goal.today
                            font: Font.sans(13)
                            color: Calm.label(1, Appearance.dark)
                            elide: Text.ElideRight
                        }
                    }
                }
                T.AbstractButton {
                    id: menuButton
                    objectName: "goalMenu"
                    anchors.right: parent.right
                    width: 20
                    height: 20
                    onClicked: {
                        menu.active = true
                        menu.item.popup(menuButton, 0, menuButton.height)
                    }
                    contentItem: Item {}
                    background: Symbol {
                        name: "ellipsis.circle"
                        size: 16
                        color: Calm.label(2, Appearance.dark)
                    }
                }
                Loader {
                    id: menu
                    active: false
                    sourceComponent: FittingMenu {
                        FittingMenuItem {
                            text: card.goal.pictureLabel
                            onTriggered: card.viewModel.choosePicture(card.goal.id)
                        }
                        FittingMenuItem {
                            text: card.goal.hitLabel
                            onTriggered: card.viewModel.toggleHit(card.goal.id)
                        }
                        FittingMenuSeparator {}
                        // After the menu has closed: the card goes with the goal.
                        FittingMenuItem {
                            text: Texts.tr("Remove goal")
                            onTriggered: Qt.callLater(card.viewModel.remove, card.goal.id)
                        }
                    }
                }
            }
            GoalPathView {
                visible: card.goal.hasSteps
                width: parent.width
                viewModel: card.viewModel
                goal: card.goal
            }
            GoalSteps {
                width: parent.width
                viewModel: card.viewModel
                goal: card.goal
            }
            Item {
                width: parent.width
                implicitHeight: talk.implicitHeight
                Row {
                    id: talk
                    spacing: 10
                    VellmoraButtonStyle {
                        objectName: "goalTalk"
                        anchors.verticalCenter: parent.verticalCenter
                        text: QT_TRID_NOOP("Vellmora Guidance")
                        icon.name: "bubble.left.and.text.bubble.right"
                        onClicked: card.viewModel.talk(card.goal.id)
                    }
                    ScheduleButton {
                        objectName: "goalSchedule"
                        anchors.verticalCenter: parent.verticalCenter
                        scheduling: card.viewModel.scheduling
                        title: card.goal.scheduleTitle
                        notes: card.goal.scheduleNotes
                    }
                }
                Row {
                    objectName: "goalHit"
                    visible: card.goal.hit
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 5
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "checkmark.seal.fill"
                        size: 13
                        color: Appearance.gold
                    }
                    Text {
                        text: Texts.tr("Hit")
                        font: Font.sans(13, Font.Semibold)
                        color: Appearance.gold
                    }
                }
            }
        }
    }
}
