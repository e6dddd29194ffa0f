import VellmoraQuibra.Design
import QtQuick

// Every component of the design system in its states, for a person to look at.
Item {
    id: root
    width: 980
    height: 900

    SpaceBackdrop {}

    Column {
        x: 24
        y: 20
        width: 440
        spacing: 16

        PageHeader {
            width: parent.width
            eyebrow: "Tuesday, your day"
            title: "Begin with one clear intention"
            line: "A calm page header with a serif title."
            eyebrowAction: true
        }
        Glass {
            width: parent.width
            eyebrow: "Glass card"
            Text { text: "The standard card holds most content."; color: Appearance.goldSoft; font: Font.sans(13) }
            Row {
                spacing: 8
                Keycap { text: "Ctrl" }
                Keycap { text: "Alt" }
                Keycap { text: "Space" }
            }
        }
        Glass {
            width: parent.width
            eyebrow: "Increased contrast"
            increasedContrast: true
            Text { text: "One neutral border line."; color: Appearance.goldSoft; font: Font.sans(13) }
        }
        FocusCard {
            width: parent.width
            eyebrow: "Next"
            symbol: "sparkles"
            headline: "Write tonight's reflection"
            hint: "Two minutes close the day well."
            progress: "2 of 3 done"
            PrimaryButtonStyle { text: "Begin" }
            QuietButtonStyle { text: "Later" }
        }
        RowList {
            width: parent.width
            QuietRow { width: parent.width; symbol: "moon"; title: "Evening wind-down"; status: "On"; tint: Appearance.goldSoft }
            RowDivider {}
            QuietRow { width: parent.width; symbol: "calendar"; title: "Open row"; status: "Weekdays"; open: true }
            RowDetail { width: parent.width; Text { text: "Detail under the open row."; color: Appearance.goldSoft; font: Font.sans(12) } }
            RowDivider {}
            QuietRow { width: parent.width; symbol: "bell"; title: "Done row"; status: "Done"; done: true }
            RowDivider {}
            QuietRow {
                width: parent.width; symbol: "eye"; title: "With an accessory"; status: ""
                Rectangle { width: 36; height: 20; radius: 10; color: Appearance.gold }
            }
        }
    }

    Column {
        x: 500
        y: 20
        width: 456
        spacing: 16

        Row {
            spacing: 12
            PrimaryButtonStyle { text: "Primary"; large: true }
            PrimaryButtonStyle { text: "Primary" }
            PrimaryButtonStyle { text: "Disabled"; enabled: false }
        }
        Row {
            spacing: 12
            SecondaryButtonStyle { text: "Secondary"; icon.name: "calendar" }
            SecondaryButtonStyle { text: "Disabled"; enabled: false }
            LightButtonStyle { text: "Light" }
        }
        Row {
            spacing: 16
            QuietButtonStyle { text: "Quiet link" }
            QuietButtonStyle { text: "Quiet disabled"; enabled: false }
            VellmoraButtonStyle { text: "Ask Vellmora"; drawsMotionStill: true }
            VellmoraButtonStyle { text: "Off"; enabled: false; drawsMotionStill: true }
        }
        GlassField { width: 300; placeholderText: "Type a goal" }
        GlassSegments {
            options: FieldLook.options([["a", "Day"], ["b", "Week"], ["c", "Month"]])
            selection: "b"
        }
        GlassSegments {
            width: 420
            fill: true
            options: FieldLook.options([[1, "Listen", "mic"], [2, "Speak", "waveform"]])
            selection: 1
        }
        GlassSegments {
            options: FieldLook.options([["x", "None selected"], ["y", "At all"]])
            selection: "z"
        }
        GlassPicker { title: "Voice"; current: "Calm"; options: [{ value: 1, label: "Calm" }]; selection: 1 }
        GlassPicker { current: "No title" }
        TextSizePicker { width: 420 }
        LanguagePicker { width: 420 }
        Row {
            spacing: 28
            MicFeedback {
                size: 44
                listening: true
                Rectangle { width: 44; height: 44; radius: 22; color: Appearance.card; border.color: Appearance.gold }
            }
            Orb {
                size: 44
                glow: 18
            }
            VellmoraFace { size: 20 }
            VellmoraFace { size: 40; figure: "none" }
            TorvanelMark { height: 28; drawsMotionStill: true }
            TorvanelMark { height: 56 }
            LayerLoop {
                drawsMotionStill: true
                timing: ({ poses: [{ scale: 1.0 }, { scale: 1.2 }], times: [0, 1], duration: 2 })
                Symbol { name: "sparkles"; size: 28; color: Appearance.gold }
            }
        }
        Item {
            width: 200
            height: 36
            RimSweepLayer {
                lineWidth: 1.6
                colors: [Qt.alpha(Appearance.gold, 0.25), Appearance.goldSoft, Qt.alpha("white", 0.9), Qt.alpha(Theme.violet, 0.7),
                    Qt.alpha(Appearance.gold, 0.25)]
            }
        }
    }
}
