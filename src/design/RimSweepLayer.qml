import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A capsule rim along the edge of the space it fills, its colours turning around it.
RimSweepView {
    anchors.fill: parent
}
