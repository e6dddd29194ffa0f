import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// The sheet in which the user picks who of the Council of 33 may sit in: a tick per member, at least three,
// and the starting circle one press away. Nothing is saved before "Done".
Rectangle {
    id: root
    objectName: "councilPicker"

    required property CouncilPickerModel picker

    signal closed()

    implicitWidth: 520
    implicitHeight: 620
    radius: 18
    color: Appearance.card
    border.width: 1
    border.color: Theme.line(0.1, Appearance.dark)

    Item {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 22 }
        height: Math.max(titles.implicitHeight, done.implicitHeight)
        Column {
            id: titles
            anchors { left: parent.left; right: done.left; rightMargin: 12 }
            spacing: 2
            Text {
                objectName: "councilTitle"
                width: parent.width
                text: Texts.tr("Your Council of 33")
                font: Font.serif(22, Font.SerifMedium)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            Text {
                width: parent.width
                text: Texts.tr("Pick who sits in. Three are chosen for each question from your circle.")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.WordWrap
            }
        }
        PrimaryButtonStyle {
            id: done
            objectName: "pickerDone"
            anchors { right: parent.right; top: parent.top }
            enabled: !root.picker.tooFew
            text: Texts.tr("Done")
            onClicked: if (root.picker.save()) root.closed()
        }
    }

    ListView {
        id: list
        anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: foot.top; margins: 22; topMargin: 14; bottomMargin: 14 }
        clip: true
        model: root.picker.members
        spacing: 4
        ScrollBar.vertical: ScrollBar {}
        delegate: Item {
            required property var modelData
            width: ListView.view.width
            height: texts.implicitHeight + 6
            Rectangle {
                id: tick
                anchors { left: parent.left; verticalCenter: parent.verticalCenter }
                width: 16
                height: 16
                radius: 4
                color: modelData.chosen ? Appearance.gold : "transparent"
                border.width: 1
                border.color: modelData.chosen ? Appearance.gold : Theme.line(0.3, Appearance.dark)
                Symbol { anchors.centerIn: parent; visible: modelData.chosen; name: "checkmark"; size: 10; color: "black" }
            }
            Column {
                id: texts
                anchors { left: tick.right; leftMargin: 10; right: parent.right; verticalCenter: parent.verticalCenter }
                spacing: 1
                Text {
                    width: parent.width
                    text: modelData.name
                    textFormat: Text.PlainText
                    font: Font.sans(13, Font.Medium)
                    color: Calm.label(1, Appearance.dark)
                    elide: Text.ElideRight
                }
                Text {
                    width: parent.width
                    text: modelData.motto
                    textFormat: Text.PlainText
                    font: Font.sans(11)
                    color: Calm.label(2, Appearance.dark)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            TapHandler { onTapped: root.picker.setChosen(modelData.id, !modelData.chosen) }
        }
    }

    Item {
        id: foot
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 22 }
        height: reset.implicitHeight
        Text {
            objectName: "pickerCount"
            anchors { left: parent.left; verticalCenter: parent.verticalCenter }
            text: root.picker.countText
            font: Font.sans(11)
            color: root.picker.tooFew ? "orange" : Calm.label(2, Appearance.dark)
        }
        QuietButtonStyle {
            id: reset
            anchors.right: parent.right
            text: Texts.tr("Use the starting circle")
            onClicked: root.picker.useStartingCircle()
        }
    }
}
