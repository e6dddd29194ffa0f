import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language

// Today in the companion card: the weekday, then today's intention with the arc of the day and how the day was
// closed, or while there is no intention the invitation to set one.
Item {
    id: root
    objectName: "dayCard"

    required property QtObject day

    implicitHeight: column.implicitHeight + 24

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8

        Text {
            objectName: "weekday"
            text: root.day.weekday
            font: Calm.tracked(Font.mono(9, Font.Semibold), 1.8)
            color: Appearance.goldSoft
        }

        Text {
            objectName: "intention"
            visible: root.day.hasIntention
            Layout.fillWidth: true
            text: Texts.tr(root.day.intention)
            font: Font.serif(15, Font.SerifSemibold)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.Wrap
            maximumLineCount: 3
            elide: Text.ElideRight
        }

        // The arc: how far the day has run from 06:00 to the evening time; full once the day is closed.
        Item {
            id: arc
            objectName: "dayArc"
            visible: root.day.hasIntention
            Layout.fillWidth: true
            implicitHeight: 10

            readonly property real reach: width * root.day.progress

            Rectangle {
                width: parent.width
                height: 3
                radius: 1.5
                anchors.verticalCenter: parent.verticalCenter
                color: Theme.line(0.12, Appearance.dark)
            }
            Rectangle {
                objectName: "dayArcFill"
                width: Math.max(arc.reach, 3)
                height: 3
                radius: 1.5
                anchors.verticalCenter: parent.verticalCenter
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: Qt.alpha(Appearance.gold, 0.5) }
                    GradientStop { position: 1; color: Appearance.goldSoft }
                }
            }
            Rectangle {
                objectName: "dayArcDot"
                x: Math.max(arc.reach - 4, 0)
                anchors.verticalCenter: parent.verticalCenter
                width: 8
                height: 8
                radius: 4
                color: Appearance.goldSoft

                Rectangle {
                    anchors.centerIn: parent
                    width: 16
                    height: 16
                    radius: 8
                    z: -1
                    color: Qt.alpha(Appearance.gold, 0.3)
                }
            }
        }

        Text {
            objectName: "dayStatus"
            visible: root.day.hasIntention
            Layout.fillWidth: true
            text: Texts.trf(root.day.statusKey, [root.day.eveningLabel])
            font: Font.sans(10)
            color: Calm.label(2, Appearance.dark)
            elide: Text.ElideRight
        }

        RowLayout {
            objectName: "noIntentionRow"
            visible: !root.day.hasIntention
            spacing: 8
            Layout.fillWidth: true

            Text {
                objectName: "noIntention"
                text: Texts.tr("No intention yet")
                font: Font.serif(15, Font.SerifSemibold)
                color: Calm.label(2, Appearance.dark)
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
                Layout.minimumWidth: 4
            }
            SecondaryButtonStyle {
                objectName: "setIntention"
                text: QT_TRID_NOOP("Set it")
                icon.name: "sun.max"
                onClicked: root.day.setIntention()
            }
        }
    }
}
