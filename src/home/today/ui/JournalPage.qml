import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Guides
import VellmoraQuibra.Home.Today

// The journal page: the current half's journal, the added guides' questions for it, then the other half and the
// past three weeks, one row open at a time. Every rule is the page model's; each visit starts afresh.
Item {
    id: page
    objectName: "journalPage"

    required property JournalPageModel viewModel

    Component.onCompleted: page.viewModel.shown()
    Component.onDestruction: page.viewModel.hidden()

    ScrollView {
        id: scroller
        anchors.fill: parent
        contentWidth: availableWidth
        clip: true

        Column {
            x: 28
            width: scroller.availableWidth - 56
            topPadding: 24
            bottomPadding: 28
            spacing: 22

            PageHeader {
                width: parent.width
                eyebrow: QT_TRID_NOOP("Journal")
                title: QT_TRID_NOOP("Set the day. Close the day.")
                line: QT_TRID_NOOP("Morning intention and evening review, with your Vellmora's reply. Answer by voice any time.")
            }

            // The card is made as the page comes on screen.
            Loader {
                width: parent.width
                active: page.viewModel.card !== null
                sourceComponent: JournalCard {
                    viewModel: page.viewModel.card
                }
            }

            Repeater {
                model: page.viewModel.guideCards
                GuideJournalCard {
                    required property var modelData
                    width: parent.width
                    viewModel: modelData
                }
            }

            RowList {
                objectName: "journalRows"
                width: parent.width
                Column {
                    width: parent.width
                    QuietRow {
                        objectName: "otherHalfRow"
                        width: parent.width
                        symbol: page.viewModel.otherSymbol
                        title: page.viewModel.otherTitle
                        status: page.viewModel.otherStatus
                        done: page.viewModel.otherDone
                        tint: Calm.label(2, Appearance.dark)
                        open: page.viewModel.otherOpen
                        onToggle: page.viewModel.toggle("other")
                    }
                    RowDetail {
                        visible: page.viewModel.otherOpen
                        width: parent.width
                        Loader {
                            width: parent.width
                            active: page.viewModel.otherCard !== null
                            sourceComponent: JournalCard {
                                viewModel: page.viewModel.otherCard
                            }
                        }
                    }
                }
                Repeater {
                    model: page.viewModel.pastDays
                    Column {
                        required property var modelData
                        width: parent.width
                        RowDivider {}
                        QuietRow {
                            objectName: "pastDay-" + modelData.key
                            width: parent.width
                            symbol: "book.closed"
                            title: modelData.title
                            status: modelData.status
                            tint: Calm.label(2, Appearance.dark)
                            open: modelData.open
                            onToggle: page.viewModel.toggle(modelData.key)
                        }
                        RowDetail {
                            visible: modelData.open
                            width: parent.width
                            Text {
                                visible: modelData.morning.length > 0
                                width: parent.width
                                text: modelData.morning
                                font: Font.sans(13)
                                color: Calm.label(1, Appearance.dark)
                                wrapMode: Text.WordWrap
                            }
                            Text {
                                visible: modelData.evening.length > 0
                                width: parent.width
                                text: modelData.evening
                                font: Font.sans(13)
                                color: Calm.label(2, Appearance.dark)
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "journalHint"
                visible: page.viewModel.hintShown
                width: parent.width
                text: Texts.tr("Your past mornings and evenings will appear here.")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.WordWrap
            }
        }
    }
}
