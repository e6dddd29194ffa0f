import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Social

// The linked partner: the header with the streak, their last shared days, today's cheers and leaving.
Column {
    id: view
    objectName: "partnerView"

    required property PartnerCardModel model

    spacing: 14

    Item {
        width: parent.width
        height: Math.max(avatar.height, streak.implicitHeight)
        Rectangle {
            id: avatar
            width: 48
            height: 48
            radius: 24
            color: Qt.alpha(Appearance.gold, 0.18)
            Text {
                anchors.centerIn: parent
                text: view.model.initial
                textFormat: Text.PlainText
                font: Font.serif(25.08, Font.SerifLight)
                color: Appearance.goldSoft
            }
        }
        Column {
            anchors.left: avatar.right
            anchors.leftMargin: 14
            anchors.right: streak.left
            anchors.rightMargin: 14
            anchors.verticalCenter: avatar.verticalCenter
            spacing: 3
            Text {
                objectName: "partnerName"
                width: parent.width
                text: view.model.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: Font.serif(25.08, Font.SerifSemibold)
                color: Calm.label(1, Appearance.dark)
            }
            Text {
                text: view.model.sharedLine
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
            }
        }
        Row {
            id: streak
            anchors.right: parent.right
            anchors.verticalCenter: avatar.verticalCenter
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "flame.fill"
                size: 16
                color: view.model.streak > 0 ? "orange" : Calm.label(2, Appearance.dark)
            }
            Text {
                text: view.model.streak
                font: Font.serif(31.92, Font.SerifLight)
                color: Calm.label(1, Appearance.dark)
            }
        }
    }

    Row {
        objectName: "partnerDays"
        width: parent.width
        spacing: 6
        Repeater {
            id: days
            model: view.model.days
            delegate: Column {
                id: day
                required property var modelData
                width: (view.width - 6 * Math.max(0, days.count - 1)) / Math.max(1, days.count)
                spacing: 4
                Rectangle {
                    width: parent.width
                    height: 26
                    radius: 6
                    color: day.modelData.kept ? Qt.alpha(Appearance.gold, 0.6) : Theme.line(0.06, Appearance.dark)
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: day.modelData.letter
                    font: Font.mono(9, Font.Medium)
                    color: Calm.label(2, Appearance.dark)
                }
            }
        }
    }

    Row {
        objectName: "cheeringLine"
        visible: view.model.cheeringLine.length > 0
        spacing: 6
        onVisibleChanged: if (visible) view.model.cheersShown()
        Component.onCompleted: if (visible) view.model.cheersShown()
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "hands.clap.fill"
            size: 14
            color: Appearance.goldSoft
        }
        Text {
            text: view.model.cheeringLine
            textFormat: Text.PlainText
            font: Font.sans(13, Font.Medium)
            color: Appearance.goldSoft
        }
    }

    Item {
        width: parent.width
        height: Math.max(cheer.implicitHeight, leave.implicitHeight)
        Row {
            spacing: 10
            anchors.verticalCenter: parent.verticalCenter
            SecondaryButtonStyle {
                id: cheer
                objectName: "cheer"
                icon.name: "hands.clap"
                text: view.model.cheerLabel
                enabled: view.model.canCheer
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: view.model.cheerHelp
                onClicked: view.model.cheer()
            }
            LabelledSwitch {
                objectName: "acceptCheers"
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr("Accept cheers")
                on: view.model.myCheers
                onFlipped: (on) => view.model.setCheers(on)
            }
        }
        QuietButtonStyle {
            id: leave
            objectName: "leavePartner"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("Leave")
            onClicked: view.model.leave()
        }
    }

    Text {
        width: parent.width
        text: Texts.tr("You share only your last seven days and your streak. Nothing from your journal, goals or chats.")
        font: Font.sans(11)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.Wrap
    }
}
