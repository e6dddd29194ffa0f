import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Chat

// The chat page's left column: a new conversation, the conversations with the current one highlighted, and
// the way into what the companion remembers.
Rectangle {
    id: root
    objectName: "threadRail"

    required property ThreadListModel threads

    signal memoryAsked()

    // A shade under the night sky; on the light page's cream a faint wash of the page's ink instead, which black
    // at that strength would turn into a grey slab.
    color: Appearance.dark ? Qt.rgba(0, 0, 0, 0.18) : Theme.line(0.04, false)

    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 1
        color: Theme.line(0.06, Appearance.dark)
    }

    SecondaryButtonStyle {
        id: newThread
        objectName: "newThread"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors { leftMargin: 14; rightMargin: 14; topMargin: 28 }
        text: Texts.tr("New conversation")
        // The narrow rail drops the symbol and takes a smaller face, so the label keeps within the button.
        icon.name: root.width < 220 ? "" : "square.and.pencil"
        font: Font.sans(root.width < 220 ? 12 : 13, Font.Medium)
        onClicked: root.threads.newThread()
    }
    Eyebrow {
        id: heading
        anchors { left: parent.left; top: newThread.bottom; leftMargin: 18; topMargin: 18 }
        text: QT_TRID_NOOP("Conversations") // translated by the heading
    }
    Text {
        objectName: "railHint"
        visible: root.threads.count === 0
        anchors { left: parent.left; right: parent.right; top: heading.bottom }
        anchors { leftMargin: 18; rightMargin: 18; topMargin: 12 }
        text: Texts.tr("Your conversations stay on this computer, encrypted.")
        font: Font.sans(12)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.WordWrap
    }
    ListView {
        id: list
        objectName: "threadList"
        anchors { left: parent.left; right: parent.right; top: heading.bottom; bottom: remember.top }
        anchors { leftMargin: 14; rightMargin: 14; topMargin: 8; bottomMargin: 12 }
        clip: true
        spacing: 2
        model: root.threads
        boundsBehavior: Flickable.StopAtBounds
        delegate: ThreadRow {
            required property string threadId
            required property string title
            required property string age
            required property bool selected
            width: ListView.view.width
            rowTitle: title
            rowAge: age
            current: selected
            onPicked: root.threads.select(threadId)
            onDeleted: root.threads.remove(threadId)
        }
    }
    Rectangle {
        id: remember
        objectName: "whatIRemember"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        anchors { leftMargin: 14; rightMargin: 14; bottomMargin: 18 }
        height: rememberRow.implicitHeight + 20
        radius: 10
        color: Theme.line(0.04, Appearance.dark)

        Row {
            id: rememberRow
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 10 }
            spacing: 8
            Symbol { name: "brain"; size: 13; color: Appearance.gold; anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                width: rememberRow.width - 21 - 16 - count.width
                text: Texts.tr("What I remember")
                font: Font.sans(12, Font.Medium)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            Text {
                id: count
                anchors.verticalCenter: parent.verticalCenter
                text: root.threads.noteCount
                font: Font.mono(11, Font.Semibold)
                color: Calm.label(2, Appearance.dark)
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: root.memoryAsked()
        }
    }
}
