import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One capsule button of the plan bar: a symbol (a mini spinner while busy) and the title, gold or plain. The title
// and the tooltip are translated here; callers pass them untranslated or already in the interface language.
T.AbstractButton {
    id: control

    property string title
    property string symbol
    property bool gold: false
    property bool busy: false
    property string help

    hoverEnabled: true
    enabled: !busy
    leftPadding: 12
    rightPadding: 12
    topPadding: 7
    bottomPadding: 7
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    ToolTip.visible: hovered && help.length > 0
    ToolTip.text: Texts.tr(help)

    contentItem: Row {
        spacing: 6

        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12

            Symbol {
                anchors.centerIn: parent
                visible: !control.busy
                name: control.symbol
                size: 11
                color: Appearance.goldSoft
            }
            BusyIndicator {
                objectName: "topActionSpinner"
                anchors.centerIn: parent
                visible: control.busy
                running: visible
                width: 14
                height: 14
                padding: 0
            }
        }
        Text {
            objectName: "topActionTitle"
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr(control.title)
            font: Font.sans(12, Font.Semibold)
            color: control.gold ? Appearance.goldSoft : Qt.alpha(Calm.label(1, Appearance.dark), 0.88)
            maximumLineCount: 1
        }
    }
    background: Rectangle {
        radius: height / 2
        color: control.gold ? Qt.alpha(Appearance.gold, control.hovered ? 0.22 : 0.15)
                            : Theme.line(control.hovered ? 0.09 : 0.05, Appearance.dark)
        border.width: 1
        border.color: control.gold || control.hovered ? Qt.alpha(Appearance.goldSoft, control.gold ? 0.55 : 0.4)
                                                      : Theme.line(0.1, Appearance.dark)
        Behavior on color { ColorAnimation { duration: 150 } }
    }
}
