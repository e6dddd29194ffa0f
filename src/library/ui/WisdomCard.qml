import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// One card of the wisdom scroll: a line with its author and work, or a community lesson, with its save, talk,
// copy and link buttons. The list hands it the card's row of a WisdomCardList and the page's actions.
Item {
    id: card

    required property int index
    required property string quoted
    required property string author
    required property string work
    required property string topicLine
    required property bool lesson
    required property bool longText
    required property bool hasSource
    required property bool saved
    required property bool current
    required property bool copied
    property string lessonLinkLabel

    signal saveClicked()
    signal talkClicked()
    signal copyClicked()
    signal linkClicked()

    implicitHeight: Math.max(300, column.implicitHeight + 56)

    GradientShape {
        anchors.fill: parent
        radius: 22
        fillColors: [Qt.alpha(Appearance.card, 0.9), Qt.alpha(Appearance.cardDeep, 0.92)]
        fillStart: Qt.point(0, 0)
        fillEnd: Qt.point(0, 1)
        strokeColors: [card.current ? Qt.alpha(Appearance.goldSoft, 0.55) : Theme.line(0.1, Appearance.dark)]
        strokeWidth: card.current ? 1.5 : 1
    }

    Column {
        id: column
        x: 30
        y: 28
        width: card.width - 60
        spacing: 18

        Row {
            spacing: 8
            visible: card.topicLine !== "" || card.lesson
            Text {
                objectName: "topicLine"
                visible: card.topicLine !== ""
                text: card.topicLine
                font: Calm.tracked(Font.mono(9, Font.Semibold), 1.6)
                color: Appearance.goldSoft
            }
            Text {
                objectName: "lessonMark"
                visible: card.lesson
                text: Texts.tr("· COMMUNITY LESSON")
                font: Calm.tracked(Font.mono(9, Font.Semibold), 1.6)
                color: Calm.label(3, Appearance.dark)
            }
        }
        TextEdit {
            objectName: "cardText"
            width: parent.width
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            text: Texts.tr(card.quoted)
            font: Font.serif(card.longText ? 24 : 30, Font.SerifMedium)
            color: Calm.label(1, Appearance.dark)
            selectionColor: Qt.alpha(Appearance.gold, 0.4)
        }
        Column {
            spacing: 2
            width: parent.width
            Text {
                width: parent.width
                text: Texts.tr(card.author)
                font: Font.sans(13, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.WordWrap
            }
            Text {
                objectName: "workLine"
                visible: card.work !== ""
                width: parent.width
                text: Texts.tr(card.work)
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.WordWrap
            }
        }
        Item {
            width: parent.width
            implicitHeight: actions.implicitHeight
            Row {
                id: actions
                spacing: 8
                SecondaryButtonStyle {
                    objectName: "saveButton"
                    text: card.saved ? Texts.tr("Saved") : Texts.tr("Save")
                    icon.name: card.saved ? "bookmark.fill" : "bookmark"
                    onClicked: card.saveClicked()
                }
                SecondaryButtonStyle {
                    objectName: "talkButton"
                    text: Texts.tr("Talk it through")
                    icon.name: "bubble.left.and.text.bubble.right"
                    onClicked: card.talkClicked()
                }
                QuietButtonStyle {
                    objectName: "copyButton"
                    anchors.verticalCenter: parent.verticalCenter
                    text: card.copied ? QT_TRID_NOOP("Copied") : QT_TRID_NOOP("Copy")
                    onClicked: card.copyClicked()
                }
            }
            QuietButtonStyle {
                objectName: "linkButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: card.lesson || card.hasSource
                text: card.lesson ? card.lessonLinkLabel + " ↗" : Texts.tr("Source") + " ↗"
                onClicked: card.linkClicked()
            }
        }
    }
}
