import VellmoraQuibra.Design
import QtQuick
import QtQuick.Shapes
import VellmoraQuibra.Home.Today

// The day from 06:00 to the evening as a shallow arch: the sky under the travelled part, the horizon, the dashed road
// with its travelled stretch in gold, the seven stations on it and the breathing light for "now". It follows the
// picture's model, which moves "now" once a minute while the picture is shown.
Item {
    id: arc
    objectName: "dayArc"

    required property DayPictureModel viewModel
    readonly property real horizonY: height - 40

    // The sky, the horizon and the road change once a minute at most: drawn once into a layer, so the breathing
    // light and the next station's halo above them repaint a cached picture rather than stroking the road anew.
    Item {
        objectName: "arcGround"
        anchors.fill: parent
        layer.enabled: true

        SkyShape {
            objectName: "skyShape"
            anchors.fill: parent
            points: arc.viewModel.sky(arc.width, arc.height, arc.viewModel.fraction)
            horizon: arc.horizonY
        }
        Rectangle {
            objectName: "horizon"
            y: arc.horizonY
            width: arc.width
            height: 1
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "transparent" }
                GradientStop { position: 0.33; color: Theme.line(0.12, Appearance.dark) }
                GradientStop { position: 0.67; color: Theme.line(0.12, Appearance.dark) }
                GradientStop { position: 1; color: "transparent" }
            }
        }
        ArcShape {
            objectName: "roadShape"
            anchors.fill: parent
            points: arc.viewModel.curve(arc.width, arc.height, 1)
            color: Theme.line(0.12, Appearance.dark)
            lineWidth: 1.5
            dashed: true
        }
        ArcShape {
            objectName: "travelledShape"
            anchors.fill: parent
            visible: arc.viewModel.fraction > 0
            points: arc.viewModel.curve(arc.width, arc.height, arc.viewModel.fraction)
            color: Appearance.goldSoft
            lineWidth: 2.5
        }
    }
    // A fixed count of dots whose stations are rebound, so a change of the day never rebuilds a dot (and its open
    // popover).
    Repeater {
        id: dots
        model: arc.viewModel.stationCount
        StationDot {
            required property int index
            readonly property point at: arc.viewModel.point(arc.width, arc.height, station.at)
            station: arc.viewModel.stations[index]
            viewModel: arc.viewModel
            x: at.x - width / 2
            y: at.y - height / 2 + 12
            // The dot's centre sits near the curve; the whole face takes the clicks.
        }
    }
    // One popover for the arc, as one is open at a time: it stands beside the open station's face and follows it
    // when the page's layout moves the picture.
    StationPopover {
        id: popover
        readonly property Item station: arc.viewModel.openIndex >= 0 && dots.count > 0
                                        ? dots.itemAt(arc.viewModel.openIndex) : null
        // The last station opened, which a closing popover stays beside.
        property Item shownAt: null
        parent: shownAt ?? arc
        viewModel: arc.viewModel
        kind: arc.viewModel.openPopover
        x: placement.position.x
        y: placement.position.y
        arrowX: placement.arrowX
        above: placement.above
        onStationChanged: {
            if (station) {
                shownAt = station
                open()
            } else {
                close()
            }
        }
        onClosed: {
            if (station)
                arc.viewModel.close()
        }
        PopoverPlacement {
            id: placement
            anchor: popover.shownAt
            size: Qt.size(popover.width, popover.height)
            active: popover.visible
        }
    }
    NowLight {
        readonly property point at: arc.viewModel.point(arc.width, arc.height, arc.viewModel.fraction)
        x: at.x - width / 2
        y: at.y - height / 2
        enabled: false
    }
}
