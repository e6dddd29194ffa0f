import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A button in the light style: a capsule in the hairline colour at nearly full strength, black text.
T.Button {
    id: control

    readonly property int style: ButtonLook.Light

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: ButtonLook.horizontalPadding(style, false)
    rightPadding: leftPadding
    topPadding: ButtonLook.verticalPadding(style, false)
    bottomPadding: topPadding
    font: Font.sans(ButtonLook.fontSize(style, false), Font.Semibold)
    opacity: ButtonLook.opacity(style, enabled, down)
    scale: ButtonLook.scale(style, down, hovered)
    Behavior on scale { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

    contentItem: GoldIconLabelStyle {
        symbol: control.icon.name
        text: control.text
        font: control.font
        color: "black"
        iconColor: color
    }
    background: GradientShape {
        radius: -1
        fillColors: [Theme.line(ButtonLook.lightFill(control.hovered), Appearance.dark)]
    }
}
