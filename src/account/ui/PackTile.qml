import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One gem pack: its size over "gems", the stronger gold border on the highlighted pack, a small spinner
// in the corner while its checkout is requested.
T.Button {
    id: tile

    property string pack
    property bool strong: false // the highlighted pack
    property bool busy: false
    property bool compact: false // the popover's smaller tile

    implicitHeight: Math.max(compact ? 52 : 58, label.implicitHeight + 16)
    hoverEnabled: true

    contentItem: Item {}
    background: Item {
        GradientShape {
            anchors.fill: parent
            radius: tile.compact ? 12 : 14
            fillColors: [Theme.line(0.05, Appearance.dark)]
            strokeColors: [Qt.alpha(Appearance.gold, tile.strong ? 0.6 : 0.2)]
            strokeWidth: 1
        }
        Column {
            id: label
            anchors.centerIn: parent
            spacing: 2
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr(tile.pack)
                font: Font.serif(tile.compact ? 18 : 20, Font.SerifSemibold)
                color: Calm.label(1, Appearance.dark)
            }
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr("gems")
                font: Font.mono(tile.compact ? 9 : 10, Font.Medium)
                color: Calm.label(2, Appearance.dark)
            }
        }
        BusyIndicator {
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: tile.compact ? 5 : 6
            visible: tile.busy
            running: visible
            implicitWidth: 14
            implicitHeight: 14
        }
    }
}
