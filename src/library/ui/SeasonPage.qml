import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Library

// The pivot-season page: the ask, or the season with its phase, its three lists and its end; then the verse. Every
// rule is the page model's.
Item {
    id: page
    objectName: "seasonPage"

    required property SeasonPageModel viewModel

    Component.onCompleted: page.viewModel.shown()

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
                eyebrow: Texts.tr("You · Season")
                title: Texts.tr("Are you outgrowing something?")
                line: page.viewModel.headerLine
            }
            FocusCard {
                objectName: "askCard"
                visible: !page.viewModel.active
                width: parent.width
                eyebrow: Texts.tr("Pivot season")
                headline: QT_TRID_NOOP("Name it only if it fits.")
                hint: page.viewModel.askHint
                symbol: "leaf.arrow.triangle.circlepath"
                PrimaryButtonStyle {
                    objectName: "startSeason"
                    text: Texts.tr("Yes, I'm in one")
                    onClicked: page.viewModel.start()
                }
                VellmoraButtonStyle {
                    objectName: "talkFirst"
                    text: Texts.tr("Talk it through first")
                    onClicked: page.viewModel.talkFirst()
                }
            }
            Glass {
                objectName: "phaseCard"
                visible: page.viewModel.active
                width: parent.width
                eyebrow: page.viewModel.seasonEyebrow
                GlassSegments {
                    objectName: "phaseSegments"
                    width: Math.min(implicitWidth, 460)
                    options: FieldLook.options([[0, page.viewModel.phaseLabels[0]], [1, page.viewModel.phaseLabels[1]],
                                                [2, page.viewModel.phaseLabels[2]]])
                    selection: page.viewModel.phase
                    onChosen: (value) => page.viewModel.setPhase(value)
                }
                Text {
                    width: parent.width
                    text: Texts.tr("William Bridges described a transition as an ending, then a confusing in-between, then a new beginning. The in-between is where the new self forms.")
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
            }
            RowLayout {
                objectName: "seasonLists"
                visible: page.viewModel.active
                width: parent.width
                spacing: 14
                Repeater {
                    model: page.viewModel.listCount
                    SeasonList {
                        required property int index
                        objectName: "seasonList_" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.alignment: Qt.AlignTop
                        list: page.viewModel.lists[index]
                        add: function(text) { return page.viewModel.add(index, text) }
                        onRemoveRequested: (item) => page.viewModel.remove(index, item)
                    }
                }
            }
            RowLayout {
                visible: page.viewModel.active
                width: parent.width
                spacing: 10
                VellmoraButtonStyle {
                    objectName: "talkAbout"
                    text: page.viewModel.talkTitle
                    onClicked: page.viewModel.talkAbout()
                }
                Item { Layout.fillWidth: true }
                SecondaryButtonStyle {
                    objectName: "endSeason"
                    text: Texts.tr("End this season")
                    onClicked: page.viewModel.end()
                }
            }
            Glass {
                width: parent.width
                eyebrow: Texts.tr("From the Bhagavad Gita")
                GitaVerse {
                    width: parent.width
                    verse: page.viewModel.verse
                    onSourceRequested: page.viewModel.openSource()
                }
                Text {
                    width: parent.width
                    text: Texts.tr("The Gita opens in despair, at the turning point. The teaching comes after it, through a long conversation.")
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
            }
        }
    }
}
