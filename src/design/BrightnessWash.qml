import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// Brightens (positive amount) or darkens (negative) the capsule under it.
GradientShape {
    property real amount: 0

    anchors.fill: parent
    radius: -1
    visible: amount !== 0
    fillColors: [amount > 0 ? Qt.alpha("white", amount) : Qt.alpha("black", -amount)]
}
