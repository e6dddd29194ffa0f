import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language

// The showing-up bar: the days kept in a period as a brass capsule over a faint track, and a thin mark where the
// period before reached. The fractions come worked out (MomentumRows).
Item {
    id: root
    objectName: "showingUpBar"

    property real fill
    // -1: no mark
    property real mark: -1

    implicitHeight: 8

    // A change of the kept days glides; the first showing and the bar's own width do not.
    property real shownFill: fill
    Behavior on shownFill {
        enabled: !MotionState.reduceMotion
        NumberAnimation { duration: 500; easing.type: Easing.OutCubic }
    }

    Rectangle {
        anchors.fill: parent
        radius: 4
        color: Theme.line(0.07, Appearance.dark)
    }
    Rectangle {
        objectName: "showingUpFill"
        width: root.width * root.shownFill
        height: root.height
        radius: 4
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.brass }
            GradientStop { position: 1; color: Theme.brassSoft }
        }
    }
    Rectangle {
        objectName: "showingUpMark"
        visible: root.mark >= 0
        x: Math.max(0, root.width * root.mark - 1)
        width: 2
        height: root.height
        color: Theme.line(0.5, Appearance.dark)
        HoverHandler {
            id: markHover
        }
        ToolTip.visible: markHover.hovered
        ToolTip.delay: 600
        ToolTip.text: Texts.tr("Last period")
    }
}
