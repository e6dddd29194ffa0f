// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Social

// The accountability page: dated commitments, the partner, the team and sharing a check-in. Every rule is the
// view model's; the page lays out and binds.
Item {
    id: page
    objectName: "accountabilityPage"

    required property AccountabilityPageModel viewModel

    Component.onCompleted: page.viewModel.pageOpened()
    Component.onDestruction: page.viewModel.pageClosed()

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        clip: true

        Column {
            id: column
            x: 28
            y: 24
            width: scroller.width - 56
            spacing: 22

            PageHeader {
                width: parent.width
                eyebrow: Texts.tr("Accountability")
                title: Texts.tr("Say it out loud to someone.")
                line: Texts.tr("Link with a friend, compete as a team, and make promises with dates.")
            }

            Column {
                width: parent.width
                spacing: 14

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

                RowList {
                    objectName: "commitmentList"
                    visible: page.viewModel.commitments.length > 0
                    width: parent.width

                    Repeater {
                        model: page.viewModel.commitments
                        delegate: Column {
                            id: commitment
                            required property var modelData
                            required property int index
                            width: parent.width
                            RowDivider { visible: commitment.index > 0 }
                            QuietRow {
                                objectName: "commitment_" + commitment.index
                                width: parent.width
                                symbol: "circle"
                                title: commitment.modelData.title
                                status: commitment.modelData.status
                                done: commitment.modelData.done
                                tint: commitment.modelData.overdue ? "orange" : Calm.label(2, Appearance.dark)
                                onToggle: page.viewModel.toggle(commitment.modelData.id)
                                SymbolButton {
                                    objectName: "remove_" + commitment.index
                                    symbol: "xmark"
                                    help: Texts.tr("Remove")
                                    onClicked: page.viewModel.remove(commitment.modelData.id)
                                }
                            }
                        }
                    }
                }
            }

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
                        active: page.viewModel.partnerCard !== null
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
                        active: page.viewModel.teamCard !== null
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
