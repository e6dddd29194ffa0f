import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// A note under the conversation that the companion will ask about something on a later day: "Undo" drops the
// follow-up, the cross ("Got it") only hides the notice.
Rectangle {
    id: root
    objectName: "followUpNotice"

    required property FollowUpNotices notices
    required property var notice

    implicitHeight: Math.max(sentence.implicitHeight, undo.implicitHeight, gotIt.implicitHeight) + 16
    radius: height / 2
    color: Theme.line(0.035, Appearance.dark)

    Symbol {
        id: mark
        anchors { left: parent.left; leftMargin: 12; verticalCenter: parent.verticalCenter }
        name: "calendar.badge.clock"
        size: 12
        color: Appearance.gold
    }
    Text {
        id: sentence
        objectName: "followUpText"
        anchors { left: mark.right; leftMargin: 10; right: undo.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        text: root.notice.text
        textFormat: Text.PlainText
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    QuietButtonStyle {
        id: undo
        objectName: "followUpUndo"
        anchors { right: gotIt.left; rightMargin: 10; verticalCenter: parent.verticalCenter }
        text: QT_TRID_NOOP("Undo")
        onClicked: root.notices.undo(root.notice.id)
    }
    MemoryCross {
        id: gotIt
        objectName: "followUpGotIt"
        anchors { right: parent.right; rightMargin: 12; verticalCenter: parent.verticalCenter }
        help: Texts.tr("Got it")
        onClicked: root.notices.gotIt(root.notice.id)
    }
}
