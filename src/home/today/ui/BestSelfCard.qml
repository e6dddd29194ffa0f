import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Day
import VellmoraQuibra.Vision
import VellmoraQuibra.Home.Today

// Who the user wants to be beside what today shows: the best line and the values, the day score on its road against
// the usual one with the week's bars and the breakdown, what has been logged, the newest vision picture, and the
// open steps that would add the most.
Item {
    id: card
    objectName: "bestSelfCard"

    required property BestSelfCardModel viewModel

    implicitHeight: body.implicitHeight + 44

    GradientShape {
        anchors.fill: parent
        radius: 22
        fillColors: [Qt.alpha(Appearance.card, 0.9), Qt.alpha(Appearance.cardDeep, 0.92)]
        fillStart: Qt.point(0, 0)
        fillEnd: Qt.point(1, 1)
        strokeColors: [Qt.alpha(Appearance.goldSoft, 0.4), Theme.line(0.05, Appearance.dark)]
        strokeStart: Qt.point(0, 0)
        strokeEnd: Qt.point(1, 1)
        strokeWidth: 1
    }

    ColumnLayout {
        id: body
        x: 22
        y: 22
        width: card.width - 44
        spacing: 20

        // Who the user wants to be, and the week's bars.
        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 6

                Text {
                    text: Calm.eyebrowText(Texts.tr("YOUR BEST SELF"))
                    font: Calm.tracked(Font.mono(9, Font.Semibold), 1.8)
                    color: Appearance.goldSoft
                }
                Flow {
                    objectName: "unnamedRow"
                    Layout.fillWidth: true
                    visible: !card.viewModel.named
                    spacing: 12

                    Text {
                        text: Texts.tr("Name who you want to be.")
                        font: Font.serif(26, Font.SerifSemibold)
                        color: Calm.label(1, Appearance.dark)
                    }
                    SecondaryButtonStyle {
                        objectName: "writeDharma"
                        text: QT_TRID_NOOP("Write your dharma")
                        onClicked: card.viewModel.writeDharma()
                    }
                }
                Text {
                    Layout.fillWidth: true
                    visible: !card.viewModel.named
                    text: Texts.tr("One line in your own words. Each day is measured against it.")
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                    wrapMode: Text.WordWrap
                }
                Text {
                    objectName: "bestLine"
                    Layout.fillWidth: true
                    visible: card.viewModel.named
                    text: card.viewModel.bestLine
                    font: Font.serif(26, Font.SerifSemibold)
                    color: Calm.label(1, Appearance.dark)
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "values"
                    Layout.fillWidth: true
                    visible: card.viewModel.values !== ""
                    text: card.viewModel.values
                    font: Calm.tracked(Font.mono(9, Font.Semibold), 1.4)
                    color: Qt.alpha(Appearance.goldSoft, 0.8)
                    wrapMode: Text.WordWrap
                }
            }
            T.AbstractButton {
                id: weekButton
                objectName: "weekButton"
                Layout.alignment: Qt.AlignTop
                hoverEnabled: true
                implicitWidth: weekColumn.implicitWidth
                implicitHeight: weekColumn.implicitHeight
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: Texts.tr("What makes up today's score")
                onClicked: breakdown.open()

                contentItem: Column {
                    id: weekColumn
                    spacing: 4

                    ScoreWeekBars {
                        anchors.right: parent.right
                        scoreModel: card.viewModel.scoreModel
                    }
                    Text {
                        anchors.right: parent.right
                        text: Calm.eyebrowText(Texts.tr("THIS WEEK"))
                        font: Calm.tracked(Font.mono(8, Font.Semibold), 1.4)
                        color: Calm.label(3, Appearance.dark)
                    }
                }

                Popup {
                    id: breakdown
                    objectName: "breakdown"
                    y: weekButton.height + 8
                    x: weekButton.width - width
                    width: 340
                    padding: 18
                    // Kept inside the window: moved up when the room below is short, and its rows scroll when the
                    // window is shorter than they are.
                    margins: 12
                    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

                    background: GradientShape {
                        radius: 16
                        fillColors: [Appearance.cardDeep]
                        strokeColors: [Theme.line(0.12, Appearance.dark)]
                        strokeWidth: 1
                    }
                    // Built while shown: the breakdown's rows are not needed for the page's first frame.
                    contentItem: ScrollIfTall {
                        id: breakdownScroll

                        maxHeight: breakdown.Overlay.overlay
                                   ? breakdown.Overlay.overlay.height - 2 * breakdown.margins - breakdown.topPadding
                                     - breakdown.bottomPadding
                                   : Number.MAX_VALUE

                        Loader {
                            // The points stay clear of the scroll bar.
                            width: parent.width - (breakdownScroll.scrolling ? 14 : 0)
                            active: breakdown.opened || breakdown.visible
                            sourceComponent: DayScoreBreakdown {
                                scoreModel: card.viewModel.scoreModel
                            }
                        }
                    }
                }
            }
        }

        // Today's score on its road, what has been logged, and the medallion.
        RowLayout {
            Layout.fillWidth: true
            spacing: 16

            T.AbstractButton {
                objectName: "scoreButton"
                hoverEnabled: true
                implicitWidth: 72
                implicitHeight: scoreColumn.implicitHeight
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: Texts.tr("Today's Day score: what makes it up")
                onClicked: breakdown.open()

                contentItem: Column {
                    id: scoreColumn

                    Text {
                        objectName: "scoreNumber"
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: card.viewModel.score
                        font: Font.serif(40, Font.SerifSemibold)
                        color: Appearance.gold
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Calm.eyebrowText(Texts.tr("RIGHT NOW"))
                        font: Calm.tracked(Font.mono(8, Font.Semibold), 1.4)
                        color: Calm.label(3, Appearance.dark)
                    }
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Item {
                    id: road
                    objectName: "road"
                    Layout.fillWidth: true
                    implicitHeight: 18

                    Rectangle {
                        id: track
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width
                        height: 10
                        radius: 5
                        color: Theme.line(0.06, Appearance.dark)
                        border.color: Theme.line(0.14, Appearance.dark)
                        border.width: 1
                    }
                    Rectangle {
                        objectName: "roadFill"
                        anchors.verticalCenter: parent.verticalCenter
                        width: Math.max(10, road.width * card.viewModel.scoreFraction)
                        height: 10
                        radius: 5
                        gradient: Gradient {
                            orientation: Gradient.Horizontal
                            GradientStop { position: 0; color: Qt.alpha(Appearance.gold, 0.45) }
                            GradientStop { position: 1; color: Appearance.goldSoft }
                        }
                        Behavior on width {
                            enabled: !MotionState.reduceMotion
                            SpringAnimation { spring: 110; damping: 21; epsilon: 0.25 }
                        }
                    }
                    Rectangle {
                        objectName: "usualMarker"
                        visible: card.viewModel.hasUsual
                        x: road.width * card.viewModel.usualFraction - 1
                        width: 2
                        height: 18
                        color: Theme.line(0.5, Appearance.dark)

                        HoverHandler { id: usualHover }
                        ToolTip.visible: usualHover.hovered
                        ToolTip.text: card.viewModel.usualHelp
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6

                    Text {
                        objectName: "nowLine"
                        Layout.fillWidth: true
                        text: card.viewModel.nowLine
                        font: Font.sans(12)
                        color: Calm.label(2, Appearance.dark)
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Item { implicitWidth: 8 }
                    Text {
                        objectName: "pointsText"
                        text: card.viewModel.pointsText
                        font: Font.sans(12, Font.Semibold)
                        color: Appearance.goldSoft
                    }
                    Text {
                        objectName: "comparison"
                        visible: card.viewModel.comparison !== ""
                        text: card.viewModel.comparison
                        font: Font.sans(12)
                        color: Calm.label(2, Appearance.dark)
                    }
                }
            }
            T.AbstractButton {
                objectName: "medallion"
                hoverEnabled: true
                implicitWidth: 72
                implicitHeight: medallionColumn.implicitHeight
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: card.viewModel.medallionHelp
                onClicked: card.viewModel.openMedallion()

                contentItem: Column {
                    id: medallionColumn
                    spacing: 4

                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 52
                        height: 52

                        SoftShadow {
                            color: Qt.alpha(Appearance.gold, 0.35)
                            radius: 8
                            shapeRadius: 26
                        }
                        GradientShape {
                            anchors.fill: parent
                            radius: 26
                            radial: true
                            fillColors: [Qt.alpha(Appearance.gold, 0.3), Appearance.cardDeep]
                        }
                        VisionPicture {
                            id: picture
                            objectName: "medallionPicture"
                            anchors.fill: parent
                            radius: 26
                            images: card.viewModel.images
                            name: card.viewModel.medallionName
                        }
                        TorvanelMark {
                            anchors.centerIn: parent
                            height: 12
                            visible: !picture.ready
                        }
                        Rectangle {
                            anchors.fill: parent
                            radius: 26
                            color: "transparent"
                            border.width: 1.5
                            border.color: Appearance.goldSoft
                        }
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: Calm.eyebrowText(Texts.tr("BEST SELF"))
                        font: Calm.tracked(Font.mono(8, Font.Semibold), 1.4)
                        color: Appearance.goldSoft
                    }
                }
            }
        }

        // The open steps that would add the most.
        ColumnLayout {
            objectName: "steps"
            Layout.fillWidth: true
            visible: card.viewModel.steps.length > 0
            spacing: 10

            Text {
                text: Calm.eyebrowText(Texts.tr("TO GET CLOSER"))
                font: Calm.tracked(Font.mono(9, Font.Semibold), 1.8)
                color: Calm.label(3, Appearance.dark)
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 10

                Repeater {
                    model: card.viewModel.steps

                    StepTile {
                        required property var modelData
                        required property int index

                        objectName: "stepTile" + index
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        number: modelData.number
                        symbol: modelData.symbol
                        title: modelData.title
                        points: modelData.points
                        onClicked: card.viewModel.openStep(index)
                    }
                }
            }
        }
    }
}
