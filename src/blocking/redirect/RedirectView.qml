import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language
import VellmoraQuibra.Redirect

// The redirect panel's content: over a dimmed backdrop, one centred step of the flow at a time, each coming in
// with a short fade and scale, and a quiet way out in the corner (Escape does the same).
Item {
    id: root

    required property RedirectFlow flow

    focus: true
    Keys.onEscapePressed: root.flow.dismiss()

    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0.05, 0.06, 0.09, 0.72)
    }
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0, 0, 0, 0.45)
    }

    ScrollIfTall {
        id: area
        anchors.centerIn: parent
        width: Math.min(560, root.width - 80)
        maxHeight: root.height - 80

        // Every step, and every move, is built afresh and comes in with a short fade and scale.
        Loader {
            id: stepLoader
            objectName: "step"
            width: area.width
            focus: true
            opacity: 0
            scale: 0.98

            function show() {
                sourceComponent = undefined
                switch (root.flow.step) {
                case RedirectFlow.Breathe: sourceComponent = breatheStep; break
                case RedirectFlow.Move: sourceComponent = moveStep; break
                case RedirectFlow.Refocus: sourceComponent = refocusStep; break
                case RedirectFlow.Refocused: sourceComponent = refocusedStep; break
                case RedirectFlow.Urge: sourceComponent = urgeStep; break
                case RedirectFlow.Needs: sourceComponent = needsStep; break
                case RedirectFlow.Aligned: sourceComponent = alignedStep; break
                default: sourceComponent = chooseStep
                }
                opacity = 0
                scale = 0.98
                entering.restart()
            }

            Component.onCompleted: show()
            Connections {
                target: root.flow
                function onStepChanged() { stepLoader.show() }
            }
            ParallelAnimation {
                id: entering
                NumberAnimation { target: stepLoader; property: "opacity"; to: 1; duration: 350; easing.type: Easing.InOutQuad }
                NumberAnimation { target: stepLoader; property: "scale"; to: 1; duration: 350; easing.type: Easing.InOutQuad }
            }
        }
    }

    QuietButtonStyle {
        objectName: "dismiss"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 28
        text: QT_TRID_NOOP("I'm okay, back to it")
        tint: "white"
        tintOpacity: 0.7
        onClicked: root.flow.dismiss()
    }

    Component {
        id: chooseStep
        Column {
            spacing: 22
            RedirectOrb {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 72
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.tr("Not this. Not now.")
                font: Font.sans(32, Font.Semibold)
                color: "white"
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "guardLine"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.flow.guardLine
                textFormat: Text.PlainText
                font: Font.sans(16)
                color: Qt.rgba(1, 1, 1, 0.8)
                wrapMode: Text.Wrap
            }
            Grid {
                id: choices
                width: parent.width
                columns: 2
                rowSpacing: 14
                columnSpacing: 14
                readonly property real cell: (width - columnSpacing) / 2
                Choice {
                    objectName: "breatheChoice"
                    width: choices.cell
                    symbol: "wind"
                    title: QT_TRID_NOOP("Breathe")
                    detail: QT_TRID_NOOP("One minute, long exhales")
                    onClicked: root.flow.chooseBreathe()
                }
                Choice {
                    objectName: "moveChoice"
                    width: choices.cell
                    symbol: "figure.run"
                    title: QT_TRID_NOOP("Move")
                    detail: QT_TRID_NOOP("Jumping jacks, squats, push-ups")
                    onClicked: root.flow.chooseMove()
                }
                Choice {
                    objectName: "refocusChoice"
                    width: choices.cell
                    symbol: "scope"
                    title: QT_TRID_NOOP("Refocus")
                    detail: QT_TRID_NOOP("Name the task, then go")
                    onClicked: root.flow.chooseRefocus()
                }
                Choice {
                    objectName: "urgeChoice"
                    width: choices.cell
                    symbol: "water.waves"
                    title: QT_TRID_NOOP("Ride the urge")
                    detail: QT_TRID_NOOP("Let it rise and pass")
                    onClicked: root.flow.chooseUrge()
                }
            }
        }
    }

    Component {
        id: breatheStep
        BreathingView {
            counter: root.flow.breathCounter
            label: root.flow.breathLabel
            breathScale: root.flow.breathScale
            phaseMs: root.flow.breathPhaseMs
        }
    }

    Component {
        id: moveStep
        Column {
            spacing: 18
            Text {
                objectName: "moveCounter"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.flow.moveCounter
                font: Calm.tracked(Font.sans(12, Font.Semibold), 1.4)
                color: RedirectLook.gold
            }
            Text {
                objectName: "moveName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.tr(root.flow.moveName)
                font: Font.sans(36, Font.Semibold)
                color: "white"
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.tr(root.flow.moveCue)
                font: Font.sans(15)
                color: Qt.rgba(1, 1, 1, 0.75)
                wrapMode: Text.Wrap
            }
            CountdownRing {
                objectName: "ring"
                anchors.horizontalCenter: parent.horizontalCenter
                seconds: root.flow.moveSeconds
            }
            PrimaryButtonStyle {
                objectName: "moveDone"
                anchors.horizontalCenter: parent.horizontalCenter
                large: true
                text: QT_TRID_NOOP("Done")
                onClicked: root.flow.moveDone()
            }
        }
    }

    Component {
        id: refocusStep
        Column {
            spacing: 18
            RedirectOrb {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 56
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.tr("What were you here to do?")
                font: Font.sans(28, Font.Semibold)
                color: "white"
                wrapMode: Text.Wrap
            }
            GlassField {
                objectName: "taskField"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(420, parent.width)
                focus: true
                font: Font.sans(16)
                color: "white"
                placeholderText: Texts.tr("One task, in a few words")
                placeholderTextColor: Qt.rgba(1, 1, 1, 0.45)
                text: root.flow.task
                onTextEdited: root.flow.task = text
                onAccepted: root.flow.commitTask()
                // Typing goes straight into the field, while another application stays in front.
                Component.onCompleted: forceActiveFocus()
            }
            PrimaryButtonStyle {
                objectName: "commitTask"
                anchors.horizontalCenter: parent.horizontalCenter
                large: true
                text: QT_TRID_NOOP("That's it")
                enabled: root.flow.canCommit
                onClicked: root.flow.commitTask()
            }
        }
    }

    Component {
        id: refocusedStep
        Column {
            spacing: 18
            Text {
                anchors.horizontalCenter: parent.horizontalCenter
                text: Texts.tr("NOW")
                font: Calm.tracked(Font.sans(12, Font.Semibold), 1.4)
                color: RedirectLook.gold
            }
            Text {
                objectName: "committedTask"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.flow.committed
                textFormat: Text.PlainText
                font: Font.sans(34, Font.Semibold)
                color: "white"
                wrapMode: Text.Wrap
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.tr("Just the next ten minutes. Nothing else.")
                font: Font.sans(13)
                color: Qt.rgba(1, 1, 1, 0.75)
                wrapMode: Text.Wrap
            }
            PrimaryButtonStyle {
                objectName: "go"
                anchors.horizontalCenter: parent.horizontalCenter
                large: true
                text: QT_TRID_NOOP("Go")
                onClicked: root.flow.go()
            }
        }
    }

    Component {
        id: urgeStep
        UrgeSurfView {
            flow: root.flow
        }
    }

    Component {
        id: needsStep
        Column {
            spacing: 16
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.tr("What do you actually need?")
                font: Font.sans(28, Font.Semibold)
                color: "white"
                wrapMode: Text.Wrap
            }
            Grid {
                id: needs
                objectName: "needsGrid"
                width: parent.width
                columns: 2
                rowSpacing: 10
                columnSpacing: 10
                Repeater {
                    model: root.flow.needs
                    Choice {
                        required property var modelData
                        required property int index
                        objectName: "need" + index
                        width: (needs.width - needs.columnSpacing) / 2
                        title: modelData.title
                        detail: modelData.detail
                        onClicked: root.flow.chooseNeed(index)
                    }
                }
            }
        }
    }

    Component {
        id: alignedStep
        Column {
            spacing: 16
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Texts.tr("Your next aligned action")
                font: Font.sans(26, Font.Semibold)
                color: "white"
                wrapMode: Text.Wrap
            }
            Grid {
                id: actions
                objectName: "alignedGrid"
                width: parent.width
                columns: 2
                rowSpacing: 10
                columnSpacing: 10
                Repeater {
                    model: root.flow.alignedActions
                    Choice {
                        required property string modelData
                        required property int index
                        objectName: "aligned" + index
                        width: (actions.width - actions.columnSpacing) / 2
                        title: modelData
                        onClicked: root.flow.chooseAligned(index)
                    }
                }
            }
        }
    }
}
