import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// One hideable part of the Today page. Outside customising a shown part offers the hover button and a hidden one
// is gone, taking no space; while customising it is always there, not taking input, dimmed when hidden, framed by a
// dashed line, with "Show" or "Hide" at its top-trailing corner.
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

    objectName: "hideable-" + root.part
    visible: hideable.present
    implicitWidth: holder.implicitWidth
    implicitHeight: hideable.present ? holder.implicitHeight : 0

    HideablePart {
        id: hideable
        board: root.board
        part: root.part
        title: root.title
    }

    Item {
        id: holder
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

    // The customising chrome is made only while customising: outside it a part pays nothing for its frame and button.
    Loader {
        anchors.fill: parent
        active: hideable.editing
        sourceComponent: Item {
            DashedFrame {
                anchors.fill: parent
                radius: 18
                color: Qt.alpha(Appearance.gold, hideable.lineOpacity)
            }
            SecondaryButtonStyle {
                objectName: "hideableToggle-" + root.part
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 8
                text: hideable.buttonLabel
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: hideable.buttonTip
                onClicked: hideable.toggle()
            }
        }
    }
}
