import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language

// The open guide's card: who made it and which edition, what it would bring, where to read further, and the one
// action that fits. It shows what the page model worked out and hands every action back to the page.
Glass {
    id: card
    objectName: "guideDetail"

    required property var detail
    signal installRequested()
    signal removeRequested()
    signal mindsRequested()
    signal linkRequested(string url)

    eyebrow: card.detail.eyebrow

    Text {
        width: parent.width
        text: card.detail.title
        font: Font.serif(26, Font.SerifMedium)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.WordWrap
    }
    Text {
        width: parent.width
        text: card.detail.summary
        font: Font.sans(14)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.WordWrap
    }
    GuideSection {
        objectName: "guideVoice"
        visible: card.detail.hasVoice
        width: parent.width
        heading: card.detail.voiceHeading
        symbol: "bubble.left.and.text.bubble.right"
        Text {
            width: parent.width
            text: card.detail.manner
            font: Font.serif(15, Font.SerifItalic)
            color: Appearance.goldSoft
            wrapMode: Text.WordWrap
        }
        Repeater {
            model: card.detail.leads
            GuideBullet {
                required property string modelData
                width: parent.width
                text: modelData
            }
        }
        Text {
            width: parent.width
            text: Texts.tr("Your Vellmora keeps its own safety rules and crisis care. A guide only sets tone and focus.")
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
            wrapMode: Text.WordWrap
        }
    }
    GuideSection {
        objectName: "guideProtocol"
        visible: card.detail.protocol.length > 0
        width: parent.width
        heading: Texts.tr("Daily protocol, as a list on your board")
        symbol: "checklist"
        Repeater {
            model: card.detail.protocol
            GuideBullet {
                required property string modelData
                width: parent.width
                text: modelData
            }
        }
    }
    GuideSection {
        objectName: "guideBoard"
        visible: card.detail.board.length > 0
        width: parent.width
        heading: Texts.tr("Lists for your vision board")
        symbol: "rectangle.split.3x1"
        Repeater {
            model: card.detail.board
            GuideBullet {
                required property string modelData
                width: parent.width
                text: modelData
            }
        }
    }
    GuideSection {
        objectName: "guideJournal"
        visible: card.detail.journal.length > 0
        width: parent.width
        heading: Texts.tr("Journal questions")
        symbol: "book.closed"
        Repeater {
            model: card.detail.journal
            GuideBullet {
                required property string modelData
                width: parent.width
                text: modelData
            }
        }
    }
    GuideSection {
        objectName: "guideReading"
        visible: card.detail.reading.length > 0
        width: parent.width
        heading: Texts.tr("Reading")
        symbol: "text.book.closed"
        Repeater {
            model: card.detail.reading
            QuietButtonStyle {
                required property var modelData
                objectName: modelData.mind ? "guideMind" : "guideLink"
                text: modelData.label
                onClicked: modelData.mind ? card.mindsRequested() : card.linkRequested(modelData.url)
            }
        }
    }
    RowLayout {
        width: parent.width
        spacing: 12
        Row {
            visible: card.detail.installed
            spacing: 6
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: "checkmark.seal.fill"
                size: 13
                color: Appearance.goldSoft
            }
            Text {
                objectName: "guideAdded"
                text: Texts.tr("Added to this computer")
                font: Font.sans(13, Font.Medium)
                color: Appearance.goldSoft
            }
        }
        PrimaryButtonStyle {
            objectName: "guideInstall"
            visible: !card.detail.installed
            text: QT_TRID_NOOP("Add to this computer")
            onClicked: card.installRequested()
        }
        Text {
            visible: !card.detail.installed
            Layout.fillWidth: true
            text: Texts.tr("Free. You can remove it any time.")
            font: Font.sans(12)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.WordWrap
        }
        Item {
            visible: card.detail.installed
            Layout.fillWidth: true
        }
        QuietButtonStyle {
            objectName: "guideRemove"
            visible: card.detail.installed
            text: QT_TRID_NOOP("Remove")
            onClicked: card.removeRequested()
        }
    }
}
