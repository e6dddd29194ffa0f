import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The calm list's faint rounded wash with its hairline border, behind rows laid out by a list or a column. A plain
// rounded rectangle, which the scene graph draws from its corners and edges at any height: a wash behind a hundred
// rows is as cheap as one behind three, where a painted shape would fill an image of its whole size.
Rectangle {
    radius: 18
    color: Theme.line(0.025, Appearance.dark)
    border.color: Theme.line(0.08, Appearance.dark)
    border.width: 1
}
