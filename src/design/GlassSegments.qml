import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import QtQuick.Layouts

// A segmented control with a sliding gold pill. options: [{value, label, symbol}] (FieldLook.options
// builds them from pairs or triples); the selected segment is the one whose value equals
// selection. A click emits chosen(value), also for the selected segment; the owner stores it.
Item {
    id: root

    property var options: []
    property var selection
    property bool fill: false
    readonly property int selectedIndex: FieldLook.selectedIndex(options, selection)
    signal chosen(var value)

    implicitWidth: segments.implicitWidth + 6
    implicitHeight: segments.implicitHeight + 6

    GradientShape {
        anchors.fill: parent
        radius: -1
        fillColors: [FieldLook.controlGlass(0.85, Appearance.dark)]
        strokeColors: [Theme.line(0.12, Appearance.dark)]
        strokeWidth: 1
    }

    Item {
        id: pill
        objectName: "segmentPill"
        readonly property Item target: repeater.count > 0 && root.selectedIndex >= 0 ? repeater.itemAt(root.selectedIndex) : null
        visible: target !== null
        x: target ? segments.x + target.x : 0
        y: segments.y
        width: target ? target.width : 0
        height: segments.height
        Behavior on x { NumberAnimation { duration: 340; easing.type: Easing.OutBack; easing.overshoot: 0.6 } }
        Behavior on width { NumberAnimation { duration: 340; easing.type: Easing.OutBack; easing.overshoot: 0.6 } }

        SoftShadow {
            color: Qt.alpha(Appearance.gold, 0.35)
            radius: 6
            offsetY: 2
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            fillColors: [Theme.brassSoft, Theme.brass]
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            fillColors: [Qt.alpha("white", 0.32), Qt.alpha("white", 0)]
            fillEnd: Qt.point(0.5, 0.5)
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            strokeColors: [Qt.alpha("white", 0.45)]
            strokeWidth: 0.8
        }
    }

    RowLayout {
        id: segments
        x: 3
        y: 3
        width: root.fill ? root.width - 6 : implicitWidth
        spacing: 2

        Repeater {
            id: repeater
            model: root.options

            Item {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: index === root.selectedIndex
                objectName: "segment" + index

                Layout.fillWidth: root.fill
                implicitWidth: label.implicitWidth + 26
                implicitHeight: label.implicitHeight + 12

                Row {
                    id: label
                    anchors.centerIn: parent
                    spacing: 6
                    Symbol {
                        visible: (segment.modelData.symbol || "").length > 0
                        anchors.verticalCenter: parent.verticalCenter
                        name: segment.modelData.symbol || ""
                        size: 11
                        color: segmentText.color
                    }
                    Text {
                        id: segmentText
                        anchors.verticalCenter: parent.verticalCenter
                        text: Texts.tr(segment.modelData.label)
                        font: Font.sans(12, segment.selected ? Font.Semibold : Font.Medium)
                        color: segment.selected ? ButtonLook.darkText()
                                                : Qt.alpha(Calm.label(1, Appearance.dark), 0.78 * Calm.label(1, Appearance.dark).a)
                        maximumLineCount: 1
                    }
                }
                TapHandler {
                    // The tap is the segment's alone, so nothing under a sheet the control sits in hears it.
                    gesturePolicy: TapHandler.ReleaseWithinBounds
                    onTapped: root.chosen(segment.modelData.value)
                }
            }
        }
    }
}
