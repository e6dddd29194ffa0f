import VellmoraQuibra.Design
import QtQuick
import QtQuick.Shapes

// The sky under the travelled part of the day: the closed outline the model computes, washed in gold that fades
// towards the horizon.
Shape {
    id: sky

    property var points: []
    // Where the wash is faintest: the horizon.
    property real horizon: height

    ShapePath {
        strokeColor: "transparent"
        fillGradient: LinearGradient {
            x1: 0
            y1: 0
            x2: 0
            y2: sky.horizon
            GradientStop { position: 0; color: Qt.alpha(Appearance.gold, 0.24) }
            GradientStop { position: 1; color: Qt.alpha(Appearance.gold, 0.03) }
        }
        PathPolyline { path: sky.points }
    }
}
