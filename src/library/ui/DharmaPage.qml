import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// The dharma page: the statement in the user's words with its earlier wordings, what the evenings of the last 30
// days show, and three verses of the Gita. Every rule is the page model's.
Item {
    id: page
    objectName: "dharmaPage"

    required property DharmaPageModel viewModel
    property bool showDrafts: false

    Component.onCompleted: {
        page.viewModel.shown()
        field.text = page.viewModel.statement
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 28
            y: 24
            width: scroller.width - 56
            spacing: 18

            PageHeader {
                width: parent.width
                eyebrow: Texts.tr("You · Dharma")
                title: Texts.tr("What is yours to do?")
                line: Texts.tr("Your values say what matters. Your dharma is the work that's yours to do, and you find it in what your own days show.")
            }
            Glass {
                objectName: "statementCard"
                width: parent.width
                eyebrow: page.viewModel.cardEyebrow
                T.TextArea {
                    id: field
                    objectName: "statementField"
                    width: parent.width
                    wrapMode: TextEdit.Wrap
                    placeholderText: Texts.tr("The work that's mine is…")
                    placeholderTextColor: Calm.label(3, Appearance.dark)
                    font: Font.serif(25, Font.SerifMedium)
                    color: Calm.label(1, Appearance.dark)
                    selectionColor: Qt.alpha(Appearance.gold, 0.4)
                    implicitHeight: Math.max(2 * field.font.pixelSize * 1.3, Math.min(contentHeight, 5 * field.font.pixelSize * 1.3))
                    onTextChanged: page.viewModel.draft = text
                }
                RowLayout {
                    width: parent.width
                    spacing: 10
                    PrimaryButtonStyle {
                        objectName: "saveStatement"
                        text: Texts.tr("Save")
                        enabled: page.viewModel.saveEnabled
                        onClicked: page.viewModel.save(field.text)
                    }
                    VellmoraButtonStyle {
                        objectName: "findDharma"
                        text: page.viewModel.findTitle
                        onClicked: page.viewModel.find()
                    }
                    Item { Layout.fillWidth: true }
                    QuietButtonStyle {
                        objectName: "draftsToggle"
                        visible: page.viewModel.hasDrafts
                        text: page.showDrafts ? QT_TRID_NOOP("Hide earlier drafts") : QT_TRID_NOOP("How it changed")
                        onClicked: page.showDrafts = !page.showDrafts
                    }
                }
                Column {
                    objectName: "drafts"
                    visible: page.showDrafts && page.viewModel.hasDrafts
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: page.showDrafts ? page.viewModel.drafts : []
                        Column {
                            required property var modelData
                            width: parent.width
                            spacing: 2
                            Text {
                                width: parent.width
                                text: modelData.text
                                textFormat: Text.PlainText
                                wrapMode: Text.WordWrap
                                font: Font.serif(17, Font.SerifMedium)
                                color: Calm.label(2, Appearance.dark)
                            }
                            Text {
                                text: modelData.date
                                font: Font.sans(11)
                                color: Calm.label(3, Appearance.dark)
                            }
                        }
                    }
                }
                Text {
                    width: parent.width
                    text: page.viewModel.note
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
            }
            Glass {
                objectName: "evidenceCard"
                width: parent.width
                eyebrow: Texts.tr("What your evenings show · last 30 days")
                Flow {
                    objectName: "figures"
                    visible: page.viewModel.evidenceShown
                    width: parent.width
                    spacing: 22
                    Repeater {
                        model: page.viewModel.figures
                        Row {
                            required property var modelData
                            required property int index
                            spacing: 22
                            Rectangle {
                                visible: index === 3
                                width: 1
                                height: 34
                                anchors.verticalCenter: parent.verticalCenter
                                color: Theme.line(0.2, Appearance.dark)
                            }
                            Column {
                                spacing: 2
                                Text {
                                    text: modelData.count
                                    font: Font.serif(30, Font.SerifLight)
                                    color: Calm.label(1, Appearance.dark)
                                }
                                Text {
                                    text: modelData.label
                                    font: Font.sans(11)
                                    color: Calm.label(2, Appearance.dark)
                                }
                            }
                        }
                    }
                }
                Text {
                    visible: page.viewModel.evidenceShown
                    width: parent.width
                    text: Texts.tr("From your Evening answers on this computer.")
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "evidenceEmpty"
                    visible: !page.viewModel.evidenceShown
                    width: parent.width
                    text: Texts.tr("Close a few days with Evening and this fills in: what you kept, what you let go, and whether you did it for the work itself.")
                    font: Font.sans(13)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
            }
            Glass {
                objectName: "versesCard"
                width: parent.width
                eyebrow: Texts.tr("From the Bhagavad Gita")
                Repeater {
                    model: page.viewModel.verses
                    Column {
                        required property var modelData
                        required property int index
                        width: parent.width
                        spacing: 14
                        Rectangle {
                            visible: index > 0
                            width: parent.width
                            height: 1
                            color: Theme.line(0.16 * 0.4, Appearance.dark)
                        }
                        GitaVerse {
                            width: parent.width
                            verse: modelData
                            onSourceRequested: page.viewModel.openSource()
                        }
                    }
                }
                Text {
                    width: parent.width
                    text: Texts.tr("Offered as the Gita's teaching, one tradition's map. Evening's question, for the work or for what it gets you, comes from 2.47.")
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
