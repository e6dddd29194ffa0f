import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Onboarding

// The step indicator: one capsule per step, the current one wide, those up to it gold; one accessible element.
Row {
    id: root
    objectName: "stepDots"

    required property OnboardingFlow flow

    spacing: 6
    Accessible.role: Accessible.Indicator
    Accessible.name: root.flow.dotsLabel

    Repeater {
        model: root.flow.steps
        delegate: Rectangle {
            required property int index
            // Read again at every step.
            readonly property bool wide: root.flow.step, root.flow.dotWide(index)
            readonly property bool filled: root.flow.step, root.flow.dotFilled(index)
            objectName: "stepDot" + index
            width: wide ? 22 : 8
            height: 6
            radius: 3
            color: filled ? Appearance.gold : Theme.line(0.15, Appearance.dark)
            Accessible.ignored: true
            Behavior on width { enabled: !MotionState.reduceMotion; NumberAnimation { duration: 300; easing.type: Easing.InOutQuad } }
        }
    }
}
