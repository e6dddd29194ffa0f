import QtQuick
import QtQuick.Controls

// Shows a tooltip while its owner is hovered.
Item {
    id: root

    property string tip
    property bool hovering: false

    ToolTip.visible: hovering && tip.length > 0
    ToolTip.delay: 600
    ToolTip.text: tip
}
