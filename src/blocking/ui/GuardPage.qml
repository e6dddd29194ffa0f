// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Blocking

// The home window's Guard page: the built-in categories, the user's own list of apps and sites, the faith
// guards and the lock. It changes nothing itself: every action goes through the guard model's hooks.
Item {
    id: page
    objectName: "guardPage"

    // The page's rules, and through them the central model, whose lists are what the page shows.
    required property GuardPageModel viewModel

    property bool showApps: false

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
                eyebrow: Texts.tr("Guard")
                title: Texts.tr("Guard me from")
                line: Texts.tr("Blocked apps hide the moment they open. Blocked sites close. The Vellmora steps in to redirect you.")
            }
            Text {
                objectName: "unavailableNote"
                visible: !page.viewModel.appsEnforceable
                width: parent.width
                text: page.viewModel.unavailableNote
                font: Font.sans(12)
                color: "orange"
                wrapMode: Text.WordWrap
            }
            FocusCard {
                id: focus
                objectName: "guardFocus"
                width: parent.width
                eyebrow: page.viewModel.focusCard.eyebrow
                headline: page.viewModel.focusCard.headline
                hint: page.viewModel.focusCard.hint
                symbol: page.viewModel.focusCard.symbol

                PrimaryButtonStyle {
                    objectName: "tillMorning"
                    visible: page.viewModel.focusCard.kind === GuardFocusCard.Lock
                    large: true
                    text: Texts.tr("Till morning")
                    onClicked: page.viewModel.lockFor(page.viewModel.untilMorning())
                }
                SecondaryButtonStyle {
                    visible: page.viewModel.focusCard.kind === GuardFocusCard.Lock
                    text: Texts.trf("%lldh", [1])
                    onClicked: page.viewModel.lockFor(3600)
                }
                SecondaryButtonStyle {
                    visible: page.viewModel.focusCard.kind === GuardFocusCard.Lock
                    text: Texts.trf("%lldh", [4])
                    onClicked: page.viewModel.lockFor(14400)
                }
                SecondaryButtonStyle {
                    visible: page.viewModel.focusCard.kind === GuardFocusCard.Lock
                    text: Texts.trf("%lldh", [8])
                    onClicked: page.viewModel.lockFor(28800)
                }
                PrimaryButtonStyle {
                    objectName: "blockAnApp"
                    visible: page.viewModel.focusCard.kind === GuardFocusCard.Start
                    large: true
                    icon.name: "square.grid.2x2"
                    text: Texts.tr("Block an app…")
                    onClicked: page.showApps = true
                }
            }
            Text {
                objectName: "guardSummary"
                visible: page.viewModel.anythingOn
                text: page.viewModel.summary
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
            }
            RowList {
                width: parent.width

                QuietRow {
                    objectName: "faithRow"
                    width: parent.width
                    symbol: "sparkles"
                    title: Texts.tr("Faith guards")
                    status: page.viewModel.faithStatus
                    tint: Calm.label(2, Appearance.dark)
                    open: page.viewModel.openRow === GuardPageModel.Faith
                    onToggle: page.viewModel.toggleRow(GuardPageModel.Faith)
                }
                RowDetail {
                    visible: page.viewModel.openRow === GuardPageModel.Faith
                    width: parent.width
                    FaithGuardsCard {
                        width: parent.width
                        guard: page.viewModel
                    }
                }
                Repeater {
                    model: page.viewModel.categories
                    delegate: Column {
                        id: categoryRow
                        required property var modelData
                        width: parent.width
                        RowDivider {}
                        QuietRow {
                            objectName: "categoryRow_" + categoryRow.modelData.id
                            width: parent.width
                            symbol: categoryRow.modelData.symbol
                            title: categoryRow.modelData.title
                            status: categoryRow.modelData.vice
                            tint: categoryRow.modelData.on ? Appearance.gold : Calm.label(2, Appearance.dark)
                            open: page.viewModel.openCategory === categoryRow.modelData.id
                            onToggle: page.viewModel.toggleCategory(categoryRow.modelData.id)
                            GuardSwitch {
                                objectName: "categorySwitch_" + categoryRow.modelData.id
                                checked: categoryRow.modelData.on
                                onChanged: on => {
                                    page.viewModel.setCategory(categoryRow.modelData.id, on)
                                    checked = Qt.binding(() => categoryRow.modelData.on)
                                }
                            }
                        }
                        RowDetail {
                            visible: page.viewModel.openCategory === categoryRow.modelData.id
                            width: parent.width
                            Text {
                                width: parent.width
                                text: categoryRow.modelData.viceMeaning
                                font: Font.serif(15, Font.SerifItalic)
                                color: Qt.alpha(Appearance.goldSoft, 0.9)
                                wrapMode: Text.WordWrap
                            }
                            Text {
                                width: parent.width
                                text: categoryRow.modelData.detail
                                font: Font.sans(12)
                                color: Calm.label(2, Appearance.dark)
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
                RowDivider {}
                QuietRow {
                    objectName: "ownRow"
                    width: parent.width
                    symbol: "list.bullet"
                    title: Texts.tr("Your own list")
                    status: page.viewModel.ownStatus
                    tint: Calm.label(2, Appearance.dark)
                    open: page.viewModel.openRow === GuardPageModel.Own
                    onToggle: page.viewModel.toggleRow(GuardPageModel.Own)
                }
                RowDetail {
                    visible: page.viewModel.openRow === GuardPageModel.Own
                    width: parent.width
                    Column {
                        width: parent.width
                        spacing: 12
                        Item {
                            width: parent.width
                            height: chooseApps.implicitHeight
                            SecondaryButtonStyle {
                                id: chooseApps
                                objectName: "chooseApps"
                                icon.name: "square.grid.2x2"
                                text: Texts.tr("Choose apps to block…")
                                onClicked: page.showApps = true
                            }
                            Row {
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 6
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Texts.tr("Or press")
                                    font: Font.sans(12)
                                    color: Calm.label(2, Appearance.dark)
                                }
                                Keycap { anchors.verticalCenter: parent.verticalCenter; text: "Ctrl+Alt+B" }
                                Text {
                                    anchors.verticalCenter: parent.verticalCenter
                                    text: Texts.tr("on anything")
                                    font: Font.sans(12)
                                    color: Calm.label(2, Appearance.dark)
                                }
                            }
                        }
                        Row {
                            width: parent.width
                            spacing: 8
                            GlassField {
                                id: siteField
                                objectName: "siteField"
                                width: parent.width - blockButton.width - 8
                                placeholderText: Texts.trf("Add a site, e.g. %@", ["youtube.com"])
                                onAccepted: {
                                    if (page.viewModel.submitSite(text))
                                        text = ""
                                }
                            }
                            SecondaryButtonStyle {
                                id: blockButton
                                objectName: "blockSite"
                                text: Texts.tr("Block")
                                enabled: page.viewModel.siteButtonEnabled(siteField.text)
                                onClicked: siteField.accepted()
                            }
                        }
                        Repeater {
                            model: page.viewModel.model.blockedApps
                            delegate: BlockRow {
                                required property var modelData
                                width: parent.width
                                icon: "app.dashed"
                                name: modelData.name
                                locked: page.viewModel.locked
                                onUnblock: page.viewModel.unblockApp(modelData.bundleID, modelData.name)
                            }
                        }
                        Repeater {
                            model: page.viewModel.model.blockedSites
                            delegate: BlockRow {
                                required property string modelData
                                width: parent.width
                                icon: "globe"
                                name: modelData
                                locked: page.viewModel.locked
                                onUnblock: page.viewModel.unblockSite(modelData)
                            }
                        }
                        Text {
                            visible: page.viewModel.browserNoteShown
                            width: parent.width
                            text: page.viewModel.browserNote
                            font: Font.sans(12)
                            color: "orange"
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }

    // The app picker as a sheet over the page; closing it sets showApps back.
    Rectangle {
        anchors.fill: parent
        visible: page.showApps
        color: Qt.rgba(0, 0, 0, 0.45)
        TapHandler {}
        Loader {
            anchors.centerIn: parent
            active: page.showApps
            width: Math.min(page.width - 48, 460)
            height: Math.min(page.height - 72, 560)
            sourceComponent: Component {
                AppPicker {
                    guard: page.viewModel
                    onDone: page.showApps = false
                }
            }
        }
    }
}
