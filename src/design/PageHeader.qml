import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import QtQuick.Controls

// The page title block: eyebrow (a button with a calendar symbol when eyebrowAction is on), serif
// title and a secondary line, 8 points of space below.
Item {
    id: root

    property string eyebrow
    property string title
    property string line
    // Makes the eyebrow a button that emits eyebrowActivated; most pages leave it off.
    property bool eyebrowAction: false
    signal eyebrowActivated()
    readonly property bool hovering: eyebrowHover.hovered

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight + 8

    Column {
        id: column
        width: root.width
        spacing: 8

        Eyebrow {
            visible: !eyebrowButton.visible
            text: root.eyebrow
        }
        Item {
            id: eyebrowButton
            objectName: "eyebrowButton"
            visible: root.eyebrowAction
            ToolTip.visible: eyebrowHover.hovered
            ToolTip.delay: 700
            ToolTip.text: Texts.tr("See your streak calendar")
            implicitWidth: eyebrowRow.implicitWidth
            implicitHeight: eyebrowRow.implicitHeight + 4

            Row {
                id: eyebrowRow
                y: 2
                spacing: 6
                Eyebrow {
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.eyebrow
                }
                Symbol {
                    objectName: "eyebrowCalendar"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "calendar"
                    size: 10
                    color: Qt.alpha(Appearance.gold, root.hovering ? 1.0 : 0.6)
                }
            }
            HoverHandler {
                id: eyebrowHover
                enabled: eyebrowButton.visible
            }
            TapHandler {
                enabled: eyebrowButton.visible
                onTapped: root.eyebrowActivated()
            }
        }
        Text {
            objectName: "pageTitle"
            width: parent.width
            text: Texts.tr(root.title)
            font: Calm.tracked(Font.serif(34, Font.SerifLight), -0.4)
            color: Calm.label(1, Appearance.dark)
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "pageLine"
            width: parent.width
            text: Texts.tr(root.line)
            font: Font.sans(14)
            color: Calm.label(2, Appearance.dark)
            wrapMode: Text.Wrap
        }
    }
}
