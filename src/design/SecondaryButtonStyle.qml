import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A button in the secondary style: a glass capsule of the window's appearance, the label's icon in gold.
T.Button {
    id: control

    property bool large: false
    readonly property int style: ButtonLook.Secondary

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: ButtonLook.horizontalPadding(style, large)
    rightPadding: leftPadding
    topPadding: ButtonLook.verticalPadding(style, large)
    bottomPadding: topPadding
    font: Font.sans(ButtonLook.fontSize(style, large), Font.Medium)
    opacity: ButtonLook.opacity(style, enabled, down)
    scale: ButtonLook.scale(style, down, hovered)
    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack; easing.overshoot: 1.2 } }

    contentItem: GoldIconLabelStyle {
        symbol: control.icon.name
        text: control.text
        font: control.font
        color: Qt.alpha(Calm.label(1, Appearance.dark), 0.92 * Calm.label(1, Appearance.dark).a)
        minimumScale: ButtonLook.minimumScale(control.style)
    }
    background: Item {
        readonly property var sheen: ButtonLook.secondarySheen(control.down, control.hovered)

        SoftShadow {
            color: ButtonLook.secondaryShadow(Appearance.dark)
            radius: 8
            offsetY: 3
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            fillColors: [ButtonLook.secondaryGlass(Appearance.dark)]
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            fillColors: [ButtonLook.secondarySheenColor(parent.sheen[0]), ButtonLook.secondarySheenColor(parent.sheen[1])]
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            strokeColors: [Theme.line(0.22, Appearance.dark), Theme.line(0.05, Appearance.dark)]
            strokeWidth: 1
        }
        GradientShape {
            objectName: "secondaryRing"
            anchors.fill: parent
            radius: -1
            strokeColors: [Qt.alpha(Appearance.gold, ButtonLook.secondaryRing(control.hovered))]
            strokeWidth: 1
        }
    }
}
