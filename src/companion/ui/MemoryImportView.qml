// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Companion

// The panel that brings over what other AI apps remember about the user, and lists what was brought.
// It lays out and binds; every rule is the import model's.
Column {
    id: panel
    objectName: "memoryImport"

    required property MemoryImportModel panelModel
    readonly property color primaryText: Calm.label(1, Appearance.dark)
    readonly property color secondaryText: Calm.label(2, Appearance.dark)
    readonly property color tertiaryText: Calm.label(3, Appearance.dark)

    spacing: 14

    Text {
        width: panel.width
        text: Texts.tr("Your Vellmora can start out knowing you. Ask the AI apps you already use what they remember about you, and bring over only what you choose.")
        font: Font.sans(12)
        color: panel.secondaryText
        wrapMode: Text.WordWrap
    }

    Column {
        objectName: "steps"
        visible: panel.panelModel.stage !== MemoryImportModel.Reviewing
        width: panel.width
        spacing: 14

        Column {
            width: parent.width
            spacing: 8
            Text {
                text: Texts.tr("1. Pick the app")
                font: Font.sans(12, Font.Semibold)
                color: panel.primaryText
            }
            Flow {
                objectName: "chips"
                width: parent.width
                spacing: 6
                Repeater {
                    model: panel.panelModel.apps
                    delegate: Rectangle {
                        id: chip
                        required property var modelData
                        readonly property bool chosen: panel.panelModel.chosen === modelData.id
                        objectName: "chip-" + modelData.id
                        width: chipLabel.implicitWidth + 24
                        height: chipLabel.implicitHeight + 12
                        radius: height / 2
                        color: chosen ? Qt.alpha(Appearance.gold, 0.18) : Theme.line(0.05, Appearance.dark)
                        border.width: 1
                        border.color: chosen ? Qt.alpha(Appearance.goldSoft, 0.5) : Theme.line(0.1, Appearance.dark)
                        Text {
                            id: chipLabel
                            anchors.centerIn: parent
                            text: chip.modelData.name
                            font: Font.sans(12, chip.chosen ? Font.Semibold : Font.Medium)
                            color: chip.chosen ? panel.primaryText : panel.secondaryText
                        }
                        TapHandler { onTapped: panel.panelModel.choose(chip.modelData.id) }
                    }
                }
            }
        }

        Column {
            visible: panel.panelModel.stage === MemoryImportModel.Asking
            width: parent.width
            spacing: 8
            Text {
                text: Texts.tr("2. Ask it what it knows about you")
                font: Font.sans(12, Font.Semibold)
                color: panel.primaryText
            }
            Row {
                spacing: 8
                SecondaryButtonStyle {
                    objectName: "copyQuestion"
                    text: panel.panelModel.copyLabel
                    icon.name: panel.panelModel.copySymbol
                    onClicked: panel.panelModel.copyQuestion()
                }
                SecondaryButtonStyle {
                    objectName: "openApp"
                    text: panel.panelModel.openLabel
                    icon.name: "arrow.up.right"
                    onClicked: panel.panelModel.openApp()
                }
            }
            Text {
                width: parent.width
                text: panel.panelModel.askHint
                font: Font.sans(11)
                color: panel.secondaryText
                wrapMode: Text.WordWrap
            }
        }

        Column {
            visible: panel.panelModel.stage === MemoryImportModel.Asking
            width: parent.width
            spacing: 8
            Text {
                text: Texts.tr("3. Paste the answer here")
                font: Font.sans(12, Font.Semibold)
                color: panel.primaryText
            }
            Rectangle {
                width: parent.width
                height: Math.max(110, Math.min(200, editor.contentHeight + 16))
                radius: 10
                color: Theme.line(0.045, Appearance.dark)
                border.width: 1
                border.color: Theme.line(0.12, Appearance.dark)
                Flickable {
                    id: editorScroll
                    anchors.fill: parent
                    anchors.margins: 8
                    contentHeight: editor.contentHeight
                    clip: true
                    TextEdit {
                        id: editor
                        objectName: "answer"
                        width: editorScroll.width
                        text: panel.panelModel.pasted
                        onTextChanged: panel.panelModel.pasted = text
                        font: Font.sans(12)
                        color: panel.primaryText
                        wrapMode: TextEdit.Wrap
                        selectByMouse: true
                    }
                }
            }
            Row {
                spacing: 10
                PrimaryButtonStyle {
                    objectName: "readIt"
                    text: "Read it"
                    enabled: panel.panelModel.canRead
                    onClicked: panel.panelModel.read()
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.tr("Read on this computer. Nothing is sent until you save.")
                    font: Font.sans(11)
                    color: panel.tertiaryText
                }
            }
            Text {
                objectName: "nothingRead"
                visible: panel.panelModel.nothingRead
                width: parent.width
                text: Texts.tr("Nothing readable came through. Paste the answer's list of facts.")
                font: Font.sans(12)
                color: panel.secondaryText
                wrapMode: Text.WordWrap
            }
        }
    }

    Column {
        objectName: "review"
        visible: panel.panelModel.stage === MemoryImportModel.Reviewing
        width: panel.width
        spacing: 10

        Text {
            width: parent.width
            text: panel.panelModel.foundLine
            font: Font.sans(12, Font.Semibold)
            color: panel.primaryText
            wrapMode: Text.WordWrap
        }
        Flickable {
            width: parent.width
            height: Math.min(260, facts.implicitHeight)
            contentHeight: facts.implicitHeight
            clip: true
            Column {
                id: facts
                width: parent.width
                spacing: 6
                Repeater {
                    model: panel.panelModel.review
                    delegate: Item {
                        id: row
                        required property string modelData
                        required property int index
                        readonly property bool kept: {
                            panel.panelModel.keepCount; // re-read when the ticks change
                            return panel.panelModel.isKept(index);
                        }
                        objectName: "fact-" + index
                        width: facts.width
                        height: Math.max(box.height, label.implicitHeight)
                        Rectangle {
                            id: box
                            width: 16
                            height: 16
                            radius: 4
                            color: row.kept ? Appearance.gold : "transparent"
                            border.width: 1
                            border.color: row.kept ? Appearance.gold : Theme.line(0.3, Appearance.dark)
                            Text {
                                anchors.centerIn: parent
                                visible: row.kept
                                text: "\u2713"
                                font: Font.sans(11, Font.Semibold)
                                color: Appearance.ink
                            }
                        }
                        Text {
                            id: label
                            x: box.width + 8
                            width: row.width - x
                            text: row.modelData
                            font: Font.sans(12)
                            color: panel.primaryText
                            wrapMode: Text.WordWrap
                        }
                        TapHandler { onTapped: panel.panelModel.setKept(row.index, !row.kept) }
                    }
                }
            }
        }
        Row {
            spacing: 8
            PrimaryButtonStyle {
                objectName: "bring"
                text: panel.panelModel.saveLabel
                enabled: panel.panelModel.keepCount > 0
                onClicked: panel.panelModel.save()
            }
            SecondaryButtonStyle {
                objectName: "back"
                text: "Back"
                onClicked: panel.panelModel.back()
            }
        }
        Text {
            width: parent.width
            text: Texts.tr("Nothing is kept until you bring them over. Then they are sent to the Vellmora with your messages so it knows you. Remove any of it here, any time.")
            font: Font.sans(11)
            color: panel.tertiaryText
            wrapMode: Text.WordWrap
        }
    }

    Text {
        objectName: "savedNote"
        visible: text.length > 0 && panel.panelModel.stage !== MemoryImportModel.Reviewing
        width: panel.width
        text: panel.panelModel.savedNote
        font: Font.sans(11)
        color: panel.secondaryText
        wrapMode: Text.WordWrap
    }

    Rectangle {
        visible: saved.visible
        width: panel.width
        height: 1
        color: Theme.line(0.08, Appearance.dark)
    }

    Column {
        id: saved
        objectName: "saved"
        visible: panel.panelModel.about.length > 0 && panel.panelModel.stage !== MemoryImportModel.Reviewing
        width: panel.width
        spacing: 8

        Item {
            width: parent.width
            height: Math.max(header.implicitHeight, forgetAll.implicitHeight)
            Text {
                id: header
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - forgetAll.width - 12
                text: panel.panelModel.aboutHeader
                font: Font.sans(12, Font.Semibold)
                color: panel.primaryText
                wrapMode: Text.WordWrap
            }
            Text {
                id: forgetAll
                objectName: "forgetAll"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr("Forget all")
                font: Font.sans(12)
                color: Appearance.gold
                TapHandler { onTapped: panel.panelModel.forgetAll() }
            }
        }
        Repeater {
            model: panel.panelModel.about
            delegate: Item {
                id: savedFact
                required property string modelData
                width: panel.width
                height: Math.max(fact.implicitHeight, forget.implicitHeight)
                Text {
                    id: fact
                    width: parent.width - forget.width - 8
                    text: savedFact.modelData
                    font: Font.sans(12)
                    color: panel.secondaryText
                    wrapMode: Text.WordWrap
                }
                Text {
                    id: forget
                    anchors.right: parent.right
                    text: "\u2715"
                    font: Font.sans(12)
                    color: panel.tertiaryText
                    TapHandler { onTapped: panel.panelModel.forget(savedFact.modelData) }
                }
            }
        }
    }
}
