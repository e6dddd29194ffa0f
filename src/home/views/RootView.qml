import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Home

// The home window's content: the first-run steps until they are done, then the shell with its sidebar, the
// page, the overlays over it, the go-to palette, the shortcuts sheet, the plans sheet and the window's hidden keys.
Rectangle {
    id: root
    objectName: "rootView"

    required property QtObject model
    required property QtObject home
    required property QtObject day
    required property QtObject companion
    required property QtObject overlays
    required property SidebarStatus status

    readonly property QtObject navigation: home ? home.navigation : null
    readonly property QtObject palette: home ? home.palette : null

    color: Appearance.ink

    // The first-run flow in place of the shell until it is done; the figure chooser of its last step comes over it.
    Loader {
        id: onboarding
        objectName: "onboardingGate"
        anchors.fill: parent
        active: !root.model.onboarded && root.onboardingSource.toString() !== ""
        focus: active
        function load() {
            if (active && item === null)
                setSource(root.onboardingSource, root.home.pages.onboardingProperties())
        }
        onActiveChanged: load()
        Component.onCompleted: load()
    }
    readonly property url onboardingSource: root.home ? root.home.pages.onboardingSource() : ""
    Connections {
        target: onboarding.item
        ignoreUnknownSignals: true
        function onSeeAllFigures() { onboardingFigures.choosing = true }
    }
    PersonaSheet {
        id: onboardingFigures
        objectName: "onboardingFigures"
        pages: root.home ? root.home.pages : null
        onFinished: choosing = false
    }

    Loader {
        id: shell
        objectName: "shellLoader"
        anchors.fill: parent
        active: root.model.onboarded
        sourceComponent: Item {
            objectName: "shell"

            RowLayout {
                anchors.fill: parent
                spacing: 0

                // The sidebar column: at least 210, ideally 240, at most 280 wide.
                Item {
                    Layout.fillHeight: true
                    Layout.preferredWidth: 240
                    Layout.minimumWidth: 210
                    Layout.maximumWidth: 280
                    clip: true

                    Loader {
                        objectName: "sidebarLoader"
                        anchors.fill: parent
                        sourceComponent: root.navigation.classic ? classicSidebar : spacesSidebar
                    }
                }

                Item {
                    objectName: "detail"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true

                    SpaceBackdrop {}

                    ColumnLayout {
                        anchors.fill: parent
                        spacing: 0

                        // The space's tabs, and the day's plan bar at their end, above every page.
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 36
                            Layout.rightMargin: 36
                            Layout.topMargin: 22
                            Layout.bottomMargin: 2
                            visible: spaceTabs.visible || planBar.active
                            spacing: 12
                            z: 1

                            SpaceTabs {
                                id: spaceTabs
                                objectName: "spaceTabs"
                                visible: root.navigation.showsTabs
                                navigation: root.navigation
                                Layout.fillWidth: true
                            }
                            Item {
                                visible: !spaceTabs.visible
                                Layout.fillWidth: true
                            }
                            Loader {
                                id: planBar
                                objectName: "planBarLoader"
                                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                                active: root.home !== null && root.home.pages.planBarSource().toString() !== ""
                                visible: active
                                function load() {
                                    if (active && item === null)
                                        setSource(root.home.pages.planBarSource(), root.home.pages.planBarProperties())
                                }
                                onActiveChanged: load()
                                Component.onCompleted: load()
                            }
                        }

                        PageArea {
                            navigation: root.navigation
                            pages: root.home ? root.home.pages : null
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                        }

                        // The talk bar, under every page that does not fill the column.
                        Loader {
                            id: talkBar
                            objectName: "talkBarLoader"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 72
                            Layout.leftMargin: 36
                            Layout.rightMargin: 36
                            Layout.bottomMargin: 10
                            visible: active
                            active: root.home !== null && !root.navigation.fillsColumn
                                    && root.home.pages.talkBarSource().toString() !== ""
                            function load() {
                                if (active && item === null)
                                    setSource(root.home.pages.talkBarSource(),
                                              Object.assign({mic: 46}, root.home.pages.talkBarProperties()))
                            }
                            onActiveChanged: load()
                            Component.onCompleted: load()

                            Connections {
                                target: root.home
                                function onFocusTalk() { if (talkBar.item) talkBar.item.focusField() }
                            }
                        }
                    }
                }
            }

            // Over the split view, each above the one before: a stat's detail, a celebration, the rank sheet, then
            // the go-to palette. The stat's detail, the rank sheet and the palette are built when first shown and
            // kept: most runs never show them, and built ahead they held a few megabytes each.
            FirstShowLoader {
                objectName: "statLayerLoader"
                anchors.fill: parent
                asked: root.overlays.stat !== ""
                sourceComponent: StatLayer {
                    overlays: root.overlays
                    companion: root.companion
                    pages: root.home ? root.home.pages : null
                }
            }
            CelebrationLayer {
                anchors.fill: parent
                overlays: root.overlays
            }
            FirstShowLoader {
                objectName: "rankLayerLoader"
                anchors.fill: parent
                asked: root.overlays.rankOpen
                sourceComponent: RankLayer {
                    overlays: root.overlays
                    pages: root.home ? root.home.pages : null
                }
            }

            FirstShowLoader {
                objectName: "goToLayerLoader"
                anchors.fill: parent
                z: 100
                asked: root.palette !== null && root.palette.open
                sourceComponent: GoToLayer {
                    palette: root.palette
                }
                // Built by the first opening, which it must not miss.
                onLoaded: item.focusField()
            }

            // The window's keys; they act only while the shell is shown.
            Repeater {
                model: root.home.keys
                delegate: Item {
                    required property var modelData
                    Shortcut {
                        sequence: modelData.sequence
                        context: Qt.WindowShortcut
                        onActivated: root.home.run(modelData.command, modelData.argument)
                    }
                }
            }

            KeyboardShortcutsSheet {
                home: root.home
            }

            PlansSheet {
                model: root.model
                pages: root.home ? root.home.pages : null
            }
        }
    }

    Component {
        id: spacesSidebar
        SpacesSidebar {
            model: root.model
            navigation: root.navigation
            home: root.home
            day: root.day
            companion: root.companion
            overlays: root.overlays
            status: root.status
        }
    }
    Component {
        id: classicSidebar
        ClassicSidebar {
            model: root.model
            navigation: root.navigation
            pages: root.home ? root.home.pages : null
            day: root.day
            overlays: root.overlays
            status: root.status
        }
    }
}
