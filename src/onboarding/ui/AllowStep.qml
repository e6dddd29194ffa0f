import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Onboarding

// The permission step: AI sharing, the microphone and speech, and reading the screen, with "Allow all" and what is
// shared, exactly.
Column {
    id: root
    objectName: "allowStep"

    required property AllowStepModel step
    property bool whatsShared: false

    spacing: 16

    Eyebrow {
        anchors.horizontalCenter: parent.horizontalCenter
        text: QT_TRID_NOOP("Set once")
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.tr("Let the Vellmora see and hear")
        font: Font.serif(32)
        color: Calm.label(1, Appearance.dark)
        wrapMode: Text.Wrap
    }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: Texts.tr("Three switches, once. Nothing is sent unless you ask.")
        font: Font.sans(14)
        color: Calm.label(2, Appearance.dark)
        wrapMode: Text.Wrap
    }

    Rectangle {
        objectName: "allowCard"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(500, parent.width)
        height: rows.implicitHeight
        radius: 18
        color: Theme.line(0.04, Appearance.dark)
        border.width: 1
        border.color: Theme.line(0.08, Appearance.dark)

        Column {
            id: rows
            width: parent.width
            AllowRow {
                objectName: "sharingRow"
                width: parent.width
                ok: root.step.sharing
                symbol: "lock.shield"
                title: Texts.tr("Share with the Vellmora when you ask")
                why: Texts.tr("What's under your cursor goes to the Torvanel server for an answer. Never stored or "
                              + "trained on.")
                onAllow: root.step.allowSharing()
            }
            RowDivider {}
            AllowRow {
                objectName: "microphoneRow"
                width: parent.width
                ok: root.step.microphoneOk
                symbol: "mic"
                title: Texts.tr("Microphone & Speech")
                why: Texts.tr("To ask out loud. Audio is never kept.")
                button: root.step.microphoneButton
                buttonShown: root.step.microphoneButtonShown
                note: root.step.microphoneNote
                onAllow: root.step.allowMicrophone()
            }
            RowDivider {}
            AllowRow {
                objectName: "screenRow"
                width: parent.width
                ok: root.step.screenOk
                symbol: "rectangle.dashed.badge.record"
                title: Texts.tr("Screen Recording")
                why: Texts.tr("So the Vellmora can see what you point at, only when you press the hotkey.")
                onAllow: root.step.allowScreen()
            }
        }
    }

    Row {
        objectName: "allSetLabel"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: root.step.allSet
        spacing: 6
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "checkmark.circle.fill"
            size: 15
            color: Appearance.goldSoft
        }
        Text {
            text: Texts.tr("All set")
            font: Font.sans(14, Font.Semibold)
            color: Appearance.goldSoft
        }
    }
    LightButtonStyle {
        objectName: "allowAllButton"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !root.step.allSet
        enabled: !root.step.asking
        text: Texts.tr("Allow all")
        icon.name: "checkmark.shield"
        onClicked: root.step.allowAll()
    }

    Column {
        objectName: "whatsShared"
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(500, parent.width)
        spacing: 6

        QuietButtonStyle {
            objectName: "whatsSharedToggle"
            // Legible on the light backdrop too.
            tint: Appearance.gold
            text: (root.whatsShared ? "▾ " : "▸ ") + Texts.tr("What's shared, exactly")
            onClicked: root.whatsShared = !root.whatsShared
        }
        Column {
            objectName: "whatsSharedText"
            width: parent.width
            visible: root.whatsShared
            spacing: 8
            Text {
                width: parent.width
                text: Texts.tr("When you ask, a screenshot of the screen under your cursor, the text near it, your "
                               + "question and the words of your last few quibras from the past five minutes go to "
                               + "the Torvanel server, which asks an SI (AI) model for the answer.")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: Texts.tr("Journal replies send what you wrote. Your check-ins, goals, journal and blocks stay "
                               + "on this computer.")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: Texts.tr("Nothing is stored or used for training, and nothing is sent unless you ask.")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                text: Texts.tr("Your Vellmora is SI (AI). It isn't a licensed therapist, doctor or counsellor, and "
                               + "it doesn't give medical, psychological, legal or financial advice. It can be wrong. "
                               + "If you're in crisis or thinking about harming yourself, contact local emergency "
                               + "services or a crisis line now (in the US, call or text 988).")
                font: Font.sans(12)
                color: Appearance.goldSoft
                wrapMode: Text.Wrap
            }
            QuietButtonStyle {
                objectName: "sharingOffButton"
                // Legible on the light backdrop too.
                tint: Appearance.gold
                visible: root.step.sharing
                text: Texts.tr("Turn sharing off")
                onClicked: root.step.sharing = false
            }
        }
    }
    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width)
        horizontalAlignment: Text.AlignHCenter
        text: Texts.tr("Calendar and browser control are asked the first time you use them.")
        font: Font.sans(11)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.Wrap
    }
}
