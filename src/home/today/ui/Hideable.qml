import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// One hideable part of the Today page. Outside customising a shown part offers the hover button and a hidden one
// is gone, taking no space; while customising it is always there, not taking input, dimmed when hidden, framed by a
// dashed line, with "Show" or "Hide" at its top-trailing corner, in a band of its own above the content so it covers
// nothing of the part (the hint at a block's trailing end, the companion's figure) nor of its neighbours.
Item {
    id: root

    required property WidgetBoard board
    property string part
    // The part's title, untranslated.
    property string title
    default property alias content: holder.data
    // Whether the part takes its place: shown, or hidden while customising. What wraps it follows this, not its
    // visibility, which reads false while the wrapper itself is hidden.
    readonly property bool present: hideable.present

    // The band the button takes while customising: the button with 8 points on every side.
    readonly property real buttonBand: hideable.editing ? toggle.implicitHeight + 16 : 0
    // The width the button needs while customising, with its 8 points on each side.
    readonly property real buttonWidth: hideable.editing ? toggle.implicitWidth + 16 : 0

    objectName: "hideable-" + root.part
    visible: hideable.present
    implicitWidth: Math.max(holder.implicitWidth, root.buttonWidth)
    implicitHeight: hideable.present ? root.buttonBand + holder.implicitHeight : 0

    HideablePart {
        id: hideable
        board: root.board
        part: root.part
        title: root.title
    }

    Item {
        id: holder
        objectName: "hideableContent-" + root.part
        y: root.buttonBand
        width: root.width
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        enabled: !hideable.editing
        opacity: hideable.contentOpacity
        Behavior on opacity { enabled: !MotionState.reduceMotion; NumberAnimation { duration: 300; easing.type: Easing.OutCubic } }
    }

    HoverHide {
        anchors.fill: parent
        allowed: !hideable.editing && root.board.hoverEnabled
        onHide: hideable.toggle()
    }

    DashedFrame {
        anchors.fill: parent
        visible: hideable.editing
        radius: 18
        color: Qt.alpha(Appearance.gold, hideable.lineOpacity)
    }
    SecondaryButtonStyle {
        id: toggle
        objectName: "hideableToggle-" + root.part
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        visible: hideable.editing
        text: hideable.buttonLabel
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: hideable.buttonTip
        onClicked: hideable.toggle()
    }
}
