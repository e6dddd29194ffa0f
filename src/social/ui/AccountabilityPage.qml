// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Values
import VellmoraQuibra.Social

// The accountability page: the people to reach on a hard night, dated commitments, the partner, the team and
// sharing a check-in. Every rule is the view model's; the page lays out and binds.
Item {
    id: page
    objectName: "accountabilityPage"

    required property AccountabilityPageModel viewModel

    // The open row's card is built once the footer comes near the view: the list builds its rows only as they come
    // near, so the footer is near once the list is empty or its last row is built. Below a long list of promises
    // the card is out of sight when the page opens, and the first frame should not wait for it. Once built it
    // stays, so what was typed into it survives scrolling away.
    property bool footerNear: false

    Component.onCompleted: page.viewModel.pageOpened()
    Component.onDestruction: page.viewModel.pageClosed()

    // The commitments are the list's own rows, built as they scroll into view: a hundred promises cost no more to
    // open than the dozen on screen. The header holds the people card and the commitments card, the footer the
    // three disclosure rows.
    ListView {
        id: scroller
        objectName: "commitmentList"
        anchors.fill: parent
        leftMargin: 28
        rightMargin: 28
        topMargin: 24
        bottomMargin: 24
        clip: true
        model: page.viewModel.commitments
        // The count reads 0 while the list is being made, before it has its model.
        property bool made: false
        Component.onCompleted: {
            scroller.made = true
            if (scroller.count === 0)
                page.footerNear = true
        }
        onCountChanged: if (scroller.made && scroller.count === 0) page.footerNear = true
        // The list keeps its first row in place when the header grows, so a header that settles taller after the first
        // layout (the people card's fields and wrapped lines) or gains a person would slide the page's top out of
        // view. Until the user scrolls, the top stays in view.
        property bool scrolled: false
        onMovementStarted: scroller.scrolled = true
        function showTop() {
            scroller.contentY = scroller.originY - scroller.topMargin
        }

        header: Column {
            width: scroller.width - 56
            spacing: 22
            bottomPadding: scroller.count > 0 ? 14 : 0
            onHeightChanged: if (!scroller.scrolled) Qt.callLater(scroller.showTop)

            PageHeader {
                width: parent.width
                eyebrow: Texts.tr("Accountability")
                title: Texts.tr("Say it out loud to someone.")
                line: Texts.tr("Link with a friend, compete as a team, and make promises with dates.")
            }

            Glass {
                objectName: "peopleCard"
                width: parent.width
                eyebrow: Texts.tr("Your people · for a hard night")
                PeopleEditor {
                    width: parent.width
                    editor: page.viewModel.people
                }
            }

            FocusCard {
                objectName: "commitmentsCard"
                width: parent.width
                eyebrow: Texts.tr("Your commitments")
                headline: page.viewModel.headline
                hint: Texts.tr("One specific promise with a date beats five vague ones.")
                symbol: "checkmark.seal"
                progress: page.viewModel.progress

                GlassField {
                    id: draft
                    objectName: "commitmentDraft"
                    width: 200
                    placeholderText: Texts.tr("I commit to…")
                    font: Font.sans(14)
                    onAccepted: {
                        page.viewModel.add(draft.text)
                        draft.text = ""
                    }
                }
                DueStepper {
                    anchors.verticalCenter: draft.verticalCenter
                    viewModel: page.viewModel
                }
                PrimaryButtonStyle {
                    objectName: "commit"
                    anchors.verticalCenter: draft.verticalCenter
                    text: Texts.tr("Commit")
                    enabled: page.viewModel.canCommit(draft.text)
                    onClicked: {
                        page.viewModel.add(draft.text)
                        draft.text = ""
                    }
                }
            }
        }

        // The calm list's wash behind the commitments: from the first row to the footer, which follows the last.
        RowListWash {
            parent: scroller.contentItem
            z: -1
            visible: scroller.count > 0 && scroller.footerItem !== null
            width: scroller.width - 56
            height: scroller.footerItem ? scroller.footerItem.y : 0
        }

        delegate: Column {
            id: commitment
            required property string commitmentId
            required property string title
            required property string status
            required property bool done
            required property bool overdue
            required property int index
            width: scroller.width - 56
            Component.onCompleted: if (commitment.index === scroller.count - 1) page.footerNear = true
            RowDivider { visible: commitment.index > 0 }
            QuietRow {
                objectName: "commitment_" + commitment.index
                width: parent.width
                symbol: "circle"
                title: commitment.title
                status: commitment.status
                done: commitment.done
                tint: commitment.overdue ? "orange" : Calm.label(2, Appearance.dark)
                onToggle: page.viewModel.toggle(commitment.commitmentId)
                SymbolButton {
                    objectName: "remove_" + commitment.index
                    symbol: "xmark"
                    help: Texts.tr("Remove")
                    onClicked: page.viewModel.remove(commitment.commitmentId)
                }
            }
        }

        footer: Column {
            width: scroller.width - 56
            topPadding: 22

            RowList {
                width: parent.width

                QuietRow {
                    objectName: "partnerRow"
                    width: parent.width
                    symbol: "person.2"
                    title: Texts.tr("Your Torvanel partner")
                    status: page.viewModel.partnerStatus
                    tint: Calm.label(2, Appearance.dark)
                    open: page.viewModel.openRow === AccountabilityPageModel.Partner
                    onToggle: page.viewModel.toggleRow(AccountabilityPageModel.Partner)
                }
                RowDetail {
                    visible: page.viewModel.partnerCard !== null
                    width: parent.width
                    Loader {
                        width: parent.width
                        active: page.viewModel.partnerCard !== null && page.footerNear
                        sourceComponent: PartnerCard {
                            model: page.viewModel.partnerCard
                        }
                    }
                }
                RowDivider {}
                QuietRow {
                    objectName: "teamRow"
                    width: parent.width
                    symbol: "person.3"
                    title: Texts.tr("Your Ridid team")
                    status: page.viewModel.teamStatus
                    tint: Calm.label(2, Appearance.dark)
                    open: page.viewModel.openRow === AccountabilityPageModel.Team
                    onToggle: page.viewModel.toggleRow(AccountabilityPageModel.Team)
                }
                RowDetail {
                    visible: page.viewModel.teamCard !== null
                    width: parent.width
                    Loader {
                        width: parent.width
                        active: page.viewModel.teamCard !== null && page.footerNear
                        sourceComponent: TeamCard {
                            model: page.viewModel.teamCard
                        }
                    }
                }
                RowDivider {}
                QuietRow {
                    objectName: "shareRow"
                    width: parent.width
                    symbol: "paperplane"
                    title: Texts.tr("Send a check-in anywhere")
                    status: Texts.tr("Copy, e-mail or save")
                    tint: Calm.label(2, Appearance.dark)
                    open: page.viewModel.openRow === AccountabilityPageModel.Share
                    onToggle: page.viewModel.toggleRow(AccountabilityPageModel.Share)
                }
                RowDetail {
                    visible: page.viewModel.openRow === AccountabilityPageModel.Share
                    width: parent.width
                    SharePanel {
                        width: parent.width
                        viewModel: page.viewModel
                    }
                }
            }
        }
    }
}
