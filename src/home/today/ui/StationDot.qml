import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// One station of the day on the arc: its dot (filled once done, a partial ring for the tasks, a pulsing halo for the
// next one) and its title. A click opens the station; a station done on the spot opens the arc's one popover beside
// the face.
T.AbstractButton {
    id: dot
    objectName: "station_" + station.id

    required property var station
    required property DayPictureModel viewModel
    readonly property bool isOpen: viewModel.openId === station.id

    hoverEnabled: true
    implicitWidth: face.implicitWidth
    implicitHeight: face.implicitHeight
    ToolTip.visible: hovered && !isOpen
    ToolTip.delay: 500
    ToolTip.text: station.detail
    onClicked: viewModel.open(station.id)

    contentItem: Item {}
    background: Column {
        id: face
        spacing: 6
        scale: dot.hovered ? 1.12 : 1
        Behavior on scale {
            enabled: !MotionState.reduceMotion
            // A critically damped spring of 0.15 s settles like this.
            NumberAnimation { duration: 150; easing.type: Easing.OutCubic }
        }

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 30
            height: 30

            // Only the next station breathes, so only its halo is built.
            Loader {
                anchors.centerIn: parent
                active: dot.station.next
                sourceComponent: Component {
                    LayerLoop {
                        objectName: "stationHalo"
                        width: 42
                        height: 42
                        // The ring is drawn at full strength and faded by the loop alone (0.9 and 0.35 of its 0.6):
                        // the same look, and the loop's frame rate follows the change of opacity the eye really sees,
                        // 8 frames a second instead of 24, each of which repaints the window.
                        timing: ({
                            poses: [{ scale: 0.95, opacity: 0.54 }, { scale: 1.12, opacity: 0.21 },
                                    { scale: 0.95, opacity: 0.54 }],
                            times: [0, 0.5, 1],
                            duration: 3.6,
                            curve: "easeInOut",
                            delay: 0
                        })
                        Rectangle {
                            width: 42
                            height: 42
                            radius: 21
                            color: "transparent"
                            border.width: 1.5
                            border.color: Appearance.goldSoft
                        }
                    }
                }
            }
            SoftShadow {
                visible: dot.station.done || dot.station.next
                color: Qt.alpha(Appearance.gold, dot.station.done ? 0.55 : 0.35)
                radius: 8
                shapeRadius: -1
            }
            Rectangle {
                objectName: "stationDisc"
                anchors.fill: parent
                radius: 15
                gradient: Gradient {
                    GradientStop { position: 0; color: dot.station.done ? Theme.brassSoft : Appearance.cardDeep }
                    GradientStop { position: 1; color: dot.station.done ? Theme.brass : Appearance.cardDeep }
                }
                border.width: 1
                border.color: dot.station.done ? Qt.rgba(1, 1, 1, 0.55)
                              : dot.hovered ? Qt.alpha(Appearance.goldSoft, 0.7) : Theme.line(0.18, Appearance.dark)
            }
            Shape {
                objectName: "stationProgress"
                anchors.fill: parent
                visible: dot.station.progress > 0
                // Kept as a picture under the next station's breathing halo; drawn directly while the hover scales it.
                layer.enabled: !dot.hovered
                ShapePath {
                    strokeColor: Appearance.goldSoft
                    strokeWidth: 2
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 15
                        centerY: 15
                        radiusX: 14
                        radiusY: 14
                        startAngle: -90
                        sweepAngle: 360 * dot.station.progress
                    }
                }
            }
            Symbol {
                objectName: "stationSymbol"
                anchors.centerIn: parent
                name: dot.station.done ? "checkmark" : dot.station.symbol
                size: dot.station.done ? 11 : 12
                color: dot.station.done ? Qt.rgba(0.16, 0.12, 0.04, 1) : Qt.alpha(Appearance.goldSoft, 0.85)
            }
        }
        Text {
            objectName: "stationLabel"
            anchors.horizontalCenter: parent.horizontalCenter
            text: dot.station.label
            font: Font.sans(11, dot.station.next ? Font.Semibold : Font.Medium)
            color: dot.station.done ? Appearance.goldSoft : Calm.label(dot.station.next ? 1 : 2, Appearance.dark)
        }
    }
}
