import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The standard card: an optional eyebrow above the content, padded 22, over the card gradient
// with a hairline border (one neutral line under increased contrast).
Item {
    id: root

    property string eyebrow
    property bool increasedContrast: false
    default property alias content: column.data

    implicitWidth: column.implicitWidth + 44
    implicitHeight: column.implicitHeight + 44

    GradientShape {
        objectName: "glassBackground"
        anchors.fill: parent
        radius: 22
        fillColors: [Qt.alpha(Appearance.card, 0.92), Qt.alpha(Appearance.cardDeep, 0.92)]
        strokeColors: root.increasedContrast ? [Theme.line(0.45, Appearance.dark)]
                                             : [Theme.line(0.16, Appearance.dark), Qt.alpha(Appearance.gold, 0.18), Theme.line(0.03, Appearance.dark)]
        strokeStart: root.increasedContrast ? Qt.point(0.5, 0) : Qt.point(0, 0)
        strokeEnd: root.increasedContrast ? Qt.point(0.5, 1) : Qt.point(1, 1)
        strokeWidth: Calm.glassBorderWidth(root.increasedContrast)
    }
    Column {
        id: column
        x: 22
        y: 22
        width: root.width - 44
        spacing: 14

        Eyebrow {
            objectName: "glassEyebrow"
            visible: root.eyebrow.length > 0
            text: root.eyebrow
        }
    }
}
