import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// The sheet "What your Vellmora remembers": the profile answers to rewrite, the birthday, the follow-ups to come
// and the notes of past conversations, each with its cross, and one button that forgets everything at once.
// Every change goes straight to the chat store through the sheet model.
Rectangle {
    id: root
    objectName: "memorySheet"

    required property MemorySheetModel memory

    signal closed()

    // The labels' column: 150 at the standard text size, wider with the user's text size.
    readonly property real labelWidth: Math.round(150 * Font.pixels(Font.sans(10)) / 10)

    implicitWidth: 560
    implicitHeight: 600
    radius: 18
    color: Appearance.card
    border.width: 1
    border.color: Theme.line(0.1, Appearance.dark)

    Item {
        id: head
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 22 }
        height: Math.max(title.implicitHeight, done.implicitHeight)
        Text {
            id: title
            objectName: "memoryTitle"
            anchors { left: parent.left; right: done.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
            text: Texts.tr("What your Vellmora remembers")
            font: Font.serif(22, Font.SerifMedium)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
        }
        PrimaryButtonStyle {
            id: done
            objectName: "memoryDone"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            text: Texts.tr("Done")
            onClicked: root.closed()
        }
    }
    Text {
        id: intro
        objectName: "memoryIntro"
        anchors { left: parent.left; right: parent.right; top: head.bottom; leftMargin: 22; rightMargin: 22; topMargin: 14 }
        text: Texts.tr("Short notes from your conversations, kept encrypted on this computer. Sensitive ones are only used when you bring the subject up again.")
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.WordWrap
    }

    Flickable {
        id: scroll
        objectName: "memoryScroll"
        anchors { left: parent.left; right: parent.right; top: intro.bottom; bottom: forgetAll.top; leftMargin: 22; rightMargin: 22; topMargin: 14; bottomMargin: 14 }
        contentWidth: width
        contentHeight: content.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            width: scroll.width
            spacing: 10

            Eyebrow { objectName: "aboutYou"; text: QT_TRID_NOOP("About you") } // translated by the heading
            Repeater {
                model: [
                    {label: QT_TRID_NOOP("Call me"), field: "callMe"},
                    {label: QT_TRID_NOOP("What brought me here"), field: "broughtHere"},
                    {label: QT_TRID_NOOP("What I hope for"), field: "hope"}
                ]
                Row {
                    required property var modelData
                    width: content.width
                    spacing: 0
                    Text {
                        width: root.labelWidth
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.tr(modelData.label)
                        font: Font.sans(12)
                        color: Calm.label(2, Appearance.dark)
                        elide: Text.ElideRight
                    }
                    GlassField {
                        objectName: "memory-" + modelData.field
                        width: parent.width - root.labelWidth
                        placeholderText: Texts.tr("Not shared")
                        text: root.memory[modelData.field]
                        onTextEdited: root.memory[modelData.field] = text
                    }
                }
            }
            Text {
                objectName: "birthdayLine"
                visible: text !== ""
                text: root.memory.birthdayLine
                textFormat: Text.PlainText
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
            }

            Item { width: 1; height: 8; visible: root.memory.followUps.length > 0 }
            Eyebrow {
                objectName: "comingUp"
                visible: root.memory.followUps.length > 0
                text: QT_TRID_NOOP("Coming up")
            }
            Repeater {
                model: root.memory.followUps
                Item {
                    required property var modelData
                    width: content.width
                    height: Math.max(ask.implicitHeight, dropAsk.height)
                    Text {
                        id: ask
                        anchors { left: parent.left; right: dropAsk.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        text: modelData.line
                        textFormat: Text.PlainText
                        font: Font.sans(13)
                        color: Calm.label(1, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                    MemoryCross {
                        id: dropAsk
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        help: Texts.tr("Don't ask")
                        onClicked: root.memory.dropFollowUp(modelData.id)
                    }
                }
            }

            Item { width: 1; height: 8 }
            Eyebrow { text: QT_TRID_NOOP("From our conversations") }
            Text {
                objectName: "nothingYet"
                visible: root.memory.notes.length === 0
                text: Texts.tr("Nothing yet.")
                font: Font.sans(13)
                color: Calm.label(2, Appearance.dark)
            }
            Repeater {
                model: root.memory.notes
                Rectangle {
                    objectName: "memoryNote"
                    required property var modelData
                    width: content.width
                    height: noteText.implicitHeight + 24
                    radius: 12
                    color: Theme.line(0.04, Appearance.dark)
                    Column {
                        id: noteText
                        anchors { left: parent.left; right: forgetNote.left; top: parent.top; margins: 12 }
                        spacing: 4
                        Text {
                            text: modelData.date
                            textFormat: Text.PlainText
                            font: Font.mono(10, Font.Medium)
                            color: Appearance.gold
                        }
                        Text {
                            width: parent.width
                            text: modelData.summary
                            textFormat: Text.PlainText
                            font: Font.sans(13)
                            color: Calm.label(1, Appearance.dark)
                            wrapMode: Text.WordWrap
                        }
                        Text {
                            width: parent.width
                            visible: text !== ""
                            text: modelData.said
                            textFormat: Text.PlainText
                            font: Font.sans(12)
                            color: Calm.label(2, Appearance.dark)
                            wrapMode: Text.WordWrap
                        }
                    }
                    MemoryCross {
                        id: forgetNote
                        anchors { right: parent.right; top: parent.top; margins: 12 }
                        help: Texts.tr("Forget this")
                        onClicked: root.memory.forget(modelData.id)
                    }
                }
            }
        }
    }

    SecondaryButtonStyle {
        id: forgetAll
        objectName: "forgetEverything"
        anchors { left: parent.left; bottom: parent.bottom; margins: 22 }
        text: Texts.tr("Forget everything, including conversations")
        onClicked: root.memory.forgetEverything()
    }
}
