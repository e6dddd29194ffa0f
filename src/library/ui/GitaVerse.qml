import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One quoted verse of the Gita: its lines, and under them the credit with a link to the translation's e-book.
Column {
    id: root

    required property var verse
    signal sourceRequested()

    spacing: 8

    Text {
        objectName: "verseText"
        width: parent.width
        text: root.verse.text
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        font: Font.serif(19, Font.SerifMedium)
        color: Calm.label(1, Appearance.dark)
    }
    Row {
        spacing: 6
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: root.verse.credit
            font: Font.sans(11)
            color: Calm.label(2, Appearance.dark)
        }
        T.AbstractButton {
            objectName: "verseSource"
            anchors.verticalCenter: parent.verticalCenter
            hoverEnabled: true
            implicitWidth: sourceText.implicitWidth
            implicitHeight: sourceText.implicitHeight
            contentItem: Text {
                id: sourceText
                text: Texts.tr("Source")
                font.family: Font.sans(11).family
                font.pointSize: Font.sans(11).pointSize
                font.underline: parent.hovered
                color: Appearance.goldSoft
            }
            onClicked: root.sourceRequested()
        }
    }
}
