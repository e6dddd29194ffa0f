import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The calm list's faint rounded wash with its hairline border, behind rows laid out by a list or a column.
GradientShape {
    radius: 18
    fillColors: [Theme.line(0.025, Appearance.dark)]
    strokeColors: [Theme.line(0.08, Appearance.dark)]
    strokeWidth: 1
}
