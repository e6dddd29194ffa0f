import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One prayer of a shelf: its title, an optional second line and a chevron; a faint wash while hovered.
T.AbstractButton {
    id: row
    objectName: "prayerRow"

    property string title
    property string detail

    hoverEnabled: true
    implicitWidth: 320
    implicitHeight: lines.implicitHeight + 12

    GradientShape {
        anchors.fill: parent
        radius: 8
        fillColors: [Theme.line(row.hovered ? 0.05 : 0, Appearance.dark)]
    }
    contentItem: Item {}
    Column {
        id: lines
        x: 8
        y: 6
        width: row.width - 36
        spacing: 2
        Text {
            width: parent.width
            text: row.title
            font: Font.sans(14, Font.Medium)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
        }
        Text {
            objectName: "prayerRowDetail"
            width: parent.width
            visible: row.detail !== ""
            text: row.detail
            font: Font.sans(11)
            color: Calm.label(2, Appearance.dark)
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
    Symbol {
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        name: "chevron.right"
        size: 11
        color: Calm.label(3, Appearance.dark)
    }
}
