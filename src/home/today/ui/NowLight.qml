import VellmoraQuibra.Design
import QtQuick
import QtQuick.Shapes

// "Now" on the day's arc: a white core in a soft gold halo that breathes while the window is on screen and motion is
// allowed. It takes no clicks.
Item {
    id: light
    objectName: "nowLight"

    width: 44
    height: 44

    LayerLoop {
        objectName: "nowHalo"
        anchors.centerIn: parent
        width: 44
        height: 44
        timing: ({
            poses: [{ scale: 0.85 }, { scale: 1.15 }, { scale: 0.85 }],
            times: [0, 0.5, 1],
            duration: 4.8,
            curve: "easeInOut",
            delay: 0
        })
        Shape {
            width: 44
            height: 44
            ShapePath {
                strokeColor: "transparent"
                fillGradient: RadialGradient {
                    centerX: 22
                    centerY: 22
                    centerRadius: 22
                    focalX: 22
                    focalY: 22
                    focalRadius: 2
                    GradientStop { position: 0; color: Qt.alpha(Appearance.goldSoft, 0.55) }
                    GradientStop { position: 1; color: "transparent" }
                }
                PathAngleArc {
                    centerX: 22
                    centerY: 22
                    radiusX: 22
                    radiusY: 22
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
    }
    Item {
        anchors.centerIn: parent
        width: 7
        height: 7
        SoftShadow {
            color: Appearance.goldSoft
            radius: 4
            shapeRadius: -1
        }
        Rectangle {
            anchors.fill: parent
            radius: 3.5
            color: "white"
        }
    }
}
