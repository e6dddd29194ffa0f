import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A button in the quiet style: a low-emphasis gold text link, underlined on hover. The label
// itself is the clickable area.
T.Button {
    id: control

    readonly property int style: ButtonLook.Quiet
    // The text's colour and how strongly it shows, for a quiet button over a dark panel.
    property color tint: Appearance.goldSoft
    property real tintOpacity: 1

    hoverEnabled: true
    padding: 0
    implicitWidth: implicitContentWidth
    implicitHeight: implicitContentHeight
    font: Font.sans(ButtonLook.fontSize(style, false), Font.Medium)
    opacity: ButtonLook.opacity(style, enabled, down)

    contentItem: Text {
        objectName: "quietText"
        text: Texts.tr(control.text)
        font.family: control.font.family
        font.pointSize: control.font.pointSize
        font.weight: control.font.weight
        font.underline: ButtonLook.quietUnderline(control.hovered)
        color: Qt.alpha(control.tint, control.tintOpacity * ButtonLook.quietTextOpacity(control.enabled, control.hovered))
        maximumLineCount: 1
        Behavior on color { ColorAnimation { duration: 150; easing.type: Easing.OutQuad } }
    }
}
