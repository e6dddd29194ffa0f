import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Social

// The user's team: its name and place, its Ridid and streak, the members, the owner's controls, leaving and the board.
Column {
    id: view
    objectName: "teamView"

    required property TeamCardModel model

    spacing: 14

    Item {
        width: parent.width
        height: Math.max(heading.implicitHeight, figure.implicitHeight)
        Column {
            id: heading
            spacing: 3
            Text {
                objectName: "teamName"
                text: view.model.teamName
                font: Font.serif(25.08, Font.SerifSemibold)
                color: Calm.label(1, Appearance.dark)
            }
            Text {
                visible: view.model.placeLine.length > 0
                text: view.model.placeLine
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
            }
        }
        Row {
            id: figure
            anchors.right: parent.right
            spacing: 12
            Column {
                Text {
                    anchors.right: parent.right
                    objectName: "teamZovoz"
                    text: view.model.zovoz
                    font: Font.serif(34.2, Font.SerifLight)
                    color: Calm.label(1, Appearance.dark)
                }
                Text {
                    text: Texts.tr("TEAM ZOVOZ · 7 DAYS")
                    font: Font.mono(9, Font.Semibold)
                    color: Calm.label(2, Appearance.dark)
                }
            }
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: 5
                ToolTip.visible: streakHover.hovered
                ToolTip.text: Texts.tr("Days in a row everyone checked in")
                HoverHandler { id: streakHover }
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "flame.fill"
                    size: 16
                    color: view.model.streak > 0 ? "orange" : Calm.label(2, Appearance.dark)
                }
                Text {
                    text: view.model.streak
                    font: Font.serif(29.64, Font.SerifLight)
                    color: Calm.label(1, Appearance.dark)
                }
            }
        }
    }

    Column {
        width: parent.width
        spacing: 6
        Repeater {
            model: view.model.members
            delegate: Item {
                id: member
                required property var modelData
                width: parent.width
                height: memberName.implicitHeight
                Symbol {
                    id: mark
                    anchors.verticalCenter: parent.verticalCenter
                    name: member.modelData.checkedIn ? "checkmark.circle.fill" : "circle.dashed"
                    size: 14
                    color: member.modelData.checkedIn ? Appearance.gold : Calm.label(2, Appearance.dark)
                    ToolTip.visible: markHover.hovered
                    ToolTip.text: member.modelData.checkedIn ? Texts.tr("Checked in today") : Texts.tr("Not yet today")
                    HoverHandler { id: markHover }
                }
                Text {
                    id: memberName
                    x: mark.width + 10
                    text: member.modelData.name
                    textFormat: Text.PlainText
                    font: Font.sans(14, member.modelData.you ? Font.Semibold : Font.Regular)
                    color: Calm.label(1, Appearance.dark)
                }
                Text {
                    anchors.right: parent.right
                    text: member.modelData.average
                    font: Font.mono(13, Font.Semibold)
                    color: Calm.label(1, Appearance.dark)
                }
            }
        }
    }

    Text {
        objectName: "teamPending"
        visible: view.model.pendingLine.length > 0
        width: parent.width
        text: view.model.pendingLine
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }

    Column {
        objectName: "ownerControls"
        visible: view.model.isOwner
        width: parent.width
        spacing: 8
        Row {
            visible: view.model.code.length > 0
            spacing: 10
            TextEdit {
                anchors.verticalCenter: parent.verticalCenter
                readOnly: true
                selectByMouse: true
                text: view.model.code
                font: Font.mono(20, Font.Semibold)
                color: Appearance.goldSoft
            }
            SecondaryButtonStyle {
                objectName: "copyTeamCode"
                text: Texts.tr("Copy")
                onClicked: view.model.copyCode()
            }
        }
        Text {
            visible: view.model.code.length > 0
            text: Texts.tr("Anyone with this code can join for 7 days, up to 8 people.")
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
        }
        Row {
            spacing: 12
            SecondaryButtonStyle {
                objectName: "teamCodeButton"
                text: view.model.codeButton
                enabled: view.model.canAskForCode
                onClicked: view.model.newCode()
            }
            LabelledSwitch {
                objectName: "teamListed"
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr("Show on the global board")
                on: view.model.listed
                help: Texts.tr("The board shows rank, size and score. Never your team's name.")
                onFlipped: (on) => view.model.setListed(on)
            }
        }
    }

    Item {
        width: parent.width
        height: Math.max(privacy.implicitHeight, leave.implicitHeight)
        Text {
            id: privacy
            width: parent.width - leave.width - 12
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Your team sees your name, today's check-in and your 7-day average. Nothing else.")
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
            wrapMode: Text.Wrap
        }
        QuietButtonStyle {
            id: leave
            objectName: "leaveTeam"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Leave")
            onClicked: view.model.leave()
        }
    }

    Column {
        objectName: "teamBoard"
        visible: view.model.board.length > 0
        width: parent.width
        spacing: 6
        topPadding: 4
        Eyebrow { text: Texts.tr("Global board") }
        Repeater {
            model: view.model.board
            delegate: Rectangle {
                id: boardRow
                required property var modelData
                width: parent.width
                height: label.implicitHeight + 6
                radius: 8
                color: boardRow.modelData.you ? Qt.alpha(Appearance.gold, 0.1) : "transparent"
                Text {
                    x: 8
                    width: 34
                    anchors.verticalCenter: parent.verticalCenter
                    text: boardRow.modelData.rank
                    font: Font.mono(12, Font.Semibold)
                    color: boardRow.modelData.top ? Appearance.gold : Calm.label(2, Appearance.dark)
                }
                Text {
                    id: label
                    x: 8 + 34 + 10
                    anchors.verticalCenter: parent.verticalCenter
                    text: boardRow.modelData.label
                    font: Font.sans(13, boardRow.modelData.you ? Font.Semibold : Font.Regular)
                    color: Calm.label(1, Appearance.dark)
                }
                Text {
                    anchors.right: parent.right
                    anchors.rightMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    text: boardRow.modelData.zovoz
                    font: Font.mono(13, Font.Medium)
                    color: Calm.label(1, Appearance.dark)
                }
            }
        }
    }
}
