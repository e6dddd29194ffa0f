import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Rhythm

// The morning panel: a greeting, how yesterday ended, one intention for today and what it serves.
Item {
    id: root

    required property DawnModel dawn

    focus: true
    Keys.onEscapePressed: root.dawn.closeForNow()

    SpaceBackdrop { anchors.fill: parent }

    Column {
        id: column
        anchors.centerIn: parent
        width: Math.min(760, root.width - 80)
        spacing: 26

        Eyebrow {
            objectName: "weekday"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.dawn.weekday
        }
        Text {
            objectName: "greeting"
            anchors.horizontalCenter: parent.horizontalCenter
            text: Texts.tr("Good morning.")
            font: Font.serif(58, Font.SerifLight)
            color: "white"
        }
        Rectangle {
            id: card
            objectName: "yesterdayCard"
            readonly property real contentWidth: Math.min(520 - 36, Math.max(yesterdayLabel.implicitWidth,
                                                                             yesterdayBody.implicitWidth))
            anchors.horizontalCenter: parent.horizontalCenter
            visible: root.dawn.showsYesterday
            width: contentWidth + 36
            height: yesterday.height + 24
            radius: 14
            color: Qt.rgba(1, 1, 1, 0.06)
            border.width: 1
            border.color: Qt.alpha(yesterdayLabel.color, 0.35)

            Column {
                id: yesterday
                x: 18
                y: 12
                width: card.contentWidth
                spacing: 4
                Text {
                    id: yesterdayLabel
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.dawn.yesterdayLabel
                    font: Font.sans(12, Font.Semibold)
                    color: root.dawn.yesterdayTint === DawnModel.Kept ? Qt.rgba(0.56, 0.81, 0.6, 1)
                         : root.dawn.yesterdayTint === DawnModel.Half ? Theme.brassSoft : Qt.rgba(1, 1, 1, 0.65)
                }
                Text {
                    id: yesterdayBody
                    objectName: "yesterdayBody"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.dawn.yesterdayBody
                    font: Font.sans(14)
                    color: Qt.rgba(1, 1, 1, 0.88)
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 12
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr("One intention for today")
                font: Font.sans(14, Font.Medium)
                color: Qt.rgba(1, 1, 1, 0.85)
            }
            GlassField {
                id: field
                objectName: "intentionField"
                width: 620
                focus: true
                font: Font.sans(20)
                placeholderText: Texts.tr("What would make today great?")
                text: root.dawn.text
                onTextEdited: root.dawn.text = text
                onAccepted: root.dawn.set()
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 8
                visible: root.dawn.serveOptions.length > 0
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Texts.tr("It serves")
                    font: Font.sans(13)
                    color: Qt.rgba(1, 1, 1, 0.65)
                }
                Repeater {
                    model: root.dawn.serveOptions
                    GlassChoice {
                        required property string modelData
                        text: modelData
                        chosen: root.dawn.serves === modelData
                        onClicked: root.dawn.toggleServes(modelData)
                    }
                }
            }
        }
        Row {
            objectName: "breathRow"
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16
            BreathRing { anchors.verticalCenter: parent.verticalCenter }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: Texts.tr("One breath with me first: in for 4, out for 6.")
                font: Font.sans(14)
                color: Qt.rgba(1, 1, 1, 0.85)
            }
        }
        PrimaryButtonStyle {
            objectName: "setButton"
            anchors.horizontalCenter: parent.horizontalCenter
            large: true
            text: "Set my intention"
            enabled: root.dawn.ready
            onClicked: root.dawn.set()
        }
        Text {
            objectName: "hint"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.dawn.hint
            font: Font.sans(12)
            color: Qt.rgba(1, 1, 1, 0.6)
        }
    }

    Row {
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 28 }
        CloseMoment {
            id: closeButton
            objectName: "closeMoment"
            help: QT_TRID_NOOP("Close for now (Esc). I'll ask again later.")
            onClicked: root.dawn.closeForNow()
        }
        Item { width: parent.width - closeButton.width - notToday.width; height: 1 }
        QuietButtonStyle { id: notToday; text: "Not today"; onClicked: root.dawn.notToday() }
    }
}
