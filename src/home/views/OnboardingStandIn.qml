import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// Stands where the first-run steps go until they are built: the mark, a welcome and one way on.
Item {
    id: root
    objectName: "onboardingStandIn"

    required property QtObject model

    SpaceBackdrop {}

    Column {
        anchors.centerIn: parent
        spacing: 18

        TorvanelMark {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 28
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Ostrelle OS"
            font: Font.serif(34, Font.SerifMedium)
            color: Appearance.gold
        }
        PrimaryButtonStyle {
            objectName: "beginButton"
            anchors.horizontalCenter: parent.horizontalCenter
            large: true
            text: QT_TRID_NOOP("Begin") // translated by the button
            onClicked: root.model.onboarded = true
        }
    }
}
