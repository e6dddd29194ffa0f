import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// The card near the top of the spaces sidebar: the companion with its call state, the day, and the figures.
Rectangle {
    id: root
    objectName: "companionCard"

    required property QtObject model
    required property QtObject day
    // The companion's name and call state.
    required property QtObject companion
    // Where a click on a figure opens its detail.
    property QtObject overlays: null
    // The views other subsystems draw; the figure chooser among them.
    property QtObject pages: null
    // The figure chooser is shown.
    property bool choosing: false

    implicitHeight: column.implicitHeight
    radius: 18
    color: Qt.alpha(Appearance.cardDeep, 0.7)
    border.width: 1
    border.color: Qt.alpha(Appearance.goldSoft, 0.4)
    clip: true

    Rectangle {
        anchors.fill: parent
        radius: parent.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Appearance.gold, 0.12) }
            GradientStop { position: 1; color: Qt.alpha(Appearance.gold, 0.02) }
        }
    }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 0

        HoverRow {
            id: personaHeader
            objectName: "personaHeader"
            Layout.fillWidth: true
            Layout.leftMargin: 6
            Layout.rightMargin: 6
            Layout.topMargin: 4
            Layout.bottomMargin: 4
            radius: 14
            implicitHeight: header.implicitHeight + 12
            onClicked: root.choosing = true

            ToolTipArea {
                anchors.fill: parent
                tip: Texts.tr("Choose your Vellmora")
                hovering: personaHeader.hovering
            }

            RowLayout {
                id: header
                anchors.fill: parent
                anchors.margins: 6
                spacing: 12

                Orb {
                    objectName: "companionOrb"
                    size: 38
                    glow: root.companion.glow
                }
                ColumnLayout {
                    spacing: 2
                    Layout.fillWidth: true
                    Text {
                        objectName: "companionName"
                        text: Texts.tr(root.companion.name)
                        font: Font.serif(17, Font.SerifSemibold)
                        color: Calm.label(1, Appearance.dark)
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                    }
                    RowLayout {
                        spacing: 5
                        Rectangle {
                            width: 5
                            height: 5
                            radius: 2.5
                            color: root.companion.onCall ? Appearance.goldSoft : Qt.alpha("#34c759", 0.8)
                        }
                        Text {
                            objectName: "companionStatus"
                            text: Calm.eyebrowText(Texts.tr(root.companion.statusKey))
                            font: Calm.tracked(Font.mono(9, Font.Semibold), 1.4)
                            color: Calm.label(2, Appearance.dark)
                        }
                    }
                }
                Symbol {
                    name: "chevron.up.chevron.down"
                    size: 10
                    color: Calm.label(3, Appearance.dark)
                    opacity: parent.parent.hovering ? 1 : 0
                }
            }
        }

        // The level badge, full form, under the companion's name (outside the row that opens the chooser), from the
        // insights' views.
        Loader {
            objectName: "levelBadgeLoader"
            Layout.leftMargin: 62
            Layout.topMargin: -4
            Layout.bottomMargin: 8
            Component.onCompleted: {
                const source = root.pages ? root.pages.levelBadgeSource() : ""
                if (source.toString() !== "")
                    setSource(source, Object.assign({compact: false}, root.pages.levelBadgeProperties()))
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line(0.07, Appearance.dark)
        }

        DayCard {
            Layout.fillWidth: true
            day: root.day
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.line(0.07, Appearance.dark)
        }

        RowLayout {
            objectName: "figures"
            Layout.fillWidth: true
            spacing: 0

            SidebarStat {
                Layout.fillWidth: true
                label: "ZOVOZ"
                stat: "zovoz"
                overlays: root.overlays
                value: root.day.zovoz
                emptyText: "—"
                bare: true
            }
            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.line(0.07, Appearance.dark)
            }
            SidebarStat {
                Layout.fillWidth: true
                label: "ESSENCE"
                stat: "essence"
                overlays: root.overlays
                value: root.day.essence
                emptyText: "0"
                bare: true
                // The rise of the total, floating up at the figure's top trailing corner.
                EssenceGain {
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.rightMargin: 6
                    z: 1
                    total: root.day.essence
                }
            }
            Rectangle {
                Layout.fillHeight: true
                implicitWidth: 1
                color: Theme.line(0.07, Appearance.dark)
            }
            // The gems chip, flush in the card, from the account's views.
            Loader {
                objectName: "gemsLoader"
                Layout.fillHeight: true
                Component.onCompleted: {
                    const source = root.pages ? root.pages.gemsSource() : ""
                    if (source.toString() !== "")
                        setSource(source, Object.assign({chip: true, bare: true}, root.pages.gemsProperties()))
                }
            }
        }
    }

    PersonaSheet {
        pages: root.pages
        choosing: root.choosing
        onFinished: root.choosing = false
    }
}
