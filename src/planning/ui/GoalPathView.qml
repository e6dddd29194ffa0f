import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Templates as T
import VellmoraQuibra.Planning

// A goal's weekly steps as stations on a dotted, waving road to a flag: done steps gold and joined by a gold line,
// the first open one ringed. A click ticks a step. The stations' places are the page model's.
Item {
    id: road
    objectName: "goalPath"

    required property GoalsPageModel viewModel
    // The goal's card from the page model.
    required property var goal

    readonly property var points: road.viewModel.pathPoints(road.goal.steps.length, road.width)
    readonly property real titleWidth: road.viewModel.pathTitleWidth(road.goal.steps.length, road.width)

    implicitHeight: 92

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeColor: Theme.line(0.12, Appearance.dark)
            strokeWidth: 2
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            strokeStyle: ShapePath.DashLine
            dashPattern: [1, 3]
            PathPolyline { path: road.points }
        }
        ShapePath {
            strokeColor: road.goal.doneRun >= 1 ? Appearance.goldSoft : "transparent"
            strokeWidth: 2.5
            fillColor: "transparent"
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            PathPolyline { path: road.points.slice(0, road.goal.doneRun + 1) }
        }
    }
    Repeater {
        model: road.goal.steps
        T.AbstractButton {
            id: station
            required property var modelData
            required property int index
            objectName: "goalStation" + index
            readonly property bool current: index === road.goal.current
            x: road.points[index].x - width / 2
            // The dot sits on the road, its title under it.
            y: road.points[index].y - 11
            width: road.titleWidth
            height: 60
            hoverEnabled: true
            ToolTip.visible: hovered
            ToolTip.delay: 500
            ToolTip.text: station.modelData.tip
            onClicked: road.viewModel.toggleStep(road.goal.id, station.index)
            contentItem: Item {}
            background: Column {
                spacing: 5
                Item {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 22
                    height: 22
                    LayerLoop {
                        objectName: "goalStationGlow"
                        visible: station.current
                        loopEnabled: station.current
                        anchors.centerIn: parent
                        width: 38
                        height: 38
                        timing: road.viewModel.glowTiming
                        Rectangle {
                            width: 38
                            height: 38
                            radius: 19
                            color: Qt.alpha(Appearance.gold, 0.35)
                        }
                    }
                    Rectangle {
                        anchors.fill: parent
                        radius: 11
                        gradient: Gradient {
                            GradientStop { position: 0; color: station.modelData.done ? Theme.brassSoft : Appearance.cardDeep }
                            GradientStop { position: 1; color: station.modelData.done ? Theme.brass : Appearance.cardDeep }
                        }
                        border.width: station.current ? 1.5 : 1
                        border.color: station.modelData.done ? Qt.rgba(1, 1, 1, 0.5)
                                      : station.current ? Appearance.goldSoft : Theme.line(0.2, Appearance.dark)
                    }
                    Symbol {
                        visible: station.modelData.done
                        anchors.centerIn: parent
                        name: "checkmark"
                        size: 9
                        color: Qt.rgba(0.16, 0.12, 0.04, 1)
                    }
                    Text {
                        visible: !station.modelData.done
                        anchors.centerIn: parent
                        text: station.index + 1
                        font: Font.mono(9, Font.Semibold)
                        color: station.current ? Appearance.goldSoft : Calm.label(2, Appearance.dark)
                    }
                }
                Text {
                    width: station.width
                    horizontalAlignment: Text.AlignHCenter
                    text: station.modelData.title
                    font: Font.sans(10)
                    color: station.modelData.done ? Appearance.goldSoft
                           : Calm.label(station.current ? 1 : 2, Appearance.dark)
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
            }
        }
    }
    Column {
        objectName: "goalFlag"
        readonly property point at: road.points[road.points.length - 1]
        x: at.x - width / 2
        y: at.y - 13
        spacing: 5
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 26
            height: 26
            radius: 13
            color: Qt.alpha(Appearance.gold, road.goal.hit ? 0.3 : 0.08)
            Symbol {
                anchors.centerIn: parent
                name: road.goal.flagSymbol
                size: 13
                color: road.goal.hit ? Appearance.goldSoft : Qt.alpha(Appearance.gold, 0.6)
            }
        }
        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: road.goal.percent
            font: Font.mono(10, Font.Semibold)
            color: Appearance.goldSoft
        }
    }
}
