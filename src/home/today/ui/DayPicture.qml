import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Insights
import VellmoraQuibra.Home.Today

// The day picture: the header with the next station and its Start button over the day's arc, and beside them the
// Ridid ring, the level and the streak and essence chips. The model learns when the picture is on screen, which
// moves "now" once a minute and lets a day that gets full be celebrated.
Item {
    id: picture
    objectName: "dayPicture"

    required property DayPictureModel viewModel

    implicitWidth: 720
    implicitHeight: Math.max(main.implicitHeight, side.implicitHeight) + 36

    Binding {
        target: picture.viewModel
        property: "shown"
        // Not while hidden or minimised: nothing then needs "now" to move.
        value: picture.visible && picture.Window.visibility !== Window.Hidden
               && picture.Window.visibility !== Window.Minimized
    }
    Component.onDestruction: picture.viewModel.shown = false

    GradientShape {
        anchors.fill: parent
        radius: 22
        fillColors: [Qt.alpha(Appearance.card, 0.85), Qt.alpha(Appearance.cardDeep, 0.9)]
        fillStart: Qt.point(0.5, 0)
        fillEnd: Qt.point(0.5, 1)
        strokeColors: [Qt.alpha(Appearance.goldSoft, 0.28), Theme.line(0.05, Appearance.dark)]
        strokeStart: Qt.point(0.5, 0)
        strokeEnd: Qt.point(0.5, 1)
        strokeWidth: 1
    }

    Column {
        id: main
        x: 22
        y: 18
        width: picture.width - 44 - 45 - side.width
        spacing: 10

        Item {
            objectName: "dayPictureHeader"
            width: parent.width
            implicitHeight: Math.max(words.implicitHeight, start.implicitHeight)

            Column {
                id: words
                anchors.left: parent.left
                anchors.right: start.visible ? start.left : parent.right
                anchors.rightMargin: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4

                Row {
                    spacing: 6
                    Text {
                        text: Calm.eyebrowText(Texts.tr("Today's path"))
                        font: Calm.tracked(Font.mono(9, Font.Semibold), 1.8)
                        color: Appearance.goldSoft
                    }
                    Text {
                        objectName: "dayPictureCount"
                        text: picture.viewModel.count
                        font: Calm.tracked(Font.mono(9, Font.Semibold), 1.4)
                        color: Calm.label(3, Appearance.dark)
                    }
                }
                Text {
                    objectName: "dayPictureTitle"
                    width: parent.width
                    text: picture.viewModel.title
                    font: Font.serif(22, Font.SerifSemibold)
                    color: Calm.label(1, Appearance.dark)
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "dayPictureLine"
                    width: parent.width
                    text: picture.viewModel.line
                    textFormat: Text.PlainText
                    font: Font.sans(12)
                    color: Calm.label(2, Appearance.dark)
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            SecondaryButtonStyle {
                id: start
                objectName: "dayPictureStart"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                visible: picture.viewModel.hasNext
                text: QT_TRID_NOOP("Start")
                icon.name: picture.viewModel.startSymbol
                ToolTip.visible: hovered
                ToolTip.delay: 500
                ToolTip.text: picture.viewModel.line
                onClicked: picture.viewModel.start()
            }
        }
        DayArc {
            width: parent.width
            height: 116
            viewModel: picture.viewModel
        }
    }
    Rectangle {
        objectName: "dayPictureDivider"
        x: main.x + main.width + 22
        y: 18 + 4
        width: 1
        height: picture.height - 36 - 8
        color: Theme.line(0.07, Appearance.dark)
    }
    Column {
        id: side
        objectName: "dayPictureSide"
        x: picture.width - 22 - width
        y: 18
        width: 150
        spacing: 12

        ZovozRing {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 96
            hasScore: picture.viewModel.hasScore
            score: picture.viewModel.score
            band: picture.viewModel.band
            tip: picture.viewModel.ringTip
            onClicked: picture.viewModel.showZovoz()
        }
        LevelBadge {
            anchors.horizontalCenter: parent.horizontalCenter
            viewModel: picture.viewModel.levelBadge
            compact: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8
            MiniStat {
                objectName: "streakChip"
                symbol: "flame.fill"
                tint: picture.viewModel.streakLit ? "orange" : Calm.label(2, Appearance.dark)
                value: picture.viewModel.streak
                help: picture.viewModel.streakTip
                onClicked: picture.viewModel.showStreak()
            }
            MiniStat {
                objectName: "essenceChip"
                symbol: "drop.fill"
                tint: Appearance.gold
                value: picture.viewModel.essence
                help: picture.viewModel.essenceTip
                onClicked: picture.viewModel.showEssence()
            }
        }
    }
}
