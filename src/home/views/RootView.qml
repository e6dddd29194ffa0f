import QtQuick
import VellmoraQuibra.Design as Design

// The home window's root view. Until the pages land it shows the companion's name on the backdrop.
Rectangle {
    id: root
    objectName: "rootView"

    required property QtObject model

    color: Design.Appearance.ink

    Column {
        anchors.centerIn: parent
        spacing: 8

        Text {
            objectName: "rootTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            color: Design.Appearance.gold
            font: Design.Font.serif(34, Design.Font.SerifMedium)
            text: "Ostrelle OS"
        }
    }
}
