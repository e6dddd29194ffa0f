import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// The library voices: the voices on the left; on the right the chosen voice's header, its conversation with the
// cited lines, up to three starters, the last failure with its way out, and the question field. Embedded on the
// minds page, or in the sheet over the chat page; both show the store's one set of conversations.
Item {
    id: sheet
    objectName: "oraclesSheet"

    required property OraclesSheetModel viewModel
    property bool embedded: true
    // The choice and the draft belong to this view.
    property string chosen: ""
    property string draft: ""
    signal done()

    readonly property bool narrow: sheet.viewModel.narrow(sheet.width)
    readonly property int revision: sheet.viewModel.revision

    Component.onCompleted: sheet.viewModel.opened(sheet.chosen)

    Connections {
        target: sheet.viewModel
        function onFirstVoiceReady(key) {
            if (sheet.chosen === "")
                sheet.chosen = key
        }
        function onAsked(question, failed) {
            if (failed && sheet.draft === "")
                sheet.draft = question
        }
    }

    function send() {
        if (!sheet.viewModel.canAsk(sheet.chosen, sheet.draft))
            return
        const question = sheet.draft
        sheet.draft = ""
        sheet.viewModel.ask(sheet.chosen, question)
    }

    GradientShape {
        anchors.fill: parent
        visible: sheet.embedded
        radius: 18
        fillColors: [Theme.line(0.035, Appearance.dark)]
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        // The voices.
        Item {
            Layout.fillHeight: true
            Layout.preferredWidth: sheet.viewModel.voiceColumnWidth(sheet.width)
            Rectangle {
                anchors.fill: parent
                color: Qt.rgba(0, 0, 0, 0.12)
                radius: sheet.embedded ? 18 : 0
            }
            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 18
                spacing: 8
                Eyebrow {
                    Layout.leftMargin: 6
                    text: Texts.tr("Ask the library")
                }
                Flickable {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    contentHeight: voiceList.implicitHeight
                    boundsBehavior: Flickable.StopAtBounds
                    clip: true
                    Column {
                        id: voiceList
                        width: parent.width
                        spacing: 2
                        Repeater {
                            model: sheet.viewModel.voices
                            AbstractButton {
                                id: voiceRow
                                required property var modelData
                                objectName: "voice_" + modelData.key
                                width: voiceList.width
                                implicitHeight: rowContent.implicitHeight + 20
                                onClicked: sheet.chosen = modelData.key
                                background: GradientShape {
                                    radius: 12
                                    fillColors: [sheet.chosen === voiceRow.modelData.key ? Theme.line(0.09, Appearance.dark) : "transparent"]
                                }
                                contentItem: Item {}
                                RowLayout {
                                    id: rowContent
                                    x: 12
                                    y: 10
                                    width: voiceRow.width - 24
                                    spacing: 12
                                    MindCover {
                                        size: 40
                                        glyph: sheet.viewModel.glyph(voiceRow.modelData.plainName)
                                        help: sheet.viewModel.helpTag(voiceRow.modelData.plainName)
                                        portrait: sheet.viewModel.portrait(voiceRow.modelData.plainName)
                                    }
                                    Column {
                                        Layout.fillWidth: true
                                        spacing: 2
                                        Text {
                                            width: parent.width
                                            text: voiceRow.modelData.name
                                            font: Font.sans(15, Font.Semibold)
                                            color: Calm.label(1, Appearance.dark)
                                            elide: Text.ElideRight
                                        }
                                        Text {
                                            width: parent.width
                                            visible: text !== ""
                                            text: voiceRow.modelData.works
                                            font: Font.sans(12)
                                            color: Calm.label(2, Appearance.dark)
                                            wrapMode: Text.WordWrap
                                            maximumLineCount: 2
                                            elide: Text.ElideRight
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }

        // The conversation.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.margins: sheet.viewModel.conversationMargin(sheet.width)
            spacing: 12

            RowLayout {
                Layout.fillWidth: true
                spacing: 18
                MindCover {
                    visible: sheet.viewModel.hasVoice(sheet.chosen)
                    size: 76
                    glyph: sheet.viewModel.glyph(sheet.viewModel.title(sheet.chosen))
                    help: sheet.viewModel.helpTag(sheet.viewModel.title(sheet.chosen))
                    portrait: sheet.viewModel.portrait(sheet.viewModel.title(sheet.chosen))
                }
                Column {
                    Layout.fillWidth: true
                    spacing: 2
                    Text {
                        objectName: "voiceTitle"
                        width: parent.width
                        text: { sheet.revision; return sheet.viewModel.title(sheet.chosen) }
                        font: Font.serif(36, Font.SerifLight)
                        color: Calm.label(1, Appearance.dark)
                        elide: Text.ElideRight
                    }
                    Text {
                        width: parent.width
                        text: { sheet.revision; return sheet.viewModel.subtitle(sheet.chosen) }
                        font: Font.sans(14)
                        color: Calm.label(2, Appearance.dark)
                        wrapMode: Text.WordWrap
                    }
                }
                SecondaryButtonStyle {
                    objectName: "doneButton"
                    visible: !sheet.embedded
                    text: Texts.tr("Done")
                    onClicked: sheet.done()
                }
            }

            Flickable {
                id: talk
                objectName: "conversation"
                Layout.fillWidth: true
                Layout.fillHeight: true
                contentHeight: turns.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                ScrollBar.vertical: ScrollBar {}
                Column {
                    id: turns
                    width: talk.width
                    spacing: 14
                    Repeater {
                        model: { sheet.revision; return sheet.viewModel.conversation(sheet.chosen) }
                        Item {
                            id: turn
                            required property var modelData
                            width: turns.width
                            implicitHeight: turn.modelData.reader ? bubble.implicitHeight : answer.implicitHeight
                            Item {
                                id: bubble
                                visible: turn.modelData.reader
                                anchors.right: parent.right
                                implicitWidth: Math.min(question.implicitWidth + 28, turn.width * 0.8)
                                implicitHeight: question.implicitHeight + 20
                                width: implicitWidth
                                height: implicitHeight
                                GradientShape {
                                    anchors.fill: parent
                                    radius: 12
                                    fillColors: [Qt.alpha(Appearance.gold, 0.14)]
                                }
                                Text {
                                    id: question
                                    x: 14
                                    y: 10
                                    width: Math.min(implicitWidth, turn.width * 0.8 - 28)
                                    text: turn.modelData.body
                                    font: Font.sans(16)
                                    color: Calm.label(1, Appearance.dark)
                                    wrapMode: Text.WordWrap
                                }
                            }
                            Column {
                                id: answer
                                visible: !turn.modelData.reader
                                width: turn.width
                                spacing: 8
                                TextEdit {
                                    width: parent.width
                                    readOnly: true
                                    selectByMouse: true
                                    wrapMode: TextEdit.Wrap
                                    text: turn.modelData.body
                                    font: Font.sans(16)
                                    color: Calm.label(1, Appearance.dark)
                                }
                                Repeater {
                                    model: turn.modelData.citations
                                    Item {
                                        id: cited
                                        required property var modelData
                                        width: answer.width
                                        implicitHeight: citedColumn.implicitHeight
                                        Rectangle {
                                            width: 2
                                            height: parent.height
                                            color: Qt.alpha(Appearance.gold, 0.4)
                                        }
                                        Column {
                                            id: citedColumn
                                            x: 10
                                            width: parent.width - 10
                                            spacing: 2
                                            Text {
                                                width: parent.width
                                                text: cited.modelData.excerpt
                                                font: Font.serif(17, Font.SerifItalic)
                                                color: Appearance.goldSoft
                                                wrapMode: Text.WordWrap
                                            }
                                            Text {
                                                objectName: cited.modelData.url.toString() !== "" ? "citationLink" : "citationWork"
                                                width: parent.width
                                                text: cited.modelData.work
                                                font.family: Font.sans(11).family
                                                font.pixelSize: Font.pixels(Font.sans(11))
                                                font.underline: cited.modelData.url.toString() !== ""
                                                color: cited.modelData.url.toString() !== "" ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                                                wrapMode: Text.WordWrap
                                                TapHandler {
                                                    enabled: cited.modelData.url.toString() !== ""
                                                    onTapped: sheet.viewModel.openLink(cited.modelData.url)
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                    BusyIndicator {
                        objectName: "askingSpinner"
                        visible: sheet.viewModel.asking
                        running: visible
                        implicitWidth: 20
                        implicitHeight: 20
                    }
                }
            }

            Column {
                Layout.fillWidth: true
                spacing: 6
                Repeater {
                    model: { sheet.revision; return sheet.viewModel.starters(sheet.chosen) }
                    SecondaryButtonStyle {
                        required property string modelData
                        width: parent.width
                        text: Texts.tr(modelData)
                        onClicked: sheet.draft = modelData
                    }
                }
            }

            RowLayout {
                objectName: "errorRow"
                Layout.fillWidth: true
                visible: sheet.viewModel.errorText !== ""
                spacing: 10
                Text {
                    Layout.fillWidth: true
                    text: sheet.viewModel.errorText
                    font: Font.sans(12)
                    color: "orange"
                    wrapMode: Text.WordWrap
                }
                SecondaryButtonStyle {
                    objectName: "seePlans"
                    visible: sheet.viewModel.way === OraclesSheetModel.Plans
                    text: Texts.tr("See plans")
                    onClicked: {
                        sheet.done()
                        sheet.viewModel.seePlans()
                    }
                }
                SecondaryButtonStyle {
                    objectName: "signIn"
                    visible: sheet.viewModel.way === OraclesSheetModel.SignIn
                    text: Texts.tr("Sign in")
                    onClicked: {
                        sheet.done()
                        sheet.viewModel.signIn()
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 10
                GlassField {
                    id: field
                    objectName: "questionField"
                    Layout.fillWidth: true
                    font: Font.sans(16)
                    enabled: sheet.viewModel.hasVoice(sheet.chosen)
                    placeholderText: { sheet.revision; return sheet.viewModel.placeholder(sheet.chosen) }
                    text: sheet.draft
                    onTextEdited: sheet.draft = text
                    onAccepted: sheet.send()
                }
                PrimaryButtonStyle {
                    objectName: "askButton"
                    large: true
                    text: Texts.tr("Ask")
                    enabled: { sheet.revision; return sheet.viewModel.canAsk(sheet.chosen, sheet.draft) }
                    onClicked: sheet.send()
                }
            }
        }
    }
}
