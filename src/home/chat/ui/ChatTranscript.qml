import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Voice
import VellmoraQuibra.Home.Chat

// The conversation: the figure while nothing has been said, the first meeting, the messages of the current
// thread (built only as they scroll into view), then the support card, the thinking row, the follow-up notices and the error row. It
// keeps to the bottom: at once when it opens or the thread changes, gliding there when a message comes.
// The list is laid out from the bottom up over the newest-first rows, so it opens at the end having built only
// the rows there: the footer is the top of the column, the header its bottom.
ListView {
    id: root
    objectName: "transcript"

    required property ChatPageModel chat
    required property ChatTranscriptModel transcript
    required property VellmoraFigureModel figure

    clip: true
    spacing: 18
    leftMargin: 40
    rightMargin: 40
    topMargin: 22
    // A column shorter than the view stays at its top: the room left over goes below it.
    bottomMargin: Math.max(22, height - contentHeight - topMargin)
    verticalLayoutDirection: ListView.BottomToTop
    boundsBehavior: Flickable.StopAtBounds
    model: root.chat.messagesShown ? root.transcript : null
    reuseItems: true
    ScrollBar.vertical: ScrollBar { policy: root.contentHeight > root.height ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

    // The rows under the messages are built only while they show, and loaded by name, so that their types are read
    // only when a thread first needs them.
    header: Column {
        width: root.width - root.leftMargin - root.rightMargin
        topPadding: 18
        spacing: 18
        Loader {
            active: root.chat.supportKind !== ""
            visible: active
            width: parent.width
            Component.onCompleted: setSource("SupportCard.qml", { card: Qt.binding(() => root.chat.support) })
        }
        Loader {
            active: root.chat.sending
            visible: active
            Component.onCompleted: setSource("ThinkingRow.qml", { text: Qt.binding(() => root.chat.thinkingText) })
        }
        Repeater {
            model: root.chat.followUps.notices
            delegate: FollowUpNotice {
                required property var modelData
                width: parent.width
                notices: root.chat.followUps
                notice: modelData
            }
        }
        Loader {
            active: root.chat.errorText !== ""
            visible: active
            width: parent.width
            Component.onCompleted: setSource("ChatErrorRow.qml", { chat: root.chat })
        }
    }

    delegate: MessageBubble {
        width: root.width - root.leftMargin - root.rightMargin
        pictures: root.chat.pictures
    }

    footer: Column {
        width: root.width - root.leftMargin - root.rightMargin
        spacing: 18
        bottomPadding: root.chat.figureShown || !root.chat.met ? 18 : 0
        // Built only while shown: a long thread never draws it.
        Loader {
            objectName: "companionFigure"
            active: root.chat.figureShown
            visible: active
            width: parent.width
            height: item ? item.implicitHeight + 8 : 0
            Component.onCompleted: setSource("TranscriptFigure.qml", { figure: root.figure })
        }
        Loader {
            active: !root.chat.met
            visible: active
            width: parent.width
            Component.onCompleted: setSource("FirstMeeting.qml", { chat: root.chat })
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
        const from = contentY
        // The newest rows sit at the bottom: this builds them, so the end is measured on them. It leaves the
        // bottom margin out of view, the end below takes it in.
        positionViewAtBeginning()
        const end = bottomY()
        if (!animated || end === from) {
            contentY = end
            return
        }
        glide.from = from
        glide.to = end
        contentY = from
        glide.start()
    }
    onHeightChanged: if (atYEnd) Qt.callLater(root.jumpToBottom)
    // Deferred a turn, so that the new rows are laid out before the end is measured.
    function follow(animated) {
        Qt.callLater(animated ? root.glideToBottom : root.jumpToBottom)
    }
    function glideToBottom() { toBottom(true) }
    function jumpToBottom() { toBottom(false) }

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
