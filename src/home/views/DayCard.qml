import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language

// Today in the companion card: the weekday and, until the day's intention can be read here, the invitation
// to set one.
Item {
    id: root
    objectName: "dayCard"

    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Text {
            objectName: "weekday"
            text: Qt.locale().dayName(new Date().getDay(), Locale.LongFormat).toUpperCase()
            font: Calm.tracked(Font.mono(9, Font.Semibold), 1.8)
            color: Appearance.goldSoft
        }
        RowLayout {
            spacing: 8
            Layout.fillWidth: true
            Text {
                objectName: "noIntention"
                text: Texts.tr("No intention yet")
                font: Font.serif(12, Font.SerifMedium)
                color: Calm.label(2, Appearance.dark)
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
    }
}
