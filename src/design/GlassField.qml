import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import QtQuick.Templates as T

// A text field in the glass style: a faint rounded fill with a hairline rim, brighter with a gold
// rim while focused. The caller's font, text and placeholder stay as given.
T.TextField {
    id: control

    implicitWidth: Math.max(200, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(42, contentHeight + topPadding + bottomPadding)
    leftPadding: 14
    rightPadding: 14
    topPadding: 11
    bottomPadding: 11
    font: Font.sans(13)
    color: Calm.label(1, Appearance.dark)
    placeholderTextColor: Calm.label(3, Appearance.dark)
    selectionColor: Qt.alpha(Appearance.gold, 0.4)
    verticalAlignment: TextInput.AlignVCenter

    Text {
        x: control.leftPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height
        verticalAlignment: Text.AlignVCenter
        visible: control.length === 0 && !control.preeditText
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        elide: Text.ElideRight
    }

    background: GradientShape {
        objectName: "glassFieldBackground"
        radius: 12
        fillColors: [Theme.line(FieldLook.fieldFill(control.activeFocus), Appearance.dark)]
        strokeColors: [FieldLook.fieldRimIsGold(control.activeFocus) ? Qt.alpha(Appearance.gold, 0.55) : Theme.line(0.12, Appearance.dark)]
        strokeWidth: 1
    }
}
