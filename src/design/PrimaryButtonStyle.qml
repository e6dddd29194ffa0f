import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A button in the primary style: the main action, a brass-gold capsule with dark text. The text
// is translated here; callers pass it untranslated.
T.Button {
    id: control

    property bool large: false
    readonly property int style: ButtonLook.Primary

    hoverEnabled: true
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    leftPadding: ButtonLook.horizontalPadding(style, large)
    rightPadding: leftPadding
    topPadding: ButtonLook.verticalPadding(style, large)
    bottomPadding: topPadding
    font: Font.sans(ButtonLook.fontSize(style, large), Font.Semibold)
    opacity: ButtonLook.opacity(style, enabled, down)
    scale: ButtonLook.scale(style, down, hovered)
    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack; easing.overshoot: 1.2 } }

    contentItem: GoldIconLabelStyle {
        symbol: control.icon.name
        text: control.text
        font: control.font
        color: ButtonLook.darkText()
        iconColor: color
        minimumScale: ButtonLook.minimumScale(control.style)
    }
    background: Item {
        SoftShadow {
            color: Qt.alpha(Theme.brass, ButtonLook.primaryShadowOpacity(control.hovered))
            radius: ButtonLook.primaryShadowRadius(control.hovered)
            offsetY: 4
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            fillColors: ButtonLook.primaryFill(control.down)
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            fillColors: [Qt.alpha("white", ButtonLook.primarySheen(control.down)), Qt.alpha("white", 0)]
            fillEnd: Qt.point(0.5, 0.5)
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            inset: 1.5
            strokeColors: [Qt.alpha(Theme.brassSoft, 0.3)]
            strokeWidth: 2
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            strokeColors: [Qt.alpha("white", ButtonLook.primaryRimTop(control.down)), Qt.alpha("white", 0.05)]
            strokeWidth: 1
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            strokeColors: [ButtonLook.primaryHairline()]
            strokeWidth: 0.5
        }
        BrightnessWash {
            amount: ButtonLook.brightness(control.style, control.down, control.hovered)
        }
    }
}
