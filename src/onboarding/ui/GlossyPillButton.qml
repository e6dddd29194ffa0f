import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language

// The guide's main buttons: a brass capsule with a gloss on top and dark text, pressed in, lifted while hovered.
T.Button {
    id: control

    // While true the label makes way for a spinner and the button keeps its size.
    property bool busy: false

    hoverEnabled: true
    implicitWidth: Math.max(230, label.implicitWidth + 44)
    implicitHeight: 50
    opacity: enabled ? 1 : 0.6
    scale: down ? 0.97 : hovered ? 1.02 : 1
    Behavior on scale { enabled: !MotionState.reduceMotion; SpringAnimation { spring: 8; damping: 0.7 } }

    contentItem: Item {
        Text {
            id: label
            anchors.centerIn: parent
            opacity: control.busy ? 0 : 1
            text: control.text
            font: Font.sans(17, Font.Semibold)
            color: Qt.rgba(0.12, 0.09, 0.03, 1)
        }
        BusyIndicator {
            anchors.centerIn: parent
            visible: control.busy
            running: visible
            implicitWidth: 20
            implicitHeight: 20
        }
    }
    background: Item {
        GradientShape {
            anchors.fill: parent
            radius: -1
            fillColors: control.down ? [Theme.brass, Theme.brassSoft] : [Theme.brassSoft, Theme.brass]
            strokeColors: [Qt.rgba(0.38, 0.28, 0.08, 1)]
            strokeWidth: 1.5
        }
        GradientShape {
            x: 10
            y: 3
            width: parent.width - 20
            height: parent.height - 27
            radius: -1
            opacity: control.down ? 0.3 : 1
            fillColors: [Qt.alpha("white", 0.55), Qt.alpha("white", 0)]
        }
    }
}
