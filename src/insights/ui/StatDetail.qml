import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Insights

// The detail of a charted stat inside its sheet: the essence beam for essence, three figures, the chart over the
// chosen days with its empty-state line, a legend for the inner world and the line under the chart.
ColumnLayout {
    id: root
    objectName: "statDetailView"

    required property StatDetailModel viewModel
    // The stat's stored name and the chosen number of days, as the sheet binds them.
    required property string kind
    required property int range

    spacing: 16

    Binding {
        target: root.viewModel
        property: "kind"
        value: root.kind
    }
    Binding {
        target: root.viewModel
        property: "range"
        value: root.range
    }

    EssenceScale {
        objectName: "essenceScale"
        Layout.fillWidth: true
        // Room for the end of the beam that rises above the scene at its full tilt.
        Layout.topMargin: 20
        visible: root.viewModel.section === StatDetailModel.Essence
        dusa: root.viewModel.dusa
        orlin: root.viewModel.orlin
        balance: root.viewModel.balance
    }

    RowLayout {
        objectName: "statFigures"
        Layout.fillWidth: true
        visible: root.viewModel.section !== StatDetailModel.None
        spacing: 14
        Repeater {
            model: root.viewModel.figures
            delegate: Figure {
                required property var modelData
                objectName: "statFigure"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: modelData.label
                value: modelData.value
                hint: modelData.hint
            }
        }
    }

    // The chart, made only for a kind that has one.
    Loader {
        Layout.fillWidth: true
        Layout.preferredHeight: root.viewModel.chartHeight
        active: root.viewModel.section !== StatDetailModel.None
        sourceComponent: Item {
            StatChart {
                anchors.fill: parent
                viewModel: root.viewModel
            }
            Text {
                objectName: "chartEmpty"
                anchors.centerIn: parent
                width: parent.width - 40
                horizontalAlignment: Text.AlignHCenter
                visible: root.viewModel.empty
                text: root.viewModel.emptyText
                font: Font.sans(13)
                color: Calm.label(2, Appearance.dark)
                wrapMode: Text.Wrap
            }
        }
    }

    // The two details without a chart.
    Loader {
        Layout.fillWidth: true
        active: root.kind === "streak"
        visible: active
        sourceComponent: Column {
            spacing: 12
            // Share the streak, where the composition root gave the share.
            Loader {
                anchors.right: parent.right
                active: root.viewModel.share !== null
                sourceComponent: ShareStreakButton {
                    share: root.viewModel.share
                }
            }
            StreakCalendar {
                width: parent.width
                calendar: root.viewModel.calendar
            }
        }
    }
    Loader {
        Layout.fillWidth: true
        active: root.kind === "momentum"
        visible: active
        sourceComponent: MomentumDetail {
            rows: root.viewModel.momentumRows
        }
    }

    Row {
        objectName: "feelingLegend"
        visible: root.viewModel.section === StatDetailModel.Inner
        spacing: 14
        Legend {
            color: Appearance.goldSoft
            text: QT_TRID_NOOP("Positive")
        }
        Legend {
            color: Theme.violet
            text: QT_TRID_NOOP("Negative")
        }
    }

    Text {
        objectName: "statNote"
        Layout.fillWidth: true
        visible: root.viewModel.note !== ""
        text: root.viewModel.note
        font: Font.sans(root.viewModel.noteIsFootnote ? 11 : 12)
        color: Calm.label(root.viewModel.noteIsFootnote ? 3 : 2, Appearance.dark)
        wrapMode: Text.Wrap
    }

    // The detail keeps to the top of the space the sheet gives it.
    Item {
        Layout.fillHeight: true
    }
}
