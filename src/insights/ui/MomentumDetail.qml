import VellmoraQuibra.Design
import QtQuick
import QtQuick.Layouts
import VellmoraQuibra.Language

// The momentum detail: the day, the week and the month, each with its showing-up bar and the change of the Ridid
// score, and the line that explains them.
ColumnLayout {
    id: root
    objectName: "momentumDetail"

    // {name, kept, span, before, delta, fill, mark} per period
    required property var rows

    spacing: 14

    Repeater {
        model: root.rows
        delegate: RowLayout {
            required property var modelData
            objectName: "momentumRow"
            Layout.fillWidth: true
            spacing: 8
            Text {
                // Room for the longest period name of the languages offered ("Hebdomadaire", "Wöchentlich").
                Layout.preferredWidth: 120
                text: modelData.name
                font: Font.sans(14, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
                elide: Text.ElideRight
            }
            ShowingUpBar {
                Layout.fillWidth: true
                fill: modelData.fill
                mark: modelData.mark
            }
            Text {
                objectName: "momentumDelta"
                Layout.preferredWidth: 50
                horizontalAlignment: Text.AlignRight
                text: modelData.delta
                font: Font.mono(13, Font.Semibold)
                color: Calm.label(1, Appearance.dark)
            }
        }
    }
    Text {
        Layout.fillWidth: true
        text: Texts.tr("Bars show days kept in each period; the white mark is the period before. " +
                       "The number is your Ridid change.")
        font: Font.sans(11)
        color: Calm.label(3, Appearance.dark)
        wrapMode: Text.Wrap
    }
}
