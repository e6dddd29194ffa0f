import VellmoraQuibra.Design
import QtQuick

// The pulsing gold ring at the place the answer means, with its label typed out below.
Item {
    id: root

    required property string typed
    required property color gold

    width: 46
    height: 46

    Looping {
        id: pulse
        duration: 800
        curve: Looping.EaseInOut
        autoreverses: true
        enabled: true
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.color: root.gold
        border.width: 3
        scale: 0.9 + 0.25 * pulse.value
        opacity: 1 - 0.3 * pulse.value
    }
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Qt.alpha(root.gold, 0.18)
    }
    Rectangle {
        objectName: "ringLabel"
        visible: root.typed.length > 0
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 38 - height / 2
        width: label.implicitWidth + 16
        height: label.implicitHeight + 6
        radius: height / 2
        color: root.gold
        Text {
            id: label
            anchors.centerIn: parent
            text: root.typed
            font: Font.sans(12, Font.Semibold)
            color: "black"
        }
    }
}
