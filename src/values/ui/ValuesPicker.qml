import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import VellmoraQuibra.Language
import VellmoraQuibra.Values

// The chips of the twelve presets and the user's own words, the own-words field and the counter. Every rule is
// the picker model's.
Column {
    id: root

    required property ValuesPickerModel picker

    spacing: 12

    GridLayout {
        objectName: "valueChips"
        width: parent.width
        columns: 4
        columnSpacing: 8
        rowSpacing: 8
        Repeater {
            model: root.picker.chips
            T.Button {
                id: chip
                required property var modelData
                objectName: "chip_" + modelData.value
                Layout.fillWidth: true
                Layout.minimumWidth: 10
                Layout.preferredWidth: 10
                enabled: modelData.enabled
                hoverEnabled: true
                topPadding: 9
                bottomPadding: 9
                leftPadding: 6
                rightPadding: 6
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                opacity: enabled ? 1 : 0.4
                onClicked: root.picker.toggle(modelData.value)
                contentItem: Text {
                    text: chip.modelData.label
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    font: Font.sans(13, chip.modelData.chosen ? Font.Semibold : Font.Medium)
                    color: chip.modelData.chosen ? Qt.rgba(0.16, 0.12, 0.04, 1) : Calm.label(1, Appearance.dark)
                }
                background: Rectangle {
                    radius: height / 2
                    color: Theme.line(0.06, Appearance.dark)
                    border.width: 1
                    border.color: chip.modelData.chosen ? Qt.rgba(1, 1, 1, 0.55) : Theme.line(0.14, Appearance.dark)
                    Rectangle {
                        anchors.fill: parent
                        anchors.margins: 1
                        radius: height / 2
                        visible: chip.modelData.chosen
                        gradient: Gradient {
                            GradientStop { position: 0.0; color: Qt.alpha(Theme.brassSoft, 0.92) }
                            GradientStop { position: 1.0; color: Qt.alpha(Theme.brass, 0.78) }
                        }
                    }
                }
            }
        }
    }
    RowLayout {
        width: parent.width
        spacing: 8
        GlassField {
            id: custom
            objectName: "customValue"
            Layout.fillWidth: true
            placeholderText: Texts.tr("Or in your own words")
            onAccepted: root.add()
        }
        SecondaryButtonStyle {
            objectName: "addCustom"
            text: Texts.tr("Add")
            enabled: root.picker.canAdd(custom.text) && !root.picker.full
            onClicked: root.add()
        }
    }
    Text {
        objectName: "valuesCounter"
        text: root.picker.counter
        font: Font.sans(11)
        color: Calm.label(2, Appearance.dark)
    }

    function add() {
        if (root.picker.addCustom(custom.text))
            custom.clear()
    }
}
