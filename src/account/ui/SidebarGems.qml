import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Account

// The gems of the home window's sidebar: a compact chip (flush in the spaces sidebar) or a wide row (the classic
// sidebar). A click opens the packs beside it with the phone and desktop plan lines; a checkout that opens closes
// them, a failed one leaves its message in orange.
T.AbstractButton {
    id: root
    objectName: "sidebarGems"

    required property GemsModel viewModel
    property bool chip: true
    property bool bare: true

    hoverEnabled: true
    implicitWidth: root.chip ? chipLabel.implicitWidth + 2 * root.padX : rowLabel.implicitWidth + 24
    implicitHeight: root.chip ? chipLabel.implicitHeight + 2 * root.padY : rowLabel.implicitHeight + 18

    readonly property real padX: root.bare ? 12 : 10
    readonly property real padY: root.bare ? 10 : 9

    ToolTip.visible: root.hovered && !popover.visible
    ToolTip.delay: 600
    ToolTip.text: Texts.tr("Gems: voice minutes, SI pictures and extra screen reads. Click to get more.")

    Component.onCompleted: root.viewModel.refreshIfSignedIn()
    onClicked: popover.open()

    Connections {
        target: root.viewModel
        function onBought() { popover.close() }
    }

    background: Rectangle {
        radius: root.chip && root.bare ? 0 : 10
        color: root.chip
               ? (root.bare ? Theme.line(root.hovered ? 0.05 : 0, Appearance.dark) : Theme.line(0.04, Appearance.dark))
               : Theme.line(root.hovered ? 0.06 : 0.04, Appearance.dark)
        border.width: root.chip && root.bare ? 0 : 1
        border.color: root.hovered ? Qt.alpha(Appearance.gold, 0.4)
                                   : (root.chip ? Theme.line(0.07, Appearance.dark) : Qt.alpha(Appearance.gold, 0.15))
        Behavior on color {
            ColorAnimation { duration: 150; easing.type: Easing.OutQuad }
        }
    }

    contentItem: Item {
        Column {
            id: chipLabel
            visible: root.chip
            x: root.padX
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Text {
                text: Texts.tr("GEMS")
                font: Calm.tracked(Font.mono(9, Font.Semibold), 0.8)
                color: Calm.label(2, Appearance.dark)
            }
            Row {
                spacing: 4
                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "diamond.fill"
                    size: 9
                    color: Appearance.gold
                }
                Text {
                    objectName: "chipBalance"
                    text: Texts.tr(root.viewModel.chipBalance)
                    font: Font.mono(16, Font.Semibold)
                    color: Appearance.goldSoft
                }
            }
        }
        Item {
            id: rowLabel
            visible: !root.chip
            anchors.fill: parent
            anchors.leftMargin: 12
            anchors.rightMargin: 12
            implicitWidth: diamond.implicitWidth + count.implicitWidth + more.implicitWidth + 24
            implicitHeight: Math.max(count.implicitHeight, more.implicitHeight)
            Symbol {
                id: diamond
                anchors.verticalCenter: parent.verticalCenter
                name: "diamond.fill"
                size: 11
                color: Appearance.gold
            }
            Text {
                id: count
                objectName: "rowCount"
                anchors.left: diamond.right
                anchors.leftMargin: 8
                anchors.right: more.left
                anchors.rightMargin: 8
                anchors.verticalCenter: parent.verticalCenter
                text: root.viewModel.rowCount
                font: Font.sans(12, Font.Medium)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            Text {
                id: more
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr("Get more")
                font: Font.sans(11)
                color: root.hovered ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
            }
        }
    }

    Popup {
        id: popover
        objectName: "gemsPopover"
        x: root.width + 8
        y: Math.min(0, (root.parent ? root.parent.height : 0) - root.y - height)
        width: 300
        padding: 18
        onAboutToShow: root.viewModel.reset()
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

        background: Rectangle {
            radius: 14
            color: Appearance.cardDeep
            border.width: 1
            border.color: Qt.alpha(Appearance.goldSoft, 0.3)
        }

        contentItem: Column {
            objectName: "gemsPopoverContent"
            spacing: 12

            Eyebrow { text: "Gems" }
            Text {
                objectName: "gemsSignIn"
                visible: !root.viewModel.signedIn
                width: parent.width
                text: Texts.tr("Sign in under Account to buy gems.")
                font: Font.sans(13)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Text {
                visible: root.viewModel.signedIn
                width: parent.width
                text: Texts.tr("1 gem is a minute of voice, a vision picture, or a screen read past today's free ones. Shared with your iPhone.")
                font: Font.sans(12)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
            T.AbstractButton {
                objectName: "gemPlanRow"
                visible: root.viewModel.signedIn && root.viewModel.gemPlanLine.length > 0
                enabled: root.viewModel.gemPlanIsLink
                width: parent.width
                implicitHeight: gemPlan.implicitHeight
                onClicked: Qt.openUrlExternally(root.viewModel.gemPlanPage)
                contentItem: Item {}
                background: Row {
                    id: gemPlan
                    spacing: 6
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.viewModel.gemPlanIsLink ? "arrow.up.right" : "checkmark.seal.fill"
                        size: 11
                        color: Appearance.goldSoft
                    }
                    Text {
                        width: 264 - 17
                        text: root.viewModel.gemPlanLine
                        font: Font.sans(12, Font.Medium)
                        color: Appearance.goldSoft
                        wrapMode: Text.Wrap
                    }
                }
            }
            T.AbstractButton {
                id: macPlanButton
                objectName: "macPlanRow"
                visible: root.viewModel.signedIn
                width: parent.width
                implicitHeight: macPlan.implicitHeight
                hoverEnabled: true
                onClicked: {
                    popover.close()
                    root.viewModel.showPlans()
                }
                contentItem: Item {}
                background: Row {
                    id: macPlan
                    spacing: 6
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: root.viewModel.macPlanSymbol
                        size: 11
                        color: macPlanButton.hovered ? Appearance.goldSoft : Appearance.gold
                    }
                    Text {
                        width: 264 - 17
                        text: root.viewModel.macPlanLine
                        font: Font.sans(12, Font.Medium)
                        color: macPlanButton.hovered ? Appearance.goldSoft : Appearance.gold
                        wrapMode: Text.Wrap
                    }
                }
            }
            Row {
                id: tiles
                visible: root.viewModel.signedIn
                width: parent.width
                spacing: 8

                Repeater {
                    model: root.viewModel.packs
                    delegate: PackTile {
                        required property string modelData
                        objectName: "popoverPack" + modelData
                        width: (tiles.width - 2 * tiles.spacing) / 3
                        compact: true
                        pack: modelData
                        strong: modelData === root.viewModel.highlightedPack
                        busy: root.viewModel.busyPack === modelData
                        enabled: root.viewModel.busyPack.length === 0
                        onClicked: root.viewModel.buy(modelData)
                    }
                }
            }
            Text {
                visible: root.viewModel.signedIn
                width: parent.width
                text: Texts.tr("Opens secure checkout in your browser.")
                font: Font.sans(11)
                color: Calm.label(3, Appearance.dark)
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "gemsError"
                visible: text.length > 0
                width: parent.width
                text: root.viewModel.error
                font: Font.sans(12)
                color: "orange"
                wrapMode: Text.Wrap
            }
        }
    }
}
