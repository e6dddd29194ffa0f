import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Planning

// A habit's fields for both sheets: its name, how many times a day, its part of the day and the weekdays it is due.
Column {
    id: fields
    objectName: "habitFields"

    required property HabitDraft draft

    spacing: 10

    GlassField {
        objectName: "habitName"
        width: fields.width
        placeholderText: Texts.tr("Habit, e.g. Walk 8–12k steps")
        text: fields.draft.name
        onTextEdited: fields.draft.name = text
    }
    Row {
        spacing: 14
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6
            Repeater {
                model: [["minus", -1], ["plus", 1]]
                T.AbstractButton {
                    id: stepButton
                    required property var modelData
                    required property int index
                    objectName: index === 0 ? "targetLower" : "targetRaise"
                    width: 26
                    height: 26
                    enabled: index === 0 ? fields.draft.canLower : fields.draft.canRaise
                    opacity: enabled ? 1 : 0.35
                    onClicked: fields.draft.target = fields.draft.target + modelData[1]
                    contentItem: Item {}
                    background: Rectangle {
                        radius: 13
                        color: Theme.line(0.06, Appearance.dark)
                        border.width: 1
                        border.color: Theme.line(0.12, Appearance.dark)
                        Symbol {
                            anchors.centerIn: parent
                            name: stepButton.modelData[0]
                            size: 11
                            color: Calm.label(1, Appearance.dark)
                        }
                    }
                }
            }
            Text {
                objectName: "targetText"
                anchors.verticalCenter: parent.verticalCenter
                text: fields.draft.targetText
                font: Font.sans(13)
                color: Calm.label(1, Appearance.dark)
            }
        }
        GlassSegments {
            objectName: "habitPart"
            anchors.verticalCenter: parent.verticalCenter
            options: FieldLook.options(fields.draft.parts)
            selection: fields.draft.part
            onChosen: (value) => fields.draft.part = value
        }
    }
    Row {
        spacing: 6
        Repeater {
            model: fields.draft.weekdays
            T.AbstractButton {
                id: day
                required property string modelData
                required property int index
                objectName: "weekday" + (index + 1)
                width: 30
                height: 30
                onClicked: fields.draft.toggleDay(index + 1)
                contentItem: Item {}
                background: Rectangle {
                    radius: 15
                    color: fields.draft.days[day.index] ? Appearance.goldSoft : Theme.line(0.06, Appearance.dark)
                    Text {
                        anchors.centerIn: parent
                        text: day.modelData
                        font: Font.sans(12, Font.Semibold)
                        color: fields.draft.days[day.index] ? (Appearance.dark ? Qt.rgba(0.16, 0.12, 0.04, 1) : Appearance.card)
                                                             : Calm.label(2, Appearance.dark)
                    }
                }
            }
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Texts.tr("due days")
            font: Font.sans(11)
            color: Calm.label(3, Appearance.dark)
        }
    }
}
