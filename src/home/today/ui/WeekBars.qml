import VellmoraQuibra.Design
import QtQuick

// The last seven days' scores as bars standing on one line, oldest first and today last.
Item {
    id: root

    // The days, each {label, height, scored}.
    property var bars: []

    implicitWidth: row.implicitWidth
    implicitHeight: Math.max(64, row.implicitHeight)

    Row {
        id: row
        anchors.bottom: parent.bottom
        spacing: 10

        Repeater {
            model: root.bars
            DayBar {
                required property var modelData
                required property int index
                objectName: "dayBar" + index
                anchors.bottom: parent ? parent.bottom : undefined
                label: modelData.label
                barHeight: modelData.height
                scored: modelData.scored
            }
        }
    }
}
