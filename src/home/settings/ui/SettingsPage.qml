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

    required property QtObject model // the central model
    required property SettingsPageModel settings
    required property PrivacySettings privacy
    required property DaySettings day
    required property PersonaSettings persona
    required property AboutSettings about
    required property MemoryImportPanels memoryImport
    required property SyncSettings sync
    required property VellmoraPickerModel figures
    property bool choosingFigure: false
    // The reminders' own view, where the app hands it in; without it the section keeps its switches.
    property QtObject notifications: null

    readonly property Flickable scroller: scroller
    // The detail of each section, by id.
    readonly property var details: ({
        account: accountDetail, appearance: appearanceDetail, language: languageDetail, textSize: textSizeDetail,
        sounds: soundsDetail, vellmora: vellmoraDetail, memoryImport: memoryDetail, day: dayDetail,
        notifications: notificationsDetail, sync: syncDetail, privacy: privacyDetail, protection: protectionDetail,
        calendar: calendarDetail, permissions: permissionsDetail, background: backgroundDetail, about: aboutDetail
    })

    Component.onCompleted: {
        page.settings.open = page.settings.initialOpen(TextSize.changedInSettings)
        TextSize.changedInSettings = false
        page.settings.pageOpened()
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
                readonly property string kind: page.settings.focusCard.kind
                visible: kind !== "allSet"
                width: parent.width
                eyebrow: page.settings.focusCard.eyebrow ?? ""
                headline: page.settings.focusCard.headline ?? ""
                hint: page.settings.focusCard.hint ?? ""
                symbol: page.settings.focusCard.symbol ?? ""
                progress: page.settings.focusCard.progress ?? ""

                PrimaryButtonStyle {
                    objectName: "focusSignIn"
                    visible: focus.kind === "signIn"
                    large: true
                    text: Texts.tr("Sign in")
                    onClicked: page.settings.accountAction()
                }
                PrimaryButtonStyle {
                    objectName: "focusAllow"
                    visible: focus.kind === "permission"
                    large: true
                    text: Texts.tr("Allow")
                    onClicked: {
                        page.settings.openPermission(page.settings.focusCard.permission)
                        page.settings.open = "permissions"
                    }
                }
            }
            Row {
                objectName: "allSet"
                visible: focus.kind === "allSet"
                spacing: 8
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "checkmark.seal.fill"
                    size: 14
                    color: Appearance.goldSoft
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.settings.focusCard.headline ?? ""
                    font: Font.sans(13, Font.Medium)
                    color: Appearance.goldSoft
                }
            }
            RowList {
                width: parent.width

                Repeater {
                    model: page.settings.sectionIds
                    delegate: Column {
                        id: section
                        required property string modelData
                        required property int index
                        readonly property var entry: page.settings.sections[section.index]
                        readonly property bool isOpen: page.settings.open === section.modelData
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
                            onToggle: page.settings.open = page.settings.openRow(page.settings.open, section.modelData)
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
        AccountSection { settings: page.settings; about: page.about }
    }
    Component {
        id: appearanceDetail
        AppearanceSection { model: page.model; settings: page.settings }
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
        SoundsSection { day: page.day }
    }
    Component {
        id: vellmoraDetail
        VellmoraChoice {
            persona: page.persona
            onFigureSheetAsked: {
                page.figures.appear()
                page.choosingFigure = true
            }
        }
    }
    Component {
        id: memoryDetail
        // A new panel each time the row opens: it starts from the first step.
        MemoryImportView {
            id: memoryView
            panelModel: page.memoryImport.open(memoryView)
        }
    }
    Component {
        id: dayDetail
        DaySection { day: page.day }
    }
    Component {
        id: notificationsDetail
        Loader {
            objectName: "notificationsLoader"
            Component.onCompleted: {
                if (page.notifications)
                    setSource("qrc:/qt/qml/VellmoraQuibra/Rhythm/NotificationSettings.qml", { notes: page.notifications })
                else
                    sourceComponent = notificationsSwitches
            }
        }
    }
    Component {
        id: notificationsSwitches
        NotificationsSection { settings: page.settings }
    }
    Component {
        id: syncDetail
        SyncSection { sync: page.sync }
    }
    Component {
        id: privacyDetail
        PrivacySection { privacy: page.privacy }
    }
    Component {
        id: protectionDetail
        ProtectionSection { settings: page.settings }
    }
    Component {
        id: calendarDetail
        CalendarSection { settings: page.settings }
    }
    Component {
        id: permissionsDetail
        Column {
            spacing: 12
            Repeater {
                model: page.settings.permissions
                delegate: PermissionRow {
                    required property var modelData
                    required property int index
                    objectName: "permission_" + index
                    ok: modelData.ok
                    title: modelData.title
                    why: modelData.why
                    onOpenRequested: page.settings.openPermission(index)
                }
            }
            SettingsNote {
                objectName: "permissionNote"
                visible: text.length > 0
                text: page.settings.permissionNote
            }
        }
    }
    Component {
        id: backgroundDetail
        BackgroundSection { settings: page.settings }
    }
    Component {
        id: aboutDetail
        AboutSection { about: page.about }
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
            readonly property size sheet: page.figures.sheetSize(Qt.size(page.Window.width, page.Window.height),
                                                                 Qt.size(Screen.desktopAvailableWidth,
                                                                         Screen.desktopAvailableHeight))
            width: Math.min(sheet.width, page.width - 24)
            height: Math.min(sheet.height, page.height - 24)
            sourceComponent: VellmoraPicker {
                picker: page.figures
                // The text-size factor, as the fonts apply it.
                portrait: page.figures.portraitSide(Screen.desktopAvailableHeight, Font.sans(10).pointSize / 10)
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
