import VellmoraQuibra.Design
import QtQuick

// A stat tile: a small capitalised label, a large serif number and a one-line hint, the texts as the view model
// translated and formatted them.
Rectangle {
    id: root

    property string label
    property string value
    property string hint

    implicitWidth: column.implicitWidth + 28
    implicitHeight: column.implicitHeight + 28
    radius: 14
    color: Theme.line(0.04, Appearance.dark)

    Column {
        id: column
        x: 14
        y: 14
        width: root.width - 28
        spacing: 3
        Text {
            objectName: "figureLabel"
            width: parent.width
            text: Calm.eyebrowText(root.label)
            font: Calm.tracked(Font.mono(9, Font.Semibold), 1.4)
            color: Qt.alpha(Appearance.gold, 0.9)
            elide: Text.ElideRight
        }
        Text {
            objectName: "figureValue"
            width: parent.width
            text: root.value
            font: Font.serif(26)
            color: Calm.label(1, Appearance.dark)
            elide: Text.ElideRight
        }
        Text {
            objectName: "figureHint"
            width: parent.width
            text: root.hint
            font: Font.sans(11)
            color: Calm.label(2, Appearance.dark)
            elide: Text.ElideRight
        }
    }
}
