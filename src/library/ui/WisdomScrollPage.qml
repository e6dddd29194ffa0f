import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// The Wisdom Scroll page: the header with the site's link, the search, the topic chips and the cards the store
// pages in, or the search results in their place. Every rule is the page model's; the page scrolls itself, so
// stepping with the keys centres the card in this list.
Item {
    id: page
    objectName: "wisdomScrollPage"

    required property WisdomScrollPageModel viewModel

    readonly property int content: page.viewModel.content

    // The search field, which lives in the list's header.
    readonly property Item searchField: cards.headerItem ? cards.headerItem.searchField : null

    Component.onCompleted: {
        page.viewModel.shown()
        Qt.callLater(function() {
            if (page.viewModel.searchActive)
                page.searchField.forceActiveFocus()
            else
                cards.forceActiveFocus()
        })
    }

    // The keys go back to the cards. The list is a focus scope that would hand them straight back to its focused
    // child (the field, or the clear button after a click), so that child lets go first.
    function browse() {
        const holder = page.Window.activeFocusItem
        if (holder && holder !== cards)
            holder.focus = false
        cards.forceActiveFocus()
    }

    Shortcut {
        sequence: "Ctrl+F"
        onActivated: page.searchField.forceActiveFocus()
    }

    ListView {
        id: cards
        objectName: "wisdomCards"
        anchors.fill: parent
        anchors.leftMargin: 28
        anchors.rightMargin: 28
        clip: true
        spacing: 18
        boundsBehavior: Flickable.StopAtBounds
        model: page.viewModel.cards
        keyNavigationEnabled: false
        currentIndex: -1
        ScrollBar.vertical: ScrollBar {}

        function stepBy(delta) {
            const row = page.viewModel.step(delta)
            if (row >= 0)
                cards.positionViewAtIndex(row, ListView.Center)
        }
        Keys.onPressed: function(event) {
            if (event.key === Qt.Key_Down || event.key === Qt.Key_J) {
                cards.stepBy(1)
                event.accepted = true
            } else if (event.key === Qt.Key_Up || event.key === Qt.Key_K) {
                cards.stepBy(-1)
                event.accepted = true
            }
        }

        header: Column {
            readonly property Item searchField: field
            width: cards.width
            // The list keeps its first card in place when the header grows; the header shows from its top.
            onHeightChanged: if (!cards.moving) Qt.callLater(cards.positionViewAtBeginning)
            spacing: 16
            topPadding: 24
            bottomPadding: 18

            Item {
                width: parent.width
                implicitHeight: Math.max(header.implicitHeight, siteButton.implicitHeight)
                PageHeader {
                    id: header
                    anchors.left: parent.left
                    anchors.right: siteButton.left
                    anchors.rightMargin: 16
                    anchors.bottom: parent.bottom
                    eyebrow: Texts.tr("Wisdom Scroll")
                    title: Texts.tr("One line at a time.")
                    line: page.viewModel.headerLine
                }
                SecondaryButtonStyle {
                    id: siteButton
                    objectName: "siteButton"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    text: page.viewModel.siteLabel
                    icon.name: "arrow.up.right"
                    onClicked: page.viewModel.openSite()
                }
            }

            GlassField {
                id: field
                objectName: "searchField"
                width: Math.min(560, parent.width)
                leftPadding: 38
                rightPadding: 64
                placeholderText: Texts.tr("Search lines, authors and lessons")
                text: page.viewModel.query
                onTextEdited: page.viewModel.query = text
                Keys.onEscapePressed: {
                    page.viewModel.clearQuery()
                    page.browse()
                }

                Symbol {
                    x: 14
                    anchors.verticalCenter: parent.verticalCenter
                    name: "magnifyingglass"
                    size: 13
                    color: field.activeFocus ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                }
                Row {
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    BusyIndicator {
                        objectName: "searchSpinner"
                        visible: page.viewModel.searching
                        running: visible
                        implicitWidth: 16
                        implicitHeight: 16
                    }
                    T.AbstractButton {
                        objectName: "clearButton"
                        visible: !page.viewModel.queryEmpty
                        implicitWidth: 16
                        implicitHeight: 16
                        ToolTip.visible: hovered
                        ToolTip.text: Texts.tr("Clear (Esc)")
                        contentItem: Symbol {
                            name: "xmark.circle.fill"
                            size: 13
                            color: Calm.label(3, Appearance.dark)
                        }
                        onClicked: {
                            page.viewModel.clearQuery()
                            page.browse()
                        }
                    }
                    Keycap {
                        objectName: "searchKeycap"
                        visible: page.viewModel.queryEmpty
                        text: page.viewModel.searchKeycap
                    }
                }
            }

            Flickable {
                width: parent.width
                height: chipRow.implicitHeight
                contentWidth: chipRow.implicitWidth
                flickableDirection: Flickable.HorizontalFlick
                boundsBehavior: Flickable.StopAtBounds
                clip: true
                Row {
                    id: chipRow
                    spacing: 6
                    Repeater {
                        model: page.viewModel.chips
                        T.AbstractButton {
                            id: chip
                            required property var modelData
                            objectName: "chip_" + modelData.key
                            implicitWidth: chipText.implicitWidth + 24
                            implicitHeight: chipText.implicitHeight + 12
                            onClicked: page.viewModel.chooseTopic(modelData.key)
                            background: GradientShape {
                                radius: height / 2
                                fillColors: [chip.modelData.active ? Qt.alpha(Appearance.gold, 0.18) : Theme.line(0.05, Appearance.dark)]
                                strokeColors: [chip.modelData.active ? Qt.alpha(Appearance.goldSoft, 0.5) : Theme.line(0.1, Appearance.dark)]
                                strokeWidth: 1
                            }
                            contentItem: Text {
                                id: chipText
                                text: chip.modelData.label
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font: Font.sans(12, chip.modelData.active ? Font.Semibold : Font.Medium)
                                color: chip.modelData.active ? Calm.label(1, Appearance.dark) : Calm.label(2, Appearance.dark)
                            }
                        }
                    }
                }
            }

            Text {
                objectName: "countLine"
                visible: page.content === WisdomScrollPageModel.Results
                text: page.viewModel.countLine
                font: Calm.tracked(Font.mono(10, Font.Semibold), 1.2)
                color: Calm.label(2, Appearance.dark)
            }
            Column {
                objectName: "emptySearch"
                visible: page.content === WisdomScrollPageModel.EmptySearch
                width: parent.width
                topPadding: 20
                spacing: 6
                Text {
                    width: parent.width
                    text: page.viewModel.emptyLine
                    font: Font.sans(14, Font.Semibold)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                Text {
                    width: parent.width
                    text: Texts.tr("Try one word, like courage, grief or patience, or an author's name.")
                    font: Font.sans(13)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
            }
            Column {
                objectName: "errorView"
                visible: page.content === WisdomScrollPageModel.LoadFailed
                         || page.content === WisdomScrollPageModel.SearchFailed
                width: parent.width
                topPadding: 20
                spacing: 10
                Text {
                    width: parent.width
                    text: page.viewModel.errorText
                    font: Font.sans(13)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                SecondaryButtonStyle {
                    objectName: "retryButton"
                    text: Texts.tr("Try again")
                    onClicked: page.viewModel.retry()
                }
            }
            Item {
                visible: page.content === WisdomScrollPageModel.Waiting
                width: parent.width
                implicitHeight: 60
                BusyIndicator {
                    objectName: "contentSpinner"
                    anchors.horizontalCenter: parent.horizontalCenter
                    y: 30
                    running: parent.visible
                    implicitWidth: 20
                    implicitHeight: 20
                }
            }
        }

        delegate: WisdomCard {
            width: cards.width
            lessonLinkLabel: page.viewModel.lessonLinkLabel
            onSaveClicked: page.viewModel.toggleSave(index)
            onTalkClicked: page.viewModel.talk(index)
            onCopyClicked: page.viewModel.copy(index)
            onLinkClicked: page.viewModel.openLink(index)
            Component.onCompleted: page.viewModel.cardShown(index)
        }

        footer: Item {
            width: cards.width
            implicitHeight: page.viewModel.loadingMore ? 64 : 40
            BusyIndicator {
                objectName: "moreSpinner"
                anchors.centerIn: parent
                visible: page.viewModel.loadingMore
                running: visible
                implicitWidth: 20
                implicitHeight: 20
            }
        }
    }
}
