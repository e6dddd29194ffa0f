import VellmoraQuibra.Design
import QtQuick
import QtCharts
import VellmoraQuibra.Insights

// The chart of a stat detail on Qt Charts: the Ridid line with its area, points and average, the two feeling lines
// of the inner world, or the bars of essence and authenticity over the plot; series, domains and bars come from
// the view model.
ChartView {
    id: root
    objectName: "statChart"

    required property StatDetailModel viewModel
    readonly property int section: viewModel.section

    antialiasing: true
    backgroundColor: "transparent"
    plotAreaColor: "transparent"
    backgroundRoundness: 0
    dropShadowEnabled: false
    legend.visible: false
    margins.top: 6
    margins.bottom: 0
    margins.left: 0
    margins.right: 6
    animationOptions: ChartView.NoAnimation

    DateTimeAxis {
        id: days
        min: root.viewModel.xFrom
        max: root.viewModel.xTo
        format: root.viewModel.dayFormat
        tickCount: 5
        labelsFont: Font.sans(10)
        labelsColor: Calm.label(2, Appearance.dark)
        gridLineColor: Theme.line(0.06, Appearance.dark)
        color: Theme.line(0.12, Appearance.dark)
    }
    ValueAxis {
        id: values
        min: root.viewModel.yFrom
        max: root.viewModel.yTo
        tickCount: root.viewModel.yTicks
        labelFormat: "%d"
        labelsFont: Font.sans(10)
        labelsColor: Calm.label(2, Appearance.dark)
        gridLineColor: Theme.line(0.06, Appearance.dark)
        color: Theme.line(0.12, Appearance.dark)
    }

    AreaSeries {
        objectName: "rididArea"
        axisX: days
        axisY: values
        visible: root.section === StatDetailModel.Ridid
        color: Qt.alpha(Appearance.gold, 0.18)
        borderWidth: 0
        upperSeries: LineSeries {
            VXYModelMapper {
                model: root.viewModel.points
                xColumn: 0
                yColumn: 1
            }
        }
    }
    LineSeries {
        objectName: "rididLine"
        axisX: days
        axisY: values
        visible: root.section === StatDetailModel.Ridid
        color: Appearance.goldSoft
        width: 2
        VXYModelMapper {
            model: root.viewModel.points
            xColumn: 0
            yColumn: 1
        }
    }
    ScatterSeries {
        objectName: "rididPoints"
        axisX: days
        axisY: values
        visible: root.section === StatDetailModel.Ridid
        color: Appearance.goldSoft
        borderColor: Appearance.goldSoft
        markerSize: root.viewModel.pointSize
        VXYModelMapper {
            model: root.viewModel.points
            xColumn: 0
            yColumn: 1
        }
    }
    LineSeries {
        objectName: "rididAverage"
        axisX: days
        axisY: values
        visible: root.section === StatDetailModel.Ridid
        color: Theme.line(0.25, Appearance.dark)
        width: 1
        style: Qt.DashLine
        VXYModelMapper {
            model: root.viewModel.rule
            xColumn: 0
            yColumn: 1
        }
    }
    LineSeries {
        objectName: "positiveLine"
        axisX: days
        axisY: values
        visible: root.section === StatDetailModel.Inner
        color: Appearance.goldSoft
        width: 2
        pointsVisible: true
        VXYModelMapper {
            model: root.viewModel.points
            xColumn: 0
            yColumn: 1
        }
    }
    LineSeries {
        objectName: "negativeLine"
        axisX: days
        axisY: values
        visible: root.section === StatDetailModel.Inner
        color: Theme.violet
        width: 2
        pointsVisible: true
        VXYModelMapper {
            model: root.viewModel.secondPoints
            xColumn: 0
            yColumn: 1
        }
    }

    DayBars {
        objectName: "dayBars"
        x: root.plotArea.x
        y: root.plotArea.y
        width: root.plotArea.width
        height: root.plotArea.height
        bars: root.viewModel.bars
        topColor: root.section === StatDetailModel.Essence ? Appearance.goldSoft : Appearance.gold
        bottomColor: root.section === StatDetailModel.Essence ? Appearance.gold : Qt.alpha(Appearance.gold, 0.75)
    }
}
