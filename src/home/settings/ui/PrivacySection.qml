import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings

// What the companion is, the one switch for AI sharing, what it may read, what leaves this computer and
// what stays, and the export and erase of everything.
Column {
    id: root

    required property PrivacySettings privacy

    spacing: 10

    Rectangle {
        width: parent.width
        height: notice.implicitHeight + 24
        radius: 12
        color: Qt.alpha(Appearance.gold, 0.06)
        Row {
            id: notice
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 8
            Symbol {
                name: "info.circle"
                size: 13
                color: Appearance.gold
            }
            Text {
                width: parent.width - 21
                text: Texts.tr("Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and it doesn't give medical, psychological, legal or financial advice. It can be wrong. If you're in crisis or thinking about harming yourself, contact local emergency services or a crisis line now (in the US, call or text 988).")
                font: Font.sans(12)
                color: Calm.label(1, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
    }
    SettingsToggle {
        objectName: "sharingToggle"
        text: Texts.tr("Share with the Vellmora's SI (AI)")
        checked: root.privacy.aiSharing
        onToggled: (on) => root.privacy.aiSharing = on
    }
    GlassPicker {
        objectName: "practicePicker"
        width: Math.min(implicitWidth, 460)
        title: Texts.tr("Your check-ins, three things and goals")
        options: root.privacy.practiceOptions
        selection: root.privacy.practiceData
        current: root.privacy.practiceLabel
        onChosen: (value) => root.privacy.choosePractice(value)
    }
    GlassPicker {
        objectName: "journalPicker"
        width: Math.min(implicitWidth, 460)
        title: Texts.tr("Your journal entries")
        options: root.privacy.journalOptions
        selection: root.privacy.journalData
        current: root.privacy.journalLabel
        onChosen: (value) => root.privacy.chooseJournal(value)
    }
    SettingsNote {
        text: Texts.tr("When you ask, a screenshot of the screen under your cursor, the text near it and your question go to the Torvanel server and an SI model for the answer. Journal replies send what you wrote. Nothing is stored or used for training, and nothing leaves until you ask.")
    }
    RowDivider {}
    SettingsNote {
        text: Texts.tr("Your check-ins, journal, goals, Essence and blocks stay on this computer. Logs keep counts and errors only, never what was on screen or what was said.")
    }
    Row {
        spacing: 10
        SecondaryButtonStyle {
            objectName: "exportButton"
            text: Texts.tr("Export my data…")
            onClicked: root.privacy.exportData()
        }
        SecondaryButtonStyle {
            objectName: "eraseButton"
            text: Texts.tr("Erase everything on this computer…")
            enabled: root.privacy.eraseEnabled
            onClicked: root.privacy.eraseAll()
        }
    }
}
