import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Insights

// The streak's calendar: four figures, the month's name, the month's days in weeks (kept days gold and brighter
// when more aligned, covered days violet with a shield, today outlined) and the legend with the shield rule.
ColumnLayout {
    id: root
    objectName: "streakCalendar"

    required property StreakCalendarModel calendar

    spacing: 16

    RowLayout {
        Layout.fillWidth: true
        spacing: 14
        Repeater {
            model: root.calendar.figures
            delegate: Figure {
                required property var modelData
                objectName: "streakFigure"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                label: modelData.label
                value: modelData.value
                hint: modelData.hint
            }
        }
    }

    Text {
        objectName: "streakMonth"
        text: root.calendar.monthTitle
        font: Calm.tracked(Font.mono(10, Font.Semibold), 1.4)
        color: Calm.label(2, Appearance.dark)
    }

    GridLayout {
        objectName: "streakGrid"
        Layout.fillWidth: true
        columns: 7
        columnSpacing: 6
        rowSpacing: 6
        Repeater {
            model: root.calendar.cells
            delegate: Item {
                id: cell
                required property var modelData
                objectName: modelData.blank ? "streakBlank" : "streakDay"
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 1
                implicitHeight: modelData.blank ? 30 : 36

                SoftShadow {
                    visible: !cell.modelData.blank && cell.modelData.kept
                    color: Qt.alpha(Appearance.gold, 0.6 * (cell.modelData.intensity || 0))
                    radius: 6
                    shapeRadius: 9
                }
                Rectangle {
                    anchors.fill: parent
                    visible: !cell.modelData.blank
                    radius: 9
                    color: cell.modelData.covered ? Qt.alpha(Theme.violet, 0.35) : Theme.line(0.04, Appearance.dark)
                    gradient: cell.modelData.kept ? keptFill : null
                    border.width: 1.5
                    border.color: cell.modelData.today ? Appearance.goldSoft : "transparent"
                    Gradient {
                        id: keptFill
                        GradientStop {
                            position: 0
                            color: Qt.alpha(Appearance.goldSoft, cell.modelData.intensity || 0)
                        }
                        GradientStop {
                            position: 1
                            color: Qt.alpha(Appearance.gold, 0.55 * (cell.modelData.intensity || 0))
                        }
                    }
                }
                Symbol {
                    anchors.centerIn: parent
                    visible: !cell.modelData.blank && cell.modelData.covered
                    name: "shield.fill"
                    size: 11
                    color: "white"
                }
                Column {
                    anchors.centerIn: parent
                    visible: !cell.modelData.blank && !cell.modelData.covered
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: cell.modelData.blank ? "" : cell.modelData.day
                        font: Font.mono(11, cell.modelData.kept ? Font.Semibold : Font.Medium)
                        color: cell.modelData.kept ? Qt.rgba(0, 0, 0, 0.82) : Calm.label(2, Appearance.dark)
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        visible: (cell.modelData.score || -1) >= 0
                        text: visible ? cell.modelData.score : ""
                        font: Font.mono(7, Font.Semibold)
                        color: Qt.rgba(0, 0, 0, 0.6)
                    }
                }
                HoverHandler {
                    id: cellHover
                    enabled: (cell.modelData.tip || "") !== ""
                }
                ToolTip.visible: cellHover.hovered
                ToolTip.delay: 600
                ToolTip.text: cell.modelData.tip || ""
            }
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: 14
        Legend {
            color: Qt.alpha(Appearance.gold, 0.5)
            text: QT_TRID_NOOP("Showed up, brighter when more aligned")
        }
        Legend {
            color: Qt.alpha(Theme.violet, 0.35)
            text: QT_TRID_NOOP("Shield")
        }
        Text {
            Layout.fillWidth: true
            text: Texts.tr("Every 7 kept days earns a shield, and you can hold 3. A missed day spends one " +
                           "automatically, so one slip never breaks your streak.")
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
            wrapMode: Text.Wrap
        }
    }
}
