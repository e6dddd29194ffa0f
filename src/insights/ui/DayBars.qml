import VellmoraQuibra.Design
import QtQuick

// Bars with rounded ends over a chart's plot area, one a day, placed by the view model in fractions of the area.
Item {
    id: root

    // Each bar as {left, width, height}.
    property var bars: []
    property color topColor
    property color bottomColor

    Repeater {
        model: root.bars
        delegate: Rectangle {
            required property var modelData
            objectName: "dayBar"
            x: modelData.left * root.width
            width: modelData.width * root.width
            height: modelData.height * root.height
            y: root.height - height
            radius: Math.min(3, width / 2)
            gradient: Gradient {
                GradientStop {
                    position: 0
                    color: root.topColor
                }
                GradientStop {
                    position: 1
                    color: root.bottomColor
                }
            }
        }
    }
}
