import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// Today's prayer card: what the user needs, the prayer of the day for it, "Another", save and the held amen.
// Every choice is the card model's; the view runs its minute tick only while it is on screen.
Glass {
    id: card
    objectName: "todayPrayerCard"

    required property TodayPrayerCardModel viewModel

    eyebrow: card.viewModel.eyebrow

    Component.onCompleted: card.viewModel.setActive(card.visible)
    Component.onDestruction: card.viewModel.setActive(false)
    onVisibleChanged: card.viewModel.setActive(card.visible)

    Item {
        width: parent.width
        implicitHeight: Math.max(need.implicitHeight, status.implicitHeight)
        Text {
            id: need
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("What do you need?")
            font: Font.sans(12, Font.Medium)
            color: Calm.label(2, Appearance.dark)
        }
        Row {
            id: status
            objectName: "prayerCardStatus"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            spacing: 5
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: card.viewModel.statusSymbol
                size: 11
                color: card.viewModel.done ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: card.viewModel.status
                font: Font.sans(11)
                color: card.viewModel.done ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
            }
        }
    }

    Flickable {
        objectName: "needChips"
        width: parent.width
        height: chips.implicitHeight + 4
        contentWidth: chips.implicitWidth
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chips
            y: 2
            spacing: 6
            Repeater {
                model: card.viewModel.chips
                NeedChip {
                    required property var modelData
                    title: modelData.title
                    on: modelData.on
                    onClicked: card.viewModel.choose(modelData.id)
                }
            }
        }
    }

    Column {
        objectName: "prayerOfTheDay"
        width: parent.width
        visible: card.viewModel.hasReading
        spacing: 10
        Text {
            width: parent.width
            text: card.viewModel.title
            font: Font.serif(21, Font.SerifSemibold)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        TextEdit {
            width: parent.width
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            text: card.viewModel.text
            font: Font.serif(16, Font.SerifMedium)
            color: Qt.alpha(Calm.label(1, Appearance.dark), 0.92)
            selectionColor: Qt.alpha(Appearance.gold, 0.4)
        }
        Text {
            width: parent.width
            text: card.viewModel.source
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
            wrapMode: Text.WordWrap
        }
    }

    Item {
        width: parent.width
        visible: card.viewModel.hasReading
        implicitHeight: amen.implicitHeight
        Row {
            spacing: 10
            anchors.verticalCenter: parent.verticalCenter
            AmenButton {
                id: amen
                hold: card.viewModel.hold
            }
            SecondaryButtonStyle {
                objectName: "anotherButton"
                anchors.verticalCenter: parent.verticalCenter
                visible: card.viewModel.showAnother
                text: QT_TRID_NOOP("Another")
                icon.name: "arrow.triangle.2.circlepath"
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: card.viewModel.anotherHelp
                onClicked: card.viewModel.another()
            }
        }
        SecondaryButtonStyle {
            objectName: "saveButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            icon.name: card.viewModel.saved ? "bookmark.fill" : "bookmark"
            ToolTip.visible: hovered
            ToolTip.delay: 600
            ToolTip.text: card.viewModel.saveHelp
            onClicked: card.viewModel.toggleSaved()
        }
    }

    Text {
        objectName: "essenceLine"
        visible: card.viewModel.showEssence
        text: card.viewModel.essenceLine
        font: Font.sans(11)
        color: Appearance.goldSoft
    }

    Text {
        objectName: "prayersMissing"
        visible: !card.viewModel.hasReading
        text: Texts.tr("Prayers load with the app build.")
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
    }
}
