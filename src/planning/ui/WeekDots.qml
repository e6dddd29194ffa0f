import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// A habit's last seven days, oldest on the left: a gold dot where it was met, a ring where it was due, a faint ring
// on a rest day; the day under the pointer shows as a tip. dots: [{met, due, tip}] from the page's model.
Row {
    id: root

    property var dots: []
    // The dot under the pointer, -1 for none: one hover for the row rather than one for each dot.
    readonly property int hovered: hover.hovered ? Math.min(6, Math.max(0, Math.floor(hover.point.position.x / 12))) : -1

    spacing: 4
    HoverHandler { id: hover }
    ToolTip.visible: root.hovered >= 0
    ToolTip.delay: 500
    ToolTip.text: root.hovered >= 0 ? root.dots[root.hovered].tip : ""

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
        }
    }
}
