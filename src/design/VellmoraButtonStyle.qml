import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// The persona's button: a card-coloured capsule with a sweeping gold rim and the sparkles icon.
T.Button {
    id: control

    readonly property int style: ButtonLook.Vellmora
    property bool drawsMotionStill: false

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
    Behavior on scale { NumberAnimation { duration: 250; easing.type: Easing.OutBack; easing.overshoot: 1.2 } }

    contentItem: VellmoraLabelStyle {
        text: control.text
        font: control.font
        color: Appearance.goldSoft
        minimumScale: ButtonLook.minimumScale(control.style)
    }
    background: Item {
        GradientShape {
            anchors.fill: parent
            radius: -1
            fillColors: [Appearance.card, Appearance.cardDeep]
        }
        RimSweepLayer {
            objectName: "vellmoraRim"
            lineWidth: ButtonLook.rimWidth(control.hovered)
            colors: [Qt.alpha(Appearance.gold, 0.25), Appearance.goldSoft, Qt.alpha("white", 0.9), Qt.alpha(Theme.violet, 0.7),
                Qt.alpha(Appearance.gold, 0.25)]
            duration: 4
            drawsMotionStill: control.drawsMotionStill
        }
        BrightnessWash {
            amount: ButtonLook.brightness(control.style, control.down, control.hovered)
        }
    }
}
