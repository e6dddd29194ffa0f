import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Insights

// The level badge: the rank's emblem once the user has ascended, the level, a dot and the title in capitals, and in
// the full form a thin bar of the way to the next level. A click opens the rank sheet.
Item {
    id: root
    objectName: "levelBadge"

    required property LevelBadgeModel viewModel
    // The compact form (the day picture) leaves the bar out.
    property bool compact: false

    implicitWidth: Math.max(row.implicitWidth, compact ? 0 : 96)
    implicitHeight: column.implicitHeight

    Column {
        id: column
        spacing: 4

        Row {
            id: row
            spacing: 5
            EmblemGlyph {
                objectName: "levelBadgeEmblem"
                anchors.verticalCenter: levelText.verticalCenter
                visible: root.viewModel.hasEmblem
                symbol: root.viewModel.emblem
                size: 9
                color: root.viewModel.emblemColour
            }
            Text {
                id: levelText
                objectName: "levelBadgeLevel"
                text: root.viewModel.levelText
                font: Font.mono(9, Font.Semibold)
                color: Appearance.goldSoft
            }
            Text {
                anchors.baseline: levelText.baseline
                text: "·"
                font: Font.mono(9)
                color: Calm.label(3, Appearance.dark)
            }
            Text {
                objectName: "levelBadgeTitle"
                anchors.baseline: levelText.baseline
                text: root.viewModel.title
                font: Calm.tracked(Font.mono(9, Font.Semibold), 0.8)
                color: Calm.label(2, Appearance.dark)
            }
        }
        Item {
            objectName: "levelBadgeBar"
            visible: !root.compact
            width: 96
            height: 3
            Rectangle {
                anchors.fill: parent
                radius: 1.5
                color: Theme.line(0.1, Appearance.dark)
            }
            Rectangle {
                objectName: "levelBadgeFill"
                width: Math.max(3, 96 * root.viewModel.progress)
                height: 3
                radius: 1.5
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.alpha(Appearance.gold, 0.6) }
                    GradientStop { position: 1; color: Appearance.goldSoft }
                }
                Behavior on width {
                    enabled: !MotionState.reduceMotion
                    NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
                }
            }
        }
    }

    HoverHandler {
        id: hover
        cursorShape: Qt.PointingHandCursor
    }
    TapHandler {
        onTapped: root.viewModel.open()
    }
    ToolTip.visible: hover.hovered
    ToolTip.delay: 600
    ToolTip.text: root.viewModel.help
}
