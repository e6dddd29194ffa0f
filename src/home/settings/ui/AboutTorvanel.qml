import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// The maker's two selves and how they meet, a maxim, and the ways to the phone app and the site.
Column {
    id: root

    required property AboutSettings about

    spacing: 14

    Eyebrow { text: QT_TRID_NOOP("What is Torvanel") }
    Text {
        width: parent.width
        text: Texts.tr("Balance the inner & outer world.")
        font: Font.serif(26)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Text {
        width: parent.width
        text: Texts.tr("dusa is your human self. orlin is your higher self. Torvanel is the system that helps you bring the two together. Revivovud is the outcome.")
        font: Font.sans(14)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Rectangle {
        width: parent.width
        height: columns.implicitHeight + 28
        radius: 18
        color: Qt.alpha(Appearance.gold, 0.045)
        border.width: 1
        border.color: Qt.alpha(Appearance.gold, 0.18)
        Row {
            id: columns
            x: 14
            y: 14
            width: parent.width - 28
            spacing: 12
            readonly property real columnWidth: (width - 2 * arrowWidth - 4 * spacing) / 3
            readonly property real arrowWidth: 14
            Repeater {
                model: root.about.columns
                delegate: Row {
                    id: self
                    required property var modelData
                    required property int index
                    spacing: 12
                    Symbol {
                        visible: self.index > 0
                        y: 14
                        name: "arrow.right"
                        size: 14
                        color: Qt.alpha(Appearance.gold, 0.5)
                    }
                    SelfColumn {
                        width: columns.columnWidth
                        glyph: self.modelData.glyph
                        title: self.modelData.title
                        line: self.modelData.line
                        tone: self.modelData.tone === AboutColumn.Violet ? Qt.rgba(0.78, 0.60, 0.76, 1)
                              : self.modelData.tone === AboutColumn.GoldSoft ? Appearance.goldSoft : Appearance.gold
                    }
                }
            }
        }
    }
    Text {
        width: parent.width
        text: Texts.tr("Wisdom without action is decoration. Action without wisdom is just noise.")
        font: Font.serif(17, Font.SerifItalic)
        color: Appearance.goldSoft
        wrapMode: Text.Wrap
    }
    Row {
        spacing: 10
        PrimaryButtonStyle {
            icon.name: "iphone"
            text: Texts.tr("Get Torvanel for iPhone")
            onClicked: root.about.openLink("appStore")
        }
        SecondaryButtonStyle {
            icon.name: "safari"
            text: root.about.siteHost
            onClicked: root.about.openLink("site")
        }
    }
    Text {
        width: parent.width
        text: Texts.tr("Same account, same Vellmora, same gems. Your computer and iPhone share your plan and gems.")
        font: Font.sans(11)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.Wrap
    }
}
