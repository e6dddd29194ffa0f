import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A capsule chip of a symbol and a short value that opens its detail when clicked; brighter while hovered.
T.AbstractButton {
    id: chip

    property string symbol
    property color tint
    property string value
    // The translated tooltip.
    property string help

    hoverEnabled: true
    leftPadding: 10
    rightPadding: 10
    topPadding: 5
    bottomPadding: 5
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    ToolTip.visible: hovered
    ToolTip.delay: 500
    ToolTip.text: help

    contentItem: Row {
        spacing: 5
        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: chip.symbol
            size: 10
            color: chip.tint
        }
        Text {
            objectName: "miniStatValue"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.value
            font: Font.mono(12, Font.Semibold)
            color: Calm.label(1, Appearance.dark)
        }
    }
    background: Rectangle {
        radius: height / 2
        color: Theme.line(chip.hovered ? 0.08 : 0.04, Appearance.dark)
        border.width: 1
        border.color: Theme.line(0.1, Appearance.dark)
    }
}
