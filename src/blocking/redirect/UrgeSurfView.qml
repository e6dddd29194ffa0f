import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Redirect

// One minute of watching an urge: the three lines light one after another, the seconds count down, and "It's
// passed" ends it early.
Column {
    id: root

    required property RedirectFlow flow

    spacing: 22

    Repeater {
        model: root.flow.urgeMantra
        Text {
            required property string modelData
            required property int index
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.tr(modelData)
            font: Font.sans(34, Font.Semibold)
            color: "white"
            opacity: index < root.flow.urgeShown ? 1 : 0.15
            Behavior on opacity { NumberAnimation { duration: 600; easing.type: Easing.InQuad } }
        }
    }
    Text {
        objectName: "urgeRemaining"
        anchors.horizontalCenter: parent.horizontalCenter
        text: root.flow.urgeRemaining
        font: Font.mono(14, Font.Medium)
        color: Qt.rgba(1, 1, 1, 0.6)
    }
    QuietButtonStyle {
        objectName: "urgePassed"
        anchors.horizontalCenter: parent.horizontalCenter
        text: QT_TRID_NOOP("It's passed")
        tint: RedirectLook.gold
        onClicked: root.flow.urgePassed()
    }
}
