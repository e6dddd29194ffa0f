import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// The message field at the foot of the chat page, with what applies above it: starter chips for an empty
// conversation, the page context the chat was opened with, and who of the Council sits in. Return sends,
// Shift+Return types a new line; the page model decides.
Column {
    id: root
    objectName: "chatComposer"

    required property ChatPageModel chat

    signal councilPickerAsked()

    spacing: 8

    // The parts above the field are built only while they show: most conversations never draw them.
    Loader {
        active: root.chat.startersShown
        visible: active
        width: parent.width
        sourceComponent: Flow {
            objectName: "starters"
            spacing: 8
            Repeater {
                model: root.chat.starters
                SecondaryButtonStyle {
                    required property var modelData
                    required property int index
                    text: modelData.title
                    icon.name: ["bubble.left.and.bubble.right", "arrow.triangle.branch", "hourglass", "person.3"][index]
                    onClicked: root.chat.pickStarter(index)
                }
            }
        }
    }
    Loader {
        active: root.chat.focusText !== ""
        visible: active
        sourceComponent: Row {
            objectName: "focusChip"
            leftPadding: 6
            spacing: 6
            Symbol { name: "scope"; size: 10; color: Appearance.gold; anchors.verticalCenter: parent.verticalCenter }
            Text {
                text: root.chat.focusText
                textFormat: Text.PlainText
                font: Font.sans(11)
                color: Calm.label(2, Appearance.dark)
            }
        }
    }
    Loader {
        active: root.chat.council
        visible: active
        width: parent.width
        sourceComponent: Item {
            objectName: "councilRow"
            height: Math.max(sitting.implicitHeight, choose.implicitHeight)
            Symbol {
                id: people
                x: 6
                anchors.verticalCenter: parent.verticalCenter
                name: "person.3.fill"
                size: 10
                color: Appearance.gold
            }
            Text {
                id: sitting
                anchors { left: people.right; leftMargin: 6; right: choose.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                text: root.chat.sittingIn
                textFormat: Text.PlainText
                font: Font.sans(11)
                color: Calm.label(2, Appearance.dark)
                elide: Text.ElideRight
            }
            QuietButtonStyle {
                id: choose
                objectName: "chooseCouncil"
                anchors { right: justVellmora.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: Texts.tr("Choose…")
                onClicked: root.councilPickerAsked()
            }
            QuietButtonStyle {
                id: justVellmora
                anchors { right: parent.right; rightMargin: 6; verticalCenter: parent.verticalCenter }
                text: Texts.tr("Just the Vellmora")
                onClicked: root.chat.council = false
            }
        }
    }

    Rectangle {
        id: input
        width: parent.width
        height: Math.max(34, field.height) + 16
        radius: 22
        color: Appearance.cardDeep
        border.width: 1
        border.color: area.activeFocus ? Qt.alpha(Appearance.gold, 0.55) : Theme.line(0.1, Appearance.dark)

        Flickable {
            id: field
            anchors { left: parent.left; right: mic.visible ? mic.left : send.left; leftMargin: 16; rightMargin: 10; verticalCenter: parent.verticalCenter }
            // One to eight lines, then it scrolls.
            height: Math.min(area.implicitHeight, Font.pixels(area.font) * 1.4 * 8 + 16)
            contentHeight: area.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            // The bare field with a placeholder of its own: the styled control's frame is not drawn here.
            T.TextArea.flickable: T.TextArea {
                id: area
                objectName: "composerField"
                implicitHeight: Math.max(contentHeight, placeholder.implicitHeight) + topPadding + bottomPadding
                topPadding: 8
                bottomPadding: 8
                leftPadding: 0
                rightPadding: 0
                font: Font.sans(15)
                color: Calm.label(1, Appearance.dark)
                placeholderText: root.chat.placeholder
                placeholderTextColor: Calm.label(3, Appearance.dark)
                selectionColor: Qt.alpha(Appearance.gold, 0.4)
                selectedTextColor: palette.highlightedText
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: root.chat.draft
                onTextChanged: if (text !== root.chat.draft) root.chat.draft = text
                Keys.onPressed: (event) => { event.accepted = root.chat.keyPressed(event.key, event.modifiers) }

                Text {
                    id: placeholder
                    x: area.leftPadding
                    y: area.topPadding
                    width: area.width - area.leftPadding - area.rightPadding
                    text: area.placeholderText
                    font: area.font
                    color: area.placeholderTextColor
                    elide: Text.ElideRight
                    visible: !area.length && !area.preeditText
                }
            }
        }
        // Built only where dictation is offered.
        Loader {
            id: mic
            active: root.chat.dictationAvailable
            visible: active
            anchors { right: send.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
            sourceComponent: MicFeedback {
                objectName: "composerMic"
                listening: root.chat.listening
                size: 34
                Rectangle {
                    width: 34
                    height: 34
                    radius: 17
                    color: root.chat.listening ? Appearance.gold : Theme.line(0.06, Appearance.dark)
                    ToolTip.visible: micHover.hovered
                    ToolTip.delay: 600
                    ToolTip.text: root.chat.dictationHelp
                    Symbol {
                        anchors.centerIn: parent
                        name: root.chat.listening ? "waveform" : "mic.fill"
                        size: 14
                        color: root.chat.listening ? Qt.rgba(0, 0, 0, 0.85) : Appearance.goldSoft
                    }
                    HoverHandler { id: micHover }
                    TapHandler { onTapped: root.chat.toggleDictation() }
                }
            }
        }
        Rectangle {
            id: send
            objectName: "sendButton"
            anchors { right: parent.right; rightMargin: 8; verticalCenter: parent.verticalCenter }
            width: 34
            height: 34
            radius: 17
            gradient: Gradient {
                GradientStop { position: 0; color: root.chat.canSend ? Theme.brassSoft : Theme.line(0.06, Appearance.dark) }
                GradientStop { position: 1; color: root.chat.canSend ? Theme.brass : Theme.line(0.06, Appearance.dark) }
            }
            Symbol {
                anchors.centerIn: parent
                name: "arrow.up"
                size: 14
                color: root.chat.canSend ? Qt.rgba(0, 0, 0, 0.85) : Calm.label(2, Appearance.dark)
            }
            TapHandler { enabled: root.chat.canSend; onTapped: root.chat.send() }
        }
    }
    Text {
        width: parent.width
        leftPadding: 8
        text: Texts.tr("Return to send · Shift+Return for a new line · Your Vellmora is SI (AI), not a therapist, doctor or counsellor. In crisis? Call or text 988 (US) or local emergency services.")
        font: Font.sans(10)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Connections {
        target: root.chat
        function onFocusFieldRequested() { area.forceActiveFocus() }
    }
    Component.onCompleted: area.forceActiveFocus()
}
