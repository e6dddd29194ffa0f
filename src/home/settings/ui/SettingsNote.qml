import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// A quiet explanation under a setting: small, secondary and wrapping over as many lines as it needs.
Text {
    property real size: 11

    width: parent ? parent.width : implicitWidth
    font: Font.sans(size)
    color: Calm.label(2, Appearance.dark)
    wrapMode: Text.Wrap
}
