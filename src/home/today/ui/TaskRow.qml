import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Planning
import VellmoraQuibra.Home.Today

// One of the day's three things: its tick, its text written into today's record as it is typed, struck through once
// done, and while it is written and open, the button that puts it on the calendar.
Item {
    id: row

    required property TasksCardModel viewModel
    required property int index
    readonly property bool done: viewModel.done[index] === true

    implicitWidth: 240
    implicitHeight: Math.max(tick.height, field.implicitHeight, schedule.visible ? schedule.implicitHeight : 0)

    T.AbstractButton {
        id: tick
        objectName: "taskTick" + row.index
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: glyph.size + 4
        height: width
        onClicked: row.viewModel.toggle(row.index)
        contentItem: Item {}
        background: Symbol {
            id: glyph
            objectName: "taskSymbol" + row.index
            name: Calm.rowSymbol(row.done, "circle")
            size: Font.pixels(Font.sans(18))
            color: row.done ? Appearance.gold : Calm.label(2, Appearance.dark)
        }
        // A short bounce whenever the tick changes.
        SequentialAnimation {
            id: bounce
            NumberAnimation { target: glyph; property: "scale"; to: 1.2; duration: 110; easing.type: Easing.OutQuad }
            NumberAnimation { target: glyph; property: "scale"; to: 1; duration: 160; easing.type: Easing.OutBack }
        }
        Connections {
            target: row
            function onDoneChanged() {
                if (!MotionState.reduceMotion)
                    bounce.restart()
            }
        }
    }
    T.TextField {
        id: field
        objectName: "taskField" + row.index
        anchors.left: tick.right
        anchors.leftMargin: 10
        anchors.right: schedule.visible ? schedule.left : parent.right
        anchors.rightMargin: schedule.visible ? 10 : 0
        anchors.verticalCenter: parent.verticalCenter
        text: row.viewModel.texts[row.index] ?? ""
        onTextEdited: row.viewModel.edit(row.index, text)
        placeholderText: row.viewModel.placeholders[row.index] ?? ""
        placeholderTextColor: Calm.label(3, Appearance.dark)
        readonly property font face: Font.sans(15)
        font.family: face.family
        font.pointSize: face.pointSize
        font.weight: face.weight
        font.strikeout: row.done
        color: Calm.label(row.done ? 2 : 1, Appearance.dark)
        selectionColor: Qt.alpha(Appearance.gold, 0.4)
        verticalAlignment: TextInput.AlignVCenter
        padding: 4
        implicitHeight: contentHeight + topPadding + bottomPadding
        // A line longer than the field shows its start until the user edits it.
        autoScroll: activeFocus

        Text {
            objectName: "taskPlaceholder" + row.index
            x: field.leftPadding
            width: field.width - field.leftPadding - field.rightPadding
            height: field.height
            verticalAlignment: Text.AlignVCenter
            visible: field.length === 0 && !field.preeditText
            text: field.placeholderText
            font: field.face
            color: field.placeholderTextColor
            elide: Text.ElideRight
        }
    }
    ScheduleButton {
        id: schedule
        objectName: "taskSchedule" + row.index
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: row.viewModel.schedulable[row.index] === true
        compact: true
        scheduling: row.viewModel.scheduling
        title: row.viewModel.texts[row.index] ?? ""
        notes: row.viewModel.scheduleNotes
    }
}
