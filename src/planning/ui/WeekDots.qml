import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// A habit's last seven days, oldest on the left: a gold dot where it was met, a ring where it was due, a faint ring
// on a rest day. dots: [{met, due, tip}] from the page's model.
Row {
    id: root

    property var dots: []

    spacing: 4
    Repeater {
        model: root.dots
        Rectangle {
            id: dot
            required property var modelData
            width: 8
            height: 8
            radius: 4
            color: dot.modelData.met ? Appearance.goldSoft : "transparent"
            border.width: dot.modelData.met ? 0 : 1
            border.color: Theme.line(dot.modelData.due ? 0.25 : 0.08, Appearance.dark)
            HoverHandler { id: dotHover }
            ToolTip.visible: dotHover.hovered
            ToolTip.delay: 500
            ToolTip.text: dot.modelData.tip
        }
    }
}
