// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Look

// The home window's look page: what a look does, a button that starts one from here, the voice that speaks the
// answers and the shortcuts that work from anywhere.
Item {
    id: page
    objectName: "askPage"

    // The page's rules, and through them the central model: the figure and spoken answers.
    required property AskPageModel viewModel

    // The key chips share one minimum width at the user's text size (the sans size is scaled by it), wide enough
    // for the longest written-out key, so the descriptions stay aligned.
    readonly property int keyWidth: Math.round(Font.pixels(Font.sans(200)))

    Component.onCompleted: page.viewModel.reset()

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true

        Column {
            id: column
            x: 28
            y: 24
            width: Math.min(scroller.width - 56, 760)
            spacing: 22

            PageHeader {
                width: parent.width
                eyebrow: Texts.tr("Quibra")
                title: Texts.tr("Point at anything")
                line: Texts.tr("The Vellmora sees what you point at, answers out loud, and grounds it in a real line of wisdom.")
            }
            FocusCard {
                width: parent.width
                eyebrow: Texts.tr("Try it")
                headline: Texts.tr("Ask about what's on your screen")
                hint: Texts.tr("Point at something and press Ctrl+Alt+Space from anywhere. Or quibra from here.")
                symbol: "eye"

                PrimaryButtonStyle {
                    objectName: "quibraNow"
                    large: true
                    text: Texts.tr("Quibra now")
                    icon.name: "eye"
                    onClicked: page.viewModel.ask()
                }
                Keycap {
                    anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                    text: "Ctrl+Alt+Space"
                }
            }
            RowList {
                width: parent.width

                QuietRow {
                    objectName: "voiceRow"
                    width: parent.width
                    symbol: "waveform"
                    title: Texts.tr("Voice")
                    status: page.viewModel.voiceStatus
                    tint: Calm.label(2, Appearance.dark)
                    open: page.viewModel.open === AskPageModel.Voice
                    onToggle: page.viewModel.openRow(AskPageModel.Voice)
                }
                RowDetail {
                    objectName: "voiceDetail"
                    visible: page.viewModel.open === AskPageModel.Voice
                    width: parent.width
                    GlassPicker {
                        width: Math.min(implicitWidth, 280)
                        title: Texts.tr("Speak as")
                        options: page.viewModel.figures.map(name => ({ value: name, label: name }))
                        selection: page.viewModel.model.figure
                        current: page.viewModel.model.figure
                        onChosen: (value) => page.viewModel.setFigure(value)
                    }
                    Row {
                        spacing: 10
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: Texts.tr("Speak answers aloud")
                            font: Font.sans(13)
                            color: Calm.label(1, Appearance.dark)
                        }
                        AskSwitch {
                            objectName: "voiceOn"
                            anchors.verticalCenter: parent.verticalCenter
                            checked: page.viewModel.model.voiceOn
                            onToggled: page.viewModel.setVoiceOn(checked)
                        }
                    }
                    Text {
                        objectName: "voiceLine"
                        width: parent.width
                        text: page.viewModel.voiceLine
                        font: Font.sans(12)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.Wrap
                    }
                }
                RowDivider {}
                QuietRow {
                    objectName: "keysRow"
                    width: parent.width
                    symbol: "command"
                    title: Texts.tr("Shortcuts, anywhere")
                    status: "5"
                    tint: Calm.label(2, Appearance.dark)
                    open: page.viewModel.open === AskPageModel.Keys
                    onToggle: page.viewModel.openRow(AskPageModel.Keys)
                }
                RowDetail {
                    objectName: "keysDetail"
                    visible: page.viewModel.open === AskPageModel.Keys
                    width: parent.width
                    Repeater {
                        model: page.viewModel.shortcuts
                        delegate: Row {
                            required property var modelData
                            spacing: 12
                            Item {
                                width: page.keyWidth
                                height: cap.implicitHeight
                                anchors.verticalCenter: parent.verticalCenter
                                Keycap { id: cap; text: modelData.keys }
                            }
                            Text {
                                anchors.verticalCenter: parent.verticalCenter
                                width: column.width - 96 - page.keyWidth - 12
                                text: modelData.what
                                font: Font.sans(13)
                                color: Calm.label(2, Appearance.dark)
                                wrapMode: Text.Wrap
                            }
                        }
                    }
                }
            }
        }
    }
}
