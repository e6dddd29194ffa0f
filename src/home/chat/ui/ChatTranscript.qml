import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// The conversation: the figure while nothing has been said, the first meeting, the messages of the current
// thread (built only as they scroll into view), then the support card, the thinking row and the error row. It
// keeps to the bottom: at once when it opens or the thread changes, gliding there when a message comes.
ListView {
    id: root
    objectName: "transcript"

    required property QtObject chat
    required property QtObject transcript

    clip: true
    spacing: 18
    leftMargin: 40
    rightMargin: 40
    topMargin: 22
    bottomMargin: 22
    boundsBehavior: Flickable.StopAtBounds
    model: root.chat.messagesShown ? root.transcript : null
    reuseItems: true
    ScrollBar.vertical: ScrollBar { policy: root.contentHeight > root.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

    header: Column {
        width: root.width - root.leftMargin - root.rightMargin
        spacing: 18
        bottomPadding: root.chat.figureShown || !root.chat.met ? 18 : 0
        Item {
            objectName: "companionFigure"
            visible: root.chat.figureShown
            width: parent.width
            height: 190 + 8
            CompanionOrb { size: 120; glow: 30; anchors.centerIn: parent }
        }
        FirstMeeting {
            visible: !root.chat.met
            width: parent.width
            chat: root.chat
        }
    }

    delegate: MessageBubble {
        width: root.width - root.leftMargin - root.rightMargin
    }

    footer: Column {
        width: root.width - root.leftMargin - root.rightMargin
        topPadding: 18
        spacing: 18
        SupportCard {
            visible: root.chat.supportKind !== ""
            width: parent.width
            card: root.chat.support
        }
        ThinkingRow {
            visible: root.chat.sending
            text: root.chat.thinkingText
        }
        ChatErrorRow {
            visible: root.chat.errorText !== ""
            width: parent.width
            chat: root.chat
        }
    }

    NumberAnimation {
        id: glide
        target: root
        property: "contentY"
        duration: 350
        easing.type: Easing.OutCubic
    }
    function bottomY() { return Math.max(originY - topMargin, originY + contentHeight + bottomMargin - height) }
    function toBottom(animated) {
        glide.stop()
        if (!animated) {
            positionViewAtEnd() // builds the last rows, so the end is measured on them
            contentY = bottomY()
            Qt.callLater(root.settleAtBottom)
            return
        }
        const end = bottomY()
        glide.from = contentY
        glide.to = end
        glide.start()
    }
    onHeightChanged: if (atYEnd) Qt.callLater(root.settleAtBottom)
    // Deferred a turn, so that the new rows are laid out before the end is measured.
    function follow(animated) {
        Qt.callLater(animated ? root.glideToBottom : root.jumpToBottom)
    }
    function glideToBottom() { toBottom(true) }
    function jumpToBottom() { toBottom(false) }
    // The rows built on the way down turn out taller or shorter than estimated: one more turn settles the end.
    // (Following every change of the estimate would build rows all the way up a long thread.)
    function settleAtBottom() { if (!glide.running) contentY = bottomY() }

    Connections {
        target: root.transcript
        function onModelReset() { root.follow(false) }
        function onRowsInserted() { root.follow(true) }
    }
    Connections {
        target: root.chat
        function onSendingChanged() { root.follow(true) }
    }
    Component.onCompleted: follow(false)
}
