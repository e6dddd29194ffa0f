import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A single-line field on a full-screen panel. The large one is centred and set in the display serif; the other
// is leading-aligned in the text face. Return submits (`accepted`); the placeholder is translated here. Callers
// set the width.
T.TextField {
    id: control

    property bool large: false
    property string placeholderKey

    implicitWidth: 320
    implicitHeight: contentHeight + topPadding + bottomPadding
    leftPadding: 22
    rightPadding: 22
    topPadding: PanelLook.fieldVerticalPadding(large)
    bottomPadding: PanelLook.fieldVerticalPadding(large)
    font: large ? Font.serif(26, Font.SerifMedium) : Font.sans(15)
    horizontalAlignment: large ? TextInput.AlignHCenter : TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter
    color: "white"
    placeholderText: Texts.tr(placeholderKey)
    placeholderTextColor: Qt.rgba(1, 1, 1, 0.45)
    selectionColor: Qt.alpha(Theme.brass, 0.45)
    opacity: PanelLook.enabledOpacity(enabled)

    Text {
        objectName: "dayFieldPlaceholder"
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height
        horizontalAlignment: control.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
        visible: control.length === 0 && !control.preeditText
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        elide: Text.ElideRight
    }

    background: GradientShape {
        objectName: "dayFieldBackground"
        radius: 18
        fillColors: [Qt.rgba(0, 0, 0, 0.25)]
        strokeColors: [Qt.alpha(Theme.brass, PanelLook.fieldRim(control.large))]
        strokeWidth: control.activeFocus ? 1.5 : 1
    }
}
