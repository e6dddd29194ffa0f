import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A capsule for choosing one range out of a few; brass while it is the chosen one.
Item {
    id: root

    property string title
    property bool chosen: false

    signal clicked

    implicitWidth: caption.implicitWidth + 28
    implicitHeight: caption.implicitHeight + 14

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: hover.hovered ? Theme.line(0.09, Appearance.dark) : Theme.line(0.05, Appearance.dark)
        border.width: 1
        border.color: root.chosen ? Qt.rgba(1, 1, 1, 0.5) : Theme.line(0.12, Appearance.dark)
        gradient: root.chosen ? brass : null
        Gradient {
            id: brass
            GradientStop {
                position: 0
                color: Theme.brassSoft
            }
            GradientStop {
                position: 1
                color: Theme.brass
            }
        }
    }
    Text {
        id: caption
        anchors.centerIn: parent
        text: root.title
        font: Font.sans(12, root.chosen ? Font.Semibold : Font.Medium)
        color: root.chosen ? Qt.rgba(0.16, 0.12, 0.04, 1) : Qt.alpha(Calm.label(1, Appearance.dark), 0.85)
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: root.clicked()
    }
}
