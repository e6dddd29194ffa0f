import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Templates as T
import VellmoraQuibra.Language

// The day's Ridid score as a gold ring with the number and its band word, or before the first check-in a slowly
// turning dashed ring inviting one; a breathing glow behind either. A click opens what the owner gives it.
T.AbstractButton {
    id: ring
    objectName: "zovozRing"

    property bool hasScore: false
    property int score: 0
    // The band word in capitals.
    property string band
    property string tip
    property real size: 96
    readonly property real stroke: 0.07 * size
    readonly property real centre: size / 2

    implicitWidth: size
    implicitHeight: size
    hoverEnabled: true
    ToolTip.visible: hovered
    ToolTip.delay: 500
    ToolTip.text: tip
    contentItem: Item {}

    background: Item {
        width: ring.size
        height: ring.size

        LayerLoop {
            objectName: "zovozGlow"
            anchors.centerIn: parent
            // The glow reaches 0.64 of the size from the centre, beyond the ring, and the loop's layer clips to it.
            width: 1.28 * ring.size
            height: 1.28 * ring.size
            timing: ({
                poses: [{ scale: 0.96 }, { scale: 1.08 }, { scale: 0.96 }],
                times: [0, 0.5, 1],
                duration: 6,
                curve: "easeInOut",
                delay: 0
            })
            Shape {
                width: 1.28 * ring.size
                height: 1.28 * ring.size
                ShapePath {
                    strokeColor: "transparent"
                    fillGradient: RadialGradient {
                        centerX: 0.64 * ring.size
                        centerY: 0.64 * ring.size
                        centerRadius: 0.64 * ring.size
                        focalX: 0.64 * ring.size
                        focalY: 0.64 * ring.size
                        focalRadius: 0.18 * ring.size
                        GradientStop { position: 0; color: Qt.alpha(Appearance.gold, ring.hasScore ? 0.22 : 0.06) }
                        GradientStop { position: 1; color: "transparent" }
                    }
                    PathAngleArc {
                        centerX: 0.64 * ring.size
                        centerY: 0.64 * ring.size
                        radiusX: 0.64 * ring.size
                        radiusY: 0.64 * ring.size
                        startAngle: 0
                        sweepAngle: 360
                    }
                }
            }
        }
        // The track and the arc are kept as pictures, so the breathing glow under them does not stroke them anew.
        Shape {
            anchors.fill: parent
            layer.enabled: true
            ShapePath {
                strokeColor: Theme.line(0.08, Appearance.dark)
                strokeWidth: ring.stroke
                fillColor: "transparent"
                capStyle: ShapePath.FlatCap
                PathAngleArc {
                    centerX: ring.centre
                    centerY: ring.centre
                    radiusX: ring.centre - ring.stroke / 2
                    radiusY: ring.centre - ring.stroke / 2
                    startAngle: 0
                    sweepAngle: 360
                }
            }
        }
        // The arc as a band with round ends, filled with a gradient around the centre, so the software renderer
        // draws it too.
        Shape {
            id: arc
            objectName: "zovozArc"
            anchors.fill: parent
            layer.enabled: true
            visible: ring.hasScore && ring.score > 0
            readonly property real sweep: 3.6 * Math.min(Math.max(ring.score, 0), 100)
            readonly property real end: (-90 + sweep) * Math.PI / 180
            readonly property real inner: ring.centre - ring.stroke

            ShapePath {
                strokeColor: "transparent"
                strokeWidth: -1
                fillGradient: ConicalGradient {
                    centerX: ring.centre
                    centerY: ring.centre
                    angle: 90
                    GradientStop { position: 0; color: Theme.brass }
                    GradientStop { position: 0.25; color: Appearance.goldSoft }
                    GradientStop { position: 0.5; color: Qt.rgba(1, 1, 1, 0.9) }
                    GradientStop { position: 0.75; color: Appearance.goldSoft }
                    GradientStop { position: 1; color: Theme.brass }
                }
                PathAngleArc {
                    centerX: ring.centre
                    centerY: ring.centre
                    radiusX: ring.centre
                    radiusY: ring.centre
                    startAngle: -90
                    sweepAngle: arc.sweep
                }
                PathArc {
                    x: ring.centre + arc.inner * Math.cos(arc.end)
                    y: ring.centre + arc.inner * Math.sin(arc.end)
                    radiusX: ring.stroke / 2
                    radiusY: ring.stroke / 2
                }
                PathAngleArc {
                    moveToStart: false
                    centerX: ring.centre
                    centerY: ring.centre
                    radiusX: arc.inner
                    radiusY: arc.inner
                    startAngle: -90 + arc.sweep
                    sweepAngle: -arc.sweep
                }
                PathArc {
                    x: ring.centre
                    y: 0
                    radiusX: ring.stroke / 2
                    radiusY: ring.stroke / 2
                }
            }
        }
        LayerLoop {
            objectName: "zovozInvite"
            anchors.fill: parent
            visible: !ring.hasScore
            loopEnabled: !ring.hasScore
            timing: ({
                poses: [{ turn: 0 }, { turn: 1 }],
                times: [0, 1],
                duration: 30,
                curve: "linear",
                delay: 0
            })
            Shape {
                width: ring.size
                height: ring.size
                ShapePath {
                    strokeColor: Qt.alpha(Appearance.goldSoft, 0.35)
                    strokeWidth: 1
                    fillColor: "transparent"
                    strokeStyle: ShapePath.DashLine
                    dashPattern: [3, 5]
                    PathAngleArc {
                        centerX: ring.centre
                        centerY: ring.centre
                        radiusX: ring.centre - 0.5
                        radiusY: ring.centre - 0.5
                        startAngle: 0
                        sweepAngle: 360
                    }
                }
            }
        }
        Column {
            anchors.centerIn: parent
            spacing: ring.hasScore ? 0 : 2

            Text {
                objectName: "zovozNumber"
                anchors.horizontalCenter: parent.horizontalCenter
                text: ring.hasScore ? ring.score : Texts.tr("Ridid")
                font: Font.serif(ring.size * (ring.hasScore ? 0.27 : 0.16), Font.SerifSemibold)
                color: Calm.label(1, Appearance.dark)
            }
            // A long band word (or a long translation) shrinks to stay inside the ring.
            Text {
                objectName: "zovozBand"
                anchors.horizontalCenter: parent.horizontalCenter
                scale: Math.min(1, (ring.size - 4 * ring.stroke) / Math.max(1, implicitWidth))
                text: ring.hasScore ? ring.band : Texts.tr("CHECK IN")
                font: Calm.tracked(Font.mono(8, Font.Semibold), 1.2)
                color: Appearance.goldSoft
            }
        }
    }
}
