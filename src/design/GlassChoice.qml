import VellmoraQuibra.Design
import QtQuick
import QtQuick.Templates as T
import VellmoraQuibra.Language

// A choice chip on the full-screen panels: a glass capsule, filled with gold and lettered in dark ink while
// chosen. The caller decides what a press does and passes the new `chosen`; the text is translated here.
T.Button {
    id: control

    property bool chosen: false

    hoverEnabled: true
    leftPadding: 18
    rightPadding: 18
    topPadding: 10
    bottomPadding: 10
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    font: Font.sans(14, Font.Medium)
    opacity: PanelLook.enabledOpacity(enabled)

    contentItem: Text {
        objectName: "choiceText"
        text: Texts.tr(control.text)
        font: control.font
        color: PanelLook.choiceText(control.chosen)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Behavior on color { enabled: !MotionState.reduceMotion; ColorAnimation { duration: 200; easing.type: Easing.OutCubic } }
    }
    background: Item {
        SoftShadow {
            color: PanelLook.choiceShadow(control.chosen, Theme.brass)
            radius: PanelLook.choiceShadowRadius(control.chosen)
            offsetY: 4
            shapeRadius: -1
        }
        // The glass of an unchosen chip; hover lifts it.
        GradientShape {
            objectName: "choiceGlass"
            anchors.fill: parent
            radius: -1
            fillColors: [Qt.rgba(1, 1, 1, PanelLook.choiceFill(control.chosen, control.hovered))]
        }
        // The gold of the chosen chip, fading in and out.
        GradientShape {
            objectName: "choiceGold"
            anchors.fill: parent
            radius: -1
            fillColors: [Qt.alpha(Theme.brassSoft, 0.92), Qt.alpha(Theme.brass, 0.78)]
            fillStart: Qt.point(0.5, 0)
            fillEnd: Qt.point(0.5, 1)
            opacity: control.chosen ? 1 : 0
            Behavior on opacity { enabled: !MotionState.reduceMotion; NumberAnimation { duration: 200; easing.type: Easing.OutCubic } }
        }
        GradientShape {
            anchors.fill: parent
            radius: -1
            strokeColors: [Qt.rgba(1, 1, 1, PanelLook.choiceRimTop(control.chosen)), Qt.rgba(1, 1, 1, 0.04)]
            strokeStart: Qt.point(0.5, 0)
            strokeEnd: Qt.point(0.5, 1)
            strokeWidth: 1
        }
        Rectangle {
            anchors.fill: parent
            anchors.margins: -3
            radius: height / 2
            color: "transparent"
            border.width: 1.5
            border.color: Qt.alpha(Theme.brassSoft, 0.8)
            visible: control.visualFocus
        }
    }
}
