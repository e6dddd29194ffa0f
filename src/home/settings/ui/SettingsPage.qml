// The design tokens come first: its Font singleton must win over QtQuick's font type.
import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Settings
import VellmoraQuibra.Companion

// The home window's settings page: a header, the focus card and sixteen sections, each one calm row with its
// live summary that opens its detail under it; opening one closes the other.
Item {
    id: page
    objectName: "settingsPage"

    // The central model and the models of the sections. The reminders' own view (for viewModel.notifications) is
    // loaded by its address where the app hands it in; without it the notifications section keeps its switches.
    required property SettingsPageParts viewModel
    property bool choosingFigure: false

    readonly property Flickable scroller: scroller
    // The detail of each section, by id.
    readonly property var details: ({
        account: accountDetail, appearance: appearanceDetail, language: languageDetail, textSize: textSizeDetail,
        sounds: soundsDetail, vellmora: vellmoraDetail, memoryImport: memoryDetail, day: dayDetail,
        notifications: notificationsDetail, sync: syncDetail, privacy: privacyDetail, protection: protectionDetail,
        calendar: calendarDetail, permissions: permissionsDetail, background: backgroundDetail, about: aboutDetail
    })

    Component.onCompleted: {
        page.viewModel.settings.open = page.viewModel.settings.initialOpen(TextSize.changedInSettings)
        TextSize.changedInSettings = false
        page.viewModel.settings.pageOpened()
    }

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
                eyebrow: Texts.tr("Settings")
                title: Texts.tr("Set once, then forget")
                line: Texts.tr("Your account, privacy, protection and permissions. Nothing here asks twice.")
            }
            FocusCard {
                id: focus
                objectName: "settingsFocus"
                readonly property int kind: page.viewModel.settings.focusCard.kind
                visible: kind !== SettingsFocusCard.AllSet
                width: parent.width
                eyebrow: page.viewModel.settings.focusCard.eyebrow
                headline: page.viewModel.settings.focusCard.headline
                hint: page.viewModel.settings.focusCard.hint
                symbol: page.viewModel.settings.focusCard.symbol
                progress: page.viewModel.settings.focusCard.progress

                PrimaryButtonStyle {
                    objectName: "focusSignIn"
                    visible: focus.kind === SettingsFocusCard.SignIn
                    large: true
                    text: Texts.tr("Sign in")
                    onClicked: page.viewModel.settings.accountAction()
                }
                PrimaryButtonStyle {
                    objectName: "focusAllow"
                    visible: focus.kind === SettingsFocusCard.Permission
                    large: true
                    text: Texts.tr("Allow")
                    onClicked: {
                        page.viewModel.settings.openPermission(page.viewModel.settings.focusCard.permission)
                        page.viewModel.settings.open = "permissions"
                    }
                }
            }
            Row {
                objectName: "allSet"
                visible: focus.kind === SettingsFocusCard.AllSet
                spacing: 8
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.seal.fill"
                    size: 14
                    color: Appearance.goldSoft
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.viewModel.settings.focusCard.headline
                    font: Font.sans(13, Font.Medium)
                    color: Appearance.goldSoft
                }
            }
            RowList {
                width: parent.width

                Repeater {
                    model: page.viewModel.settings.sectionIds
                    delegate: Column {
                        id: section
                        required property string modelData
                        required property int index
                        readonly property var entry: page.viewModel.settings.sections[section.index]
                        readonly property bool isOpen: page.viewModel.settings.open === section.modelData
                        width: parent.width

                        RowDivider { visible: section.index > 0 }
                        QuietRow {
                            objectName: "row_" + section.modelData
                            width: parent.width
                            symbol: section.entry.symbol
                            title: section.entry.title
                            status: section.entry.status
                            done: section.entry.done
                            tint: Calm.label(2, Appearance.dark)
                            open: section.isOpen
                            onToggle: page.viewModel.settings.open =
                                      page.viewModel.settings.openRow(page.viewModel.settings.open, section.modelData)
                        }
                        RowDetail {
                            visible: section.isOpen
                            width: parent.width
                            Loader {
                                objectName: "detail_" + section.modelData
                                width: parent.width
                                active: section.isOpen
                                sourceComponent: page.details[section.modelData]
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: accountDetail
        AccountSection { settings: page.viewModel.settings; about: page.viewModel.about }
    }
    Component {
        id: appearanceDetail
        AppearanceSection { model: page.viewModel.model; settings: page.viewModel.settings }
    }
    Component {
        id: languageDetail
        LanguagePicker {}
    }
    Component {
        id: textSizeDetail
        TextSizePicker {}
    }
    Component {
        id: soundsDetail
        SoundsSection { day: page.viewModel.day }
    }
    Component {
        id: vellmoraDetail
        VellmoraChoice {
            persona: page.viewModel.persona
            onFigureSheetAsked: {
                page.viewModel.figures.appear()
                page.choosingFigure = true
            }
        }
    }
    Component {
        id: memoryDetail
        // A new panel each time the row opens: it starts from the first step.
        MemoryImportView {
            id: memoryView
            panelModel: page.viewModel.memoryImport.open(memoryView)
        }
    }
    Component {
        id: dayDetail
        DaySection { day: page.viewModel.day }
    }
    Component {
        id: notificationsDetail
        Loader {
            objectName: "notificationsLoader"
            Component.onCompleted: {
                if (page.viewModel.notifications)
                    setSource("qrc:/qt/qml/VellmoraQuibra/Rhythm/NotificationSettings.qml",
                              { notes: page.viewModel.notifications })
                else
                    sourceComponent = notificationsSwitches
            }
        }
    }
    Component {
        id: notificationsSwitches
        NotificationsSection { settings: page.viewModel.settings }
    }
    Component {
        id: syncDetail
        SyncSection { sync: page.viewModel.sync }
    }
    Component {
        id: privacyDetail
        PrivacySection { privacy: page.viewModel.privacy }
    }
    Component {
        id: protectionDetail
        ProtectionSection { settings: page.viewModel.settings }
    }
    Component {
        id: calendarDetail
        CalendarSection { settings: page.viewModel.settings }
    }
    Component {
        id: permissionsDetail
        Column {
            spacing: 12
            Repeater {
                model: page.viewModel.settings.permissions
                delegate: PermissionRow {
                    required property var modelData
                    required property int index
                    objectName: "permission_" + index
                    ok: modelData.ok
                    title: modelData.title
                    why: modelData.why
                    onOpenRequested: page.viewModel.settings.openPermission(index)
                }
            }
            SettingsNote {
                objectName: "permissionNote"
                visible: text.length > 0
                text: page.viewModel.settings.permissionNote
            }
        }
    }
    Component {
        id: backgroundDetail
        BackgroundSection { settings: page.viewModel.settings }
    }
    Component {
        id: aboutDetail
        AboutSection { about: page.viewModel.about }
    }

    // The figure chooser, as a sheet over the page.
    Rectangle {
        objectName: "figureSheet"
        anchors.fill: parent
        visible: page.choosingFigure
        color: Qt.rgba(0, 0, 0, 0.45)
        MouseArea {
            anchors.fill: parent
            onClicked: page.choosingFigure = false
        }
        Loader {
            anchors.centerIn: parent
            active: page.choosingFigure
            readonly property size sheet: page.viewModel.figures.sheetSize(
                                              Qt.size(page.Window.width, page.Window.height),
                                              Qt.size(Screen.desktopAvailableWidth, Screen.desktopAvailableHeight))
            width: Math.min(sheet.width, page.width - 24)
            height: Math.min(sheet.height, page.height - 24)
            sourceComponent: VellmoraPicker {
                viewModel: page.viewModel.figures
                // The text-size factor, as the fonts apply it.
                portrait: page.viewModel.figures.portraitSide(Screen.desktopAvailableHeight,
                                                              Font.sans(10).pointSize / 10)
                onClosed: page.choosingFigure = false
                Component.onCompleted: forceActiveFocus()
                // A click on the sheet stays on it and never reaches the dimmer; its controls lie above.
                MouseArea {
                    anchors.fill: parent
                    z: -1
                }
            }
        }
    }
}
