import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The badge beside the cursor while the Vellmora looks: a breathing orb and "<who> is looking…", one sentence.
Rectangle {
    id: root

    required property string who
    required property bool opaque

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 16
    radius: height / 2
    color: Theme.panelFill(opaque)

    Looping {
        id: pulse
        duration: 700
        curve: Looping.EaseInOut
        autoreverses: true
        enabled: true
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 8
        Orb {
            size: 22
            scale: 0.92 + 0.2 * pulse.value
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            objectName: "thinkingText"
            text: Texts.trf("%@ is looking…", [Texts.tr(root.who)])
            font: Font.sans(13, Font.Medium)
            color: "white"
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
