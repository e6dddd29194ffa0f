import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// The top of the conversation column: the persona, the companion's name, what it is (or which specialist
// answered last), the council switch and the call and voice buttons.
Item {
    id: root
    objectName: "chatHeader"

    required property ChatPageModel chat

    // On a narrow column the call and voice buttons keep only their symbols, leaving room for the name.
    readonly property bool compact: width < 640

    implicitHeight: row.implicitHeight + 28 + 16

    Row {
        id: row
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors { leftMargin: 28; rightMargin: 28; topMargin: 28 }
        spacing: 14

        Orb { size: 34; glow: 6; anchors.verticalCenter: parent.verticalCenter }
        Column {
            id: names
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 34 - buttons.width - 2 * row.spacing
            spacing: 2
            Text {
                objectName: "companionName"
                width: parent.width
                text: root.chat.companionName
                textFormat: Text.PlainText
                font: Font.serif(20, Font.SerifSemibold)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            Text {
                objectName: "chatSubtitle"
                width: parent.width
                text: root.chat.subtitle
                textFormat: Text.PlainText
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                elide: Text.ElideRight
            }
        }
        Row {
            id: buttons
            anchors.verticalCenter: parent.verticalCenter
            spacing: 8
            SecondaryButtonStyle {
                objectName: "libraryButton"
                text: root.compact ? "" : Texts.tr("Library")
                icon.name: "books.vertical"
                ToolTip.visible: hovered
                ToolTip.delay: 600
                ToolTip.text: Texts.tr("Ask one of the library's minds. Answers come only from their own words, cited.")
                onClicked: root.chat.openLibrary()
            }
            CouncilToggle {
                objectName: "councilToggle"
                visible: root.chat.councilAvailable
                on: root.chat.council
                onToggled: root.chat.council = !root.chat.council
            }
            // The call and voice buttons are built only where they are offered.
            Loader {
                active: root.chat.callAvailable
                visible: active
                sourceComponent: SecondaryButtonStyle {
                    objectName: "callButton"
                    text: root.compact ? "" : Texts.tr("Call")
                    icon.name: "phone.fill"
                    onHoveredChanged: root.chat.callHovered(hovered)
                    onClicked: root.chat.startCall()
                }
            }
            Loader {
                active: root.chat.voiceAvailable
                visible: active
                sourceComponent: SecondaryButtonStyle {
                    objectName: "voiceButton"
                    text: root.compact ? "" : Texts.tr("Voice")
                    icon.name: "waveform"
                    onClicked: root.chat.startVoiceMode()
                }
            }
        }
    }
}
