import VellmoraQuibra.Design
import QtQuick
import VellmoraQuibra.Language

// The current celebration moment in the middle of the window: a card with its symbol, title and line, and behind
// it twelve golden rays that shoot out and fade. A tap sends the moment away early; nothing shows without one.
Item {
    id: root
    objectName: "celebrationLayer"

    required property QtObject overlays

    readonly property var moment: overlays.moment
    readonly property bool shown: moment.id !== undefined
    readonly property bool big: shown && moment.big
    // 0: the rays gathered near the card; 1: flung out and faded.
    property real burst: 0

    visible: shown || group.opacity > 0

    // The essence total reaches the celebrations only while this layer is on screen.
    readonly property bool onScreen: Window.window !== null && Window.window.visible
    onOnScreenChanged: overlays.setCelebrationsShown(onScreen)
    Component.onCompleted: overlays.setCelebrationsShown(onScreen)
    Component.onDestruction: overlays.setCelebrationsShown(false)

    // Every moment, one that replaces another too, bursts again from the gathered rays.
    onMomentChanged: {
        if (!shown)
            return
        burstAnimation.stop()
        burst = 0
        burstAnimation.start()
    }

    NumberAnimation {
        id: burstAnimation
        target: root
        property: "burst"
        from: 0
        to: 1
        duration: 1100
        easing.type: Easing.OutCubic
    }

    Item {
        id: group
        objectName: "celebrationMoment"
        anchors.centerIn: parent
        width: card.width
        height: card.height
        opacity: root.shown ? 1 : 0
        scale: root.shown ? 1 : 0.85
        Behavior on opacity {
            NumberAnimation {
                duration: 400
                easing.type: Easing.OutCubic
            }
        }
        Behavior on scale {
            NumberAnimation {
                duration: 450
                easing.type: Easing.OutCubic
            }
        }

        Repeater {
            objectName: "celebrationRays"
            model: root.shown && !MotionState.reduceMotion ? 12 : 0
            delegate: Item {
                id: ray
                required property int index
                readonly property var from: root.overlays.rayOf(false, root.big)
                readonly property var to: root.overlays.rayOf(true, root.big)
                readonly property real length: from.length + (to.length - from.length) * root.burst
                readonly property real distance: from.distance + (to.distance - from.distance) * root.burst

                objectName: "celebrationRay"
                x: group.width / 2
                y: group.height / 2
                rotation: index * 30
                opacity: from.opacity + (to.opacity - from.opacity) * root.burst

                // Pointing up from the centre; the inner end is bright, the outer end clear.
                Rectangle {
                    x: -1.5
                    y: -ray.distance - ray.length / 2
                    width: 3
                    height: ray.length
                    radius: 1.5
                    gradient: Gradient {
                        GradientStop {
                            position: 0
                            color: "transparent"
                        }
                        GradientStop {
                            position: 1
                            color: Appearance.goldSoft
                        }
                    }
                }
            }
        }

        Rectangle {
            id: card
            objectName: "celebrationCard"
            anchors.centerIn: parent
            width: column.implicitWidth + 68
            height: column.implicitHeight + 52
            radius: 24
            color: Qt.alpha(Appearance.cardDeep, 0.96)
            border.width: 1.5
            border.color: Qt.alpha(Appearance.goldSoft, 0.55)

            SoftShadow {
                z: -1
                color: Qt.alpha(Appearance.gold, 0.35)
                radius: 30
                offsetY: 0
                shapeRadius: 24
            }

            Column {
                id: column
                anchors.centerIn: parent
                spacing: 8

                Symbol {
                    objectName: "celebrationSymbol"
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: root.shown ? root.moment.symbol : ""
                    size: root.big ? 38 : 30
                    color: Appearance.goldSoft
                }
                Text {
                    objectName: "celebrationTitle"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.shown ? root.moment.title : ""
                    font: Font.serif(root.big ? 34 : 28)
                    color: Calm.label(1, Appearance.dark)
                }
                Text {
                    objectName: "celebrationLine"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: Math.min(implicitWidth, 420)
                    text: root.shown ? root.moment.line : ""
                    font: Font.serif(16, Font.SerifItalic)
                    color: Appearance.goldSoft
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
            }
        }

        TapHandler {
            enabled: root.shown
            onTapped: root.overlays.dismissMoment()
        }
    }
}
