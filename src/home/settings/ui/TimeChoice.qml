import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A time of day as two pickers, hours and minutes; choosing either hands on the whole time.
Row {
    id: root

    property string title
    property int hour
    property int minute
    property var hourOptions: []
    property var minuteOptions: []
    signal chosen(int hour, int minute)

    spacing: 8
    opacity: enabled ? 1 : 0.5

    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: root.title
        font: Font.sans(13)
        color: Calm.label(1, Appearance.dark)
    }
    GlassPicker {
        objectName: root.objectName + "Hour"
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.enabled
        options: root.hourOptions
        selection: root.hour
        current: String(root.hour).padStart(2, "0")
        onChosen: (value) => root.chosen(value, root.minute)
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: ":"
        font: Font.sans(13, Font.Medium)
        color: Calm.label(2, Appearance.dark)
    }
    GlassPicker {
        objectName: root.objectName + "Minute"
        anchors.verticalCenter: parent.verticalCenter
        enabled: root.enabled
        options: root.minuteOptions
        selection: root.minute
        current: String(root.minute).padStart(2, "0")
        onChosen: (value) => root.chosen(root.hour, value)
    }
}
