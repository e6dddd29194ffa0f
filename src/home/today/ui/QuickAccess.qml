import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The "JUMP TO" block: a row that opens the go-to palette, then the eight pages reached most often, four to a row,
// each with its live status.
Column {
    id: block
    objectName: "quickAccess"

    required property QuickAccessModel viewModel

    spacing: 10

    Item {
        width: parent.width
        height: Math.max(jumpLabel.implicitHeight, jumpButton.implicitHeight)

        Text {
            id: jumpLabel
            anchors.verticalCenter: parent.verticalCenter
            text: Calm.eyebrowText(Texts.tr("JUMP TO"))
            font: Calm.tracked(Font.mono(9, Font.Semibold), 1.8)
            color: Qt.alpha(Appearance.goldSoft, 0.75)
        }
        T.AbstractButton {
            id: jumpButton
            objectName: "jumpButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            hoverEnabled: true
            implicitWidth: jumpRow.implicitWidth
            implicitHeight: jumpRow.implicitHeight
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: Texts.tr("Go to any page or action (Ctrl+K)")
            onClicked: block.viewModel.jump()

            contentItem: Row {
                id: jumpRow
                spacing: 6

                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.tr("Every page")
                    font: Font.sans(11, Font.Medium)
                    color: Calm.label(2, Appearance.dark)
                }
                Keycap {
                    anchors.verticalCenter: parent.verticalCenter
                    text: block.viewModel.jumpKey
                }
            }
        }
    }

    Grid {
        id: grid
        width: parent.width
        columns: 4
        spacing: 10

        Repeater {
            model: block.viewModel.tiles

            T.AbstractButton {
                id: tile

                required property var modelData
                required property int index

                objectName: "quickTile" + index
                width: (grid.width - 3 * grid.spacing) / 4
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                padding: 12
                hoverEnabled: true
                onClicked: block.viewModel.open(index)

                background: GradientShape {
                    radius: 14
                    fillColors: [Theme.line(tile.hovered ? 0.07 : 0.04, Appearance.dark)]
                    strokeColors: [tile.hovered ? Qt.alpha(Appearance.goldSoft, 0.45)
                                                : Theme.line(0.1, Appearance.dark)]
                    strokeWidth: 1
                }
                contentItem: Column {
                    spacing: 4

                    Symbol {
                        name: tile.modelData.symbol
                        size: 15
                        color: Appearance.goldSoft
                    }
                    Text {
                        objectName: "quickTileTitle"
                        width: parent.width
                        text: tile.modelData.title
                        font: Font.sans(13, Font.Semibold)
                        color: Calm.label(1, Appearance.dark)
                        elide: Text.ElideRight
                    }
                    Text {
                        objectName: "quickTileStatus"
                        width: parent.width
                        text: tile.modelData.status
                        font: Font.sans(11)
                        color: Calm.label(2, Appearance.dark)
                        elide: Text.ElideRight
                    }
                }
            }
        }
    }
}
