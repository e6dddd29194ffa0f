import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Library
import VellmoraQuibra.Guides

// The guides page: the header and the catalog's source, the added guides with their switches, the category chips,
// the catalog's covers and the open guide's detail. Every rule is the page model's; each visit starts afresh and
// fetches the catalog once.
Item {
    id: page
    objectName: "guidesPage"

    required property GuidesPageModel viewModel

    Component.onCompleted: page.viewModel.shown()
    Component.onDestruction: page.viewModel.hidden()

    // Columns of a cover grid: as many as fit at the narrowest width, each no wider than the widest.
    function coverWidth(available, narrowest, widest) {
        const columns = Math.max(1, Math.floor((available + 12) / (narrowest + 12)))
        return Math.min(widest, (available - 12 * (columns - 1)) / columns)
    }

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

            Column {
                width: parent.width
                spacing: 8
                Eyebrow {
                    text: QT_TRID_NOOP("Guides")
                }
                Text {
                    width: parent.width
                    text: Texts.tr("Programs that run inside your computer.")
                    font: Font.serif(34, Font.SerifLight)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                Text {
                    width: parent.width
                    text: Texts.tr("Each one can give your Vellmora a voice, add a daily protocol and lists to your board, and bring its own journal questions. You can change or remove anything it adds.")
                    font: Font.sans(14)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "guidesSource"
                    width: parent.width
                    text: Texts.tr(page.viewModel.sourceLine)
                    font: Font.sans(12)
                    color: Calm.label(3, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
            }

            Row {
                objectName: "guidesNote"
                visible: page.viewModel.noteShown
                spacing: 6
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "wifi.exclamationmark"
                    size: 12
                    color: Calm.label(2, Appearance.dark)
                }
                Text {
                    text: Texts.tr("Couldn't reach the guide catalog. Showing the guides that come with the app.")
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                }
            }

            Column {
                objectName: "guidesInstalled"
                visible: page.viewModel.installed.length > 0
                width: parent.width
                spacing: 10
                Eyebrow {
                    text: QT_TRID_NOOP("Added to this computer")
                }
                RowList {
                    width: parent.width
                    Repeater {
                        model: page.viewModel.installed
                        Column {
                            id: entry
                            required property int index
                            required property var modelData
                            width: parent.width
                            RowDivider {
                                visible: entry.index > 0
                            }
                            QuietRow {
                                objectName: "installed-" + entry.modelData.slug
                                width: parent.width
                                symbol: entry.modelData.symbol
                                title: entry.modelData.title
                                status: entry.modelData.status
                                tint: Calm.label(2, Appearance.dark)
                                open: entry.modelData.open
                                onToggle: page.viewModel.toggleInstalled(entry.modelData.slug)
                            }
                            RowDetail {
                                objectName: "guideRowDetail"
                                visible: entry.modelData.open
                                width: parent.width
                                GuideSwitch {
                                    objectName: "guideVoiceSwitch"
                                    visible: entry.modelData.hasVoice
                                    text: entry.modelData.voiceLabel
                                    on: entry.modelData.voiceOn
                                    onFlipped: (on) => page.viewModel.setPersona(entry.modelData.slug, on)
                                }
                                GuideSwitch {
                                    objectName: "guideJournalSwitch"
                                    visible: entry.modelData.hasJournal
                                    text: Texts.tr("Its questions on the Journal page")
                                    on: entry.modelData.journalOn
                                    onFlipped: (on) => page.viewModel.setJournal(entry.modelData.slug, on)
                                }
                                Row {
                                    spacing: 10
                                    SecondaryButtonStyle {
                                        objectName: "guideUpdate"
                                        visible: entry.modelData.updateLabel.length > 0
                                        text: entry.modelData.updateLabel
                                        onClicked: page.viewModel.update(entry.modelData.slug)
                                    }
                                    QuietButtonStyle {
                                        objectName: "guideOpenBoard"
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: entry.modelData.hasBoard
                                        text: QT_TRID_NOOP("Open the board")
                                        onClicked: page.viewModel.openBoard()
                                    }
                                    QuietButtonStyle {
                                        objectName: "guideRowRemove"
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: QT_TRID_NOOP("Remove")
                                        onClicked: page.viewModel.remove(entry.modelData.slug)
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Flow {
                objectName: "guideChips"
                width: parent.width
                spacing: 8
                Repeater {
                    model: page.viewModel.chips
                    GuideChip {
                        required property var modelData
                        title: modelData.title
                        on: modelData.on
                        onClicked: page.viewModel.setCategory(modelData.id)
                    }
                }
            }

            // The covers are built lazily: each place is laid out at once, its cover only once it comes near the
            // visible part of the page, so a long catalog opens as fast as a short one.
            ShelfCover {
                id: probe
                visible: false
                title: "A"
                detail: "A"
            }
            Flow {
                id: grid
                objectName: "guideCovers"
                width: parent.width
                spacing: 12
                readonly property real cover: page.coverWidth(width, 170, 240)
                readonly property int columns: Math.max(1, Math.floor((width + 12) / (cover + 12)))
                readonly property real shownFrom: scroller.contentItem.contentY - grid.y - 200
                readonly property real shownTo: scroller.contentItem.contentY - grid.y + scroller.height + 200
                Repeater {
                    model: page.viewModel.covers
                    Item {
                        id: place
                        required property int index
                        required property var modelData
                        // Where the flow puts it, known before the flow has laid it out.
                        readonly property real rowTop: Math.floor(index / grid.columns) * (height + grid.spacing)
                        width: grid.cover
                        height: probe.implicitHeight
                        Loader {
                            anchors.fill: parent
                            active: place.rowTop + place.height > grid.shownFrom && place.rowTop < grid.shownTo
                            sourceComponent: ShelfCover {
                                objectName: "cover-" + place.modelData.slug
                                title: place.modelData.title
                                symbol: place.modelData.symbol
                                detail: place.modelData.detail
                                on: place.modelData.on
                                tint: place.modelData.tint
                                onClicked: page.viewModel.toggleCover(place.modelData.slug)
                            }
                        }
                    }
                }
            }

            Loader {
                width: parent.width
                active: page.viewModel.detailShown
                sourceComponent: GuideDetail {
                    detail: page.viewModel.detail
                    onInstallRequested: page.viewModel.install(detail.slug)
                    onRemoveRequested: page.viewModel.remove(detail.slug)
                    onMindsRequested: page.viewModel.openMinds()
                    onLinkRequested: (url) => page.viewModel.openLink(url)
                }
            }

            Text {
                objectName: "guidesEmpty"
                visible: page.viewModel.emptyShown
                text: Texts.tr("No guides yet.")
                font: Font.sans(13)
                color: Calm.label(2, Appearance.dark)
            }
        }
    }
}
