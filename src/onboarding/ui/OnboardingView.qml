import VellmoraQuibra.Design
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import VellmoraQuibra.Language
import VellmoraQuibra.Onboarding

// The first run in the home window: the current step over the space backdrop, and under it the step dots, Back
// and the forward button. Each change of step brings a new step view in from the trailing edge while the old one
// leaves towards the leading edge.
Item {
    id: root
    objectName: "onboardingView"

    required property OnboardingParts viewModel
    readonly property OnboardingFlow flow: viewModel.flow

    // The ready step's "See all".
    signal seeAllFigures

    focus: true
    Keys.onReturnPressed: root.flow.forward()
    Keys.onEnterPressed: root.flow.forward()

    SpaceBackdrop {}

    ColumnLayout {
        anchors.fill: parent
        anchors.leftMargin: 32
        anchors.rightMargin: 32
        spacing: 20

        Flickable {
            id: scroll
            objectName: "stepScroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: Math.max(height, stack.height + 48)
            boundsBehavior: Flickable.StopAtBounds

            StackView {
                id: stack
                objectName: "stepStack"
                width: Math.min(560, scroll.width)
                x: (scroll.width - width) / 2
                // Centred while it fits, from the top with 24 above once it scrolls.
                y: Math.max(24, (scroll.height - height) / 2)
                height: currentItem ? currentItem.implicitHeight : 0

                readonly property int duration: MotionState.reduceMotion ? 0 : 300
                replaceEnter: Transition {
                    ParallelAnimation {
                        NumberAnimation { property: "x"; from: stack.width * 0.3; to: 0; duration: stack.duration; easing.type: Easing.InOutQuad }
                        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: stack.duration; easing.type: Easing.InOutQuad }
                    }
                }
                replaceExit: Transition {
                    ParallelAnimation {
                        NumberAnimation { property: "x"; from: 0; to: -stack.width * 0.3; duration: stack.duration; easing.type: Easing.InOutQuad }
                        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: stack.duration; easing.type: Easing.InOutQuad }
                    }
                }
            }
        }

        RowLayout {
            objectName: "bottomBar"
            Layout.fillWidth: true
            Layout.maximumWidth: 560
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 28
            spacing: 14

            StepDots {
                flow: root.flow
            }
            Item {
                Layout.fillWidth: true
            }
            QuietButtonStyle {
                objectName: "backButton"
                // Legible on the light backdrop too.
                tint: Appearance.gold
                visible: root.flow.showsBack
                text: Texts.tr("Back")
                onClicked: root.flow.back()
            }
            PrimaryButtonStyle {
                objectName: "forwardButton"
                large: true
                text: root.flow.nextLabel
                onClicked: root.flow.forward()
            }
        }
    }

    Component {
        id: welcome
        WelcomeStep {}
    }
    Component {
        id: account
        AccountStep {
            step: root.viewModel.account
        }
    }
    Component {
        id: allow
        AllowStep {
            step: root.viewModel.allow
        }
    }
    Component {
        id: ready
        ReadyStep {
            step: root.viewModel.ready
            onSeeAll: root.seeAllFigures()
        }
    }

    function stepView() {
        switch (root.flow.page) {
        case OnboardingFlow.Welcome: return welcome
        case OnboardingFlow.Account: return account
        case OnboardingFlow.Allow: return allow
        default: return ready
        }
    }

    Connections {
        target: root.flow
        function onStepChanged() {
            stack.replace(null, root.stepView())
            // A field of the step that left may have held the keys; Return presses the forward button again.
            root.forceActiveFocus()
        }
    }

    Component.onCompleted: {
        root.viewModel.appear()
        stack.replace(null, root.stepView(), {}, StackView.Immediate)
        root.forceActiveFocus()
    }
}
