import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import QtQuick.Templates as T
import VellmoraQuibra.Language

// One habit on the habits page: the ring that counts a tap, its name and run, its week and today's count. A double
// click or "Edit…" opens its editor; "Delete habit" removes it at once.
Item {
    id: row
    objectName: "habitRow"

    // {id, name, symbol, due, done, countText, progress, help, subtitle, dots} from the page's model.
    required property var habit
    signal tapped()
    signal edit()
    signal remove()

    implicitHeight: Math.max(38, texts.implicitHeight, counter.implicitHeight) + 24

    Rectangle {
        anchors.fill: parent
        color: hover.hovered ? Theme.line(0.04, Appearance.dark) : "transparent"
    }
    HoverHandler { id: hover }
    TapHandler {
        acceptedButtons: Qt.LeftButton
        onDoubleTapped: row.edit()
    }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: {
            menu.active = true
            menu.item.popup()
        }
    }
    // Made on the first right click: a page of habits opens without a menu for each.
    Loader {
        id: menu
        active: false
        sourceComponent: FittingMenu {
            FittingMenuItem { text: Texts.tr("Edit…"); onTriggered: row.edit() }
            FittingMenuItem { objectName: "deleteHabit"; text: Texts.tr("Delete habit"); onTriggered: row.remove() }
        }
    }

    T.AbstractButton {
        id: ring
        objectName: "habitTap"
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        width: 38
        height: 38
        hoverEnabled: true
        onClicked: row.tapped()
        ToolTip.visible: hovered
        ToolTip.delay: 500
        ToolTip.text: row.habit.help
        contentItem: Item {}
        background: Item {
            Rectangle {
                anchors.fill: parent
                radius: width / 2
                color: "transparent"
                border.width: 3
                border.color: Theme.line(0.14, Appearance.dark)
            }
            Shape {
                anchors.fill: parent
                visible: row.habit.progress > 0
                ShapePath {
                    strokeColor: Appearance.goldSoft
                    strokeWidth: 3
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: 19
                        centerY: 19
                        radiusX: 17.5
                        radiusY: 17.5
                        startAngle: -90
                        sweepAngle: 360 * row.habit.progress
                    }
                }
            }
            Rectangle {
                objectName: "habitDoneDisc"
                visible: row.habit.done
                anchors.fill: parent
                anchors.margins: 4
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.brassSoft }
                    GradientStop { position: 1; color: Theme.brass }
                }
            }
            Symbol {
                anchors.centerIn: parent
                name: row.habit.done ? "checkmark" : row.habit.symbol
                size: row.habit.done ? 12 : 13
                color: row.habit.done ? Qt.rgba(0.16, 0.12, 0.04, 1) : Appearance.goldSoft
                opacity: row.habit.done || row.habit.due ? 1 : 0.4
            }
        }
    }
    Column {
        id: texts
        anchors.left: ring.right
        anchors.leftMargin: 14
        anchors.right: dots.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 3
        Text {
            objectName: "habitName"
            width: parent.width
            text: row.habit.name
            font: Font.sans(15, Font.Semibold)
            color: Calm.label(row.habit.due ? 1 : 2, Appearance.dark)
            elide: Text.ElideRight
        }
        Text {
            objectName: "habitSubtitle"
            width: parent.width
            text: row.habit.subtitle
            font: Font.sans(11.5)
            color: Calm.label(2, Appearance.dark)
            elide: Text.ElideRight
        }
    }
    WeekDots {
        id: dots
        anchors.right: counter.left
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        dots: row.habit.dots
    }
    Column {
        id: counter
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(54, count.implicitWidth)
        Text {
            id: count
            objectName: "habitCount"
            anchors.right: parent.right
            text: row.habit.countText
            font: Font.mono(17, Font.Semibold)
            color: row.habit.done ? Appearance.goldSoft : Calm.label(1, Appearance.dark)
        }
        Text {
            anchors.right: parent.right
            text: Texts.tr("today")
            font: Font.sans(10)
            color: Calm.label(3, Appearance.dark)
        }
    }
}
