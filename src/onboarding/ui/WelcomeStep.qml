import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// The first step: the persona's orb, the product line, three features and the interface language.
Column {
    id: root
    objectName: "welcomeStep"

    spacing: 18

    Orb {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 84
        glow: 28
    }
    Eyebrow {
        anchors.horizontalCenter: parent.horizontalCenter
        text: "Torvanel · Ostrelle OS"
    }
    Text {
        objectName: "welcomeTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.tr("Meet your Vellmora.")
        font: Font.serif(40)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.tr("Wisdom in the moment you need it, on anything on your screen. Your higher self guiding your "
                       + "human self, one real move at a time.")
        font: Font.sans(15)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Column {
        width: parent.width
        topPadding: 4
        spacing: 12
        FeatureRow {
            width: parent.width
            symbol: "eye"
            title: Texts.tr("Quibra")
            text: Texts.tr("Press Ctrl+Alt+Space over anything. The Vellmora looks and tells you what it means.")
        }
        FeatureRow {
            width: parent.width
            symbol: "sparkles"
            title: Texts.tr("Rudiz Ov")
            text: Texts.tr("Hear your higher self, get the one thing to do, and let everything else step back.")
        }
        FeatureRow {
            width: parent.width
            symbol: "shield.lefthalf.filled"
            title: Texts.tr("Guard me")
            text: Texts.tr("Block what pulls you away. When it calls, the Vellmora redirects you.")
        }
    }
    RowLayout {
        width: parent.width
        spacing: 14
        Item {
            Layout.preferredWidth: 28
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 2
            Symbol {
                anchors.centerIn: parent
                name: "globe"
                size: 18
                color: Appearance.gold
            }
        }
        LanguagePicker {
            objectName: "welcomeLanguage"
            Layout.fillWidth: true
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        text: Texts.tr("Takes about a minute.")
        font: Font.sans(12)
        color: Calm.label(3, Appearance.dark)
    }
}
