import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Home.Today

// The balance as a large figure over a track from the unpleasant to the pleasant end, with the marker at its place.
Column {
    id: gauge
    objectName: "spaneGauge"

    required property SpaneCardModel viewModel

    spacing: 6

    Row {
        spacing: 8
        Text {
            id: figure
            objectName: "spaneBalance"
            text: gauge.viewModel.balanceText
            font: Font.serif(34, Font.SerifLight)
            color: Calm.label(1, Appearance.dark)
        }
        Text {
            anchors.baseline: figure.baseline
            text: Texts.tr("balance")
            font: Font.sans(12)
            color: Calm.label(2, Appearance.dark)
        }
    }
    Item {
        id: track
        objectName: "spaneTrack"
        width: gauge.width
        height: 12

        GradientShape {
            anchors.fill: parent
            radius: -1
            fillColors: [Qt.alpha(Theme.orlin, 0.5), Theme.line(0.08, Appearance.dark), Qt.alpha(Appearance.gold, 0.6)]
            fillStart: Qt.point(0, 0.5)
            fillEnd: Qt.point(1, 0.5)
        }
        Rectangle {
            objectName: "spaneMarker"
            x: gauge.viewModel.markerOffset(gauge.viewModel.balance, track.width)
            width: 12
            height: 12
            radius: 6
            color: Theme.brassSoft
        }
    }
}
