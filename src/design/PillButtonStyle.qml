import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// The large capsule in the middle of a plan card: gold (a brass gradient with dark text) for the card
// of the gold style, plain (a faint glass capsule) for the others. The text is translated here; callers
// pass it untranslated.
T.Button {
    id: control

    property bool gold: false

    hoverEnabled: true
    implicitWidth: Math.max(PillLook.labelMinimumWidth(), implicitContentWidth) + leftPadding + rightPadding
    implicitHeight: Math.max(PillLook.labelMinimumHeight(), implicitContentHeight)
    leftPadding: PillLook.padding()
    rightPadding: leftPadding
    font: Font.sans(PillLook.labelFontSize(), Font.Semibold)
    opacity: PillLook.opacity(enabled)
    scale: PillLook.scale(down, hovered)
    Behavior on scale { SpringAnimation { spring: 6; damping: 0.7 } }

    contentItem: Text {
        text: Texts.tr(control.text)
        font: control.font
        color: control.gold ? PillLook.goldText() : Calm.label(1, Appearance.dark)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    background: Item {
        SoftShadow {
            visible: control.gold
            color: Qt.alpha(Theme.brass, PillLook.shadowOpacity(control.gold, control.hovered))
            radius: PillLook.shadowRadius(control.hovered)
            offsetY: 2
        }
        GradientShape {
            objectName: "pillFill"
            anchors.fill: parent
            radius: -1
            fillColors: control.gold ? PillLook.goldFill(control.down)
                                     : PillLook.plainFill(control.down).map(a => Theme.line(a, Appearance.dark))
        }
        // The gloss covers only the upper part of the capsule.
        GradientShape {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            anchors.topMargin: 2
            anchors.bottomMargin: 20
            radius: -1
            fillColors: [Qt.alpha("white", PillLook.gloss(control.gold)), Qt.alpha("white", 0)]
            fillEnd: Qt.point(0.5, 0.5)
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            strokeColors: [control.gold ? PillLook.goldRim() : Theme.line(PillLook.plainRim(), Appearance.dark)]
            strokeWidth: 1
        }
    }
}
