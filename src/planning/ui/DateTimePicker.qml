import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// A date-and-time picker of our own: a month page to choose the day, turned by its chevrons, and two tumblers for the
// hour and the minute (in steps of five). It draws the choice and sends the user's picks to it.
Column {
    id: root

    required property DateTimeChoice choice

    spacing: 8

    Item {
        width: parent.width
        height: monthTitle.implicitHeight + 8

        MonthTurnButton {
            objectName: "previousMonth"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.left"
            tip: QT_TRID_NOOP("Previous month")
            onClicked: root.choice.showMonth(-1)
        }
        Text {
            id: monthTitle
            objectName: "monthTitle"
            anchors.centerIn: parent
            text: root.choice.monthTitle
            font: Font.sans(13, Font.Semibold)
            color: Calm.label(1, Appearance.dark)
        }
        MonthTurnButton {
            objectName: "nextMonth"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            symbol: "chevron.right"
            tip: QT_TRID_NOOP("Next month")
            onClicked: root.choice.showMonth(1)
        }
    }

    DayOfWeekRow {
        width: parent.width
        locale: grid.locale
        delegate: Text {
            required property string shortName
            text: shortName
            horizontalAlignment: Text.AlignHCenter
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
        }
    }

    MonthGrid {
        id: grid
        objectName: "monthGrid"
        width: parent.width
        month: root.choice.shownMonth
        year: root.choice.shownYear
        locale: Qt.locale(root.choice.localeName)
        spacing: 2

        delegate: Item {
            id: cell
            required property int day
            required property int month
            required property int year
            required property bool today
            readonly property bool chosen: year === root.choice.chosenYear && month === root.choice.chosenMonth
                                           && day === root.choice.chosenDay
            implicitWidth: dayText.implicitWidth + 8
            implicitHeight: dayText.implicitHeight + 8
            opacity: month === grid.month ? 1 : 0.35

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height)
                height: width
                radius: width / 2
                color: cell.chosen ? Appearance.goldSoft : "transparent"
                border.width: cell.today && !cell.chosen ? 1 : 0
                border.color: Qt.alpha(Appearance.goldSoft, 0.6)
            }
            Text {
                id: dayText
                anchors.centerIn: parent
                text: cell.day
                font: Font.sans(12, cell.chosen ? Font.Semibold : Font.Regular)
                color: cell.chosen ? Appearance.ink : Calm.label(1, Appearance.dark)
            }
            TapHandler {
                onTapped: root.choice.pickDay(cell.year, cell.month, cell.day)
            }
        }
    }

    Row {
        objectName: "timeRow"
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 6

        TimeTumbler {
            objectName: "hourTumbler"
            model: root.choice.hourLabels
            chosen: root.choice.hour
            onPicked: index => root.choice.pickHour(index)
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: ":"
            font: Font.sans(15, Font.Semibold)
            color: Calm.label(2, Appearance.dark)
        }
        TimeTumbler {
            objectName: "minuteTumbler"
            model: root.choice.minuteLabels
            chosen: root.choice.minuteIndex
            onPicked: index => root.choice.pickMinute(index)
        }
    }
}
