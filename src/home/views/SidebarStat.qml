import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A caption over a figure; the empty text stands in while there is nothing to count.
Rectangle {
    id: root
    objectName: "sidebarStat"

    property string label
    property var value: undefined
    property string emptyText
    property bool bare: false
    // The stat whose detail a click opens over the window, and where it opens.
    property string stat
    property QtObject overlays: null

    signal opened

    implicitHeight: column.implicitHeight + (bare ? 20 : 18)
    implicitWidth: column.implicitWidth + (bare ? 24 : 20)
    radius: bare ? 0 : 10
    color: bare ? (hover.hovered ? Theme.line(0.05, Appearance.dark) : Theme.line(0, Appearance.dark)) : Theme.line(0.04, Appearance.dark)
    border.width: bare ? 0 : 1
    border.color: hover.hovered ? Qt.alpha(Appearance.gold, 0.4) : Theme.line(0.07, Appearance.dark)

    Column {
        id: column
        x: root.bare ? 12 : 10
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            text: Texts.tr(root.label)
            font: Calm.tracked(Font.mono(9, Font.Semibold), 0.8)
            color: Calm.label(2, Appearance.dark)
        }
        Text {
            text: root.value === undefined ? Texts.tr(root.emptyText) : String(root.value)
            font: Font.mono(16, Font.Semibold)
            color: root.value === undefined ? Calm.label(2, Appearance.dark) : Appearance.goldSoft
        }
    }
    HoverHandler {
        id: hover
    }
    TapHandler {
        onTapped: {
            if (root.overlays)
                root.overlays.showStat(root.stat)
            root.opened()
        }
    }
    ToolTipArea {
        objectName: "statTip"
        anchors.fill: parent
        tip: root.overlays ? Texts.tr(root.overlays.statTip(root.label)) : ""
        hovering: hover.hovered
    }
}
