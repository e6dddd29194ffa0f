import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// The prayers page: the header with today's status and the days of prayer, today's prayer card, and the three
// shelves (house prayers by need with the "Pray to" choice, the traditions, the saved prayers). Every row opens
// the reader. Every rule is the page model's; each visit starts on the house shelf with nothing open.
Item {
    id: page
    objectName: "prayersPage"

    required property PrayersPageModel viewModel

    Component.onCompleted: page.viewModel.shown()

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
            id: column
            x: 28
            width: scroller.availableWidth - 56
            topPadding: 24
            bottomPadding: 28
            spacing: 22

            Column {
                width: parent.width
                spacing: 8
                Eyebrow {
                    text: QT_TRID_NOOP("Prayer & surrender")
                }
                Text {
                    width: parent.width
                    text: Texts.tr("Bring it to God, to Source, to your higher self.")
                    font: Font.serif(34, Font.SerifLight)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                Text {
                    width: parent.width
                    text: Texts.tr("Every day, more than a billion people pray. Today you're one of them.")
                    font: Font.serif(17, Font.SerifItalic)
                    color: Appearance.goldSoft
                    wrapMode: Text.WordWrap
                }
                Row {
                    objectName: "prayersStatus"
                    topPadding: 2
                    spacing: 18
                    Row {
                        spacing: 5
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: page.viewModel.statusSymbol
                            size: 12
                            color: Calm.label(2, Appearance.dark)
                        }
                        Text {
                            text: page.viewModel.status
                            font: Font.sans(12)
                            color: Calm.label(2, Appearance.dark)
                        }
                    }
                    Row {
                        spacing: 5
                        Symbol {
                            anchors.verticalCenter: parent.verticalCenter
                            name: "hands.and.sparkles"
                            size: 12
                            color: Calm.label(2, Appearance.dark)
                        }
                        Text {
                            objectName: "prayerDays"
                            text: page.viewModel.days
                            font: Font.sans(12)
                            color: Calm.label(2, Appearance.dark)
                        }
                    }
                }
            }

            TodayPrayerCard {
                width: parent.width
                viewModel: page.viewModel.card
            }

            Row {
                objectName: "shelfChips"
                spacing: 8
                Repeater {
                    model: page.viewModel.shelfChips
                    ShelfChip {
                        required property var modelData
                        title: modelData.title
                        on: modelData.on
                        onClicked: page.viewModel.shelf = modelData.shelf
                    }
                }
            }

            Loader {
                width: parent.width
                sourceComponent: [house, traditions, saved][page.viewModel.shelfIndex]
            }
        }
    }

    Component {
        id: house
        Column {
            objectName: "houseShelf"
            spacing: 14
            Flow {
                id: needGrid
                width: parent.width
                spacing: 12
                readonly property real cover: page.coverWidth(width, 150, 220)
                Repeater {
                    model: page.viewModel.needCovers
                    ShelfCover {
                        required property var modelData
                        width: needGrid.cover
                        title: modelData.title
                        symbol: modelData.symbol
                        detail: modelData.detail
                        on: modelData.on
                        tint: modelData.tint
                        onClicked: page.viewModel.toggleCategory(modelData.id)
                    }
                }
            }
            ShelfPanel {
                objectName: "needPanel"
                width: parent.width
                visible: page.viewModel.openRows.length > 0
                Text {
                    width: parent.width
                    bottomPadding: 4
                    text: page.viewModel.openHint
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                Repeater {
                    model: page.viewModel.openRows
                    PrayerRow {
                        required property var modelData
                        width: parent.width
                        title: modelData.title
                        onClicked: page.viewModel.openHouse(modelData.id)
                    }
                }
            }
            RowList {
                width: parent.width
                QuietRow {
                    objectName: "prayToRow"
                    width: parent.width
                    symbol: "person.wave.2"
                    title: QT_TRID_NOOP("Pray to")
                    status: page.viewModel.address
                    tint: Calm.label(2, Appearance.dark)
                    open: page.viewModel.addressOpen
                    onToggle: page.viewModel.toggleAddress()
                }
                RowDetail {
                    visible: page.viewModel.addressOpen
                    width: parent.width
                    GlassSegments {
                        objectName: "addressPicker"
                        options: FieldLook.options(page.viewModel.addresses.map(a => [a, a]))
                        selection: page.viewModel.address
                        onChosen: function(value) { page.viewModel.address = value }
                    }
                    Text {
                        text: Texts.tr("Changes how the house prayers open.")
                        font: Font.sans(11)
                        color: Calm.label(3, Appearance.dark)
                    }
                }
            }
        }
    }

    Component {
        id: traditions
        Column {
            objectName: "traditionsShelf"
            spacing: 14
            Flow {
                id: traditionGrid
                width: parent.width
                spacing: 12
                readonly property real cover: page.coverWidth(width, 130, 200)
                Repeater {
                    model: page.viewModel.traditionCovers
                    ShelfCover {
                        required property var modelData
                        width: traditionGrid.cover
                        title: modelData.title
                        glyph: modelData.glyph
                        detail: modelData.detail
                        on: modelData.on
                        tint: modelData.tint
                        onClicked: page.viewModel.chooseTradition(modelData.id)
                    }
                }
            }
            ShelfPanel {
                objectName: "traditionPanel"
                width: parent.width
                visible: page.viewModel.traditionRows.length > 0
                Repeater {
                    model: page.viewModel.traditionRows
                    PrayerRow {
                        required property var modelData
                        width: parent.width
                        title: modelData.title
                        detail: modelData.detail
                        onClicked: page.viewModel.openTradition(modelData.id)
                    }
                }
            }
            Text {
                visible: page.viewModel.traditionRows.length > 0
                text: Texts.tr("Public-domain translations; each names its edition.")
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
            }
        }
    }

    Component {
        id: saved
        ShelfPanel {
            objectName: "savedShelf"
            Text {
                visible: page.viewModel.savedRows.length === 0
                padding: 8
                text: Texts.tr("Bookmark a prayer to keep it here.")
                font: Font.sans(13)
                color: Calm.label(2, Appearance.dark)
            }
            Repeater {
                model: page.viewModel.savedRows
                PrayerRow {
                    required property var modelData
                    width: parent.width
                    title: modelData.title
                    onClicked: page.viewModel.openSaved(modelData.id)
                }
            }
        }
    }

    // The reader is built when a prayer opens, so the page's first frame does not wait for it.
    Loader {
        active: page.viewModel.reader.isOpen
        sourceComponent: PrayerReader {
            viewModel: page.viewModel.reader
        }
    }
}
