import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A short bright dash running along a shape's outline, made for this item's bounds.
OutlineLightView {
    anchors.fill: parent
}
