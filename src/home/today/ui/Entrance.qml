import VellmoraQuibra.Design
import QtQuick

// A block of the Today page arriving: it rises 12 points as it fades in, starting its order × 0.07 s after it was
// made, and again whenever it is made afresh; a block whose content is built later does not rise before it is ready.
// Under reduced motion it is simply there.
Item {
    id: root

    property int order: 0
    property bool shown: MotionState.reduceMotion
    property bool ready: true
    default property alias content: holder.data

    implicitWidth: holder.implicitWidth
    implicitHeight: holder.implicitHeight

    Component.onCompleted: {
        if (!shown)
            arrival.start()
    }

    Item {
        id: holder
        objectName: "entranceHolder"
        width: root.width
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
        opacity: root.shown && root.ready ? 1 : 0
        transform: Translate {
            y: root.shown && root.ready ? 0 : 12
            Behavior on y { enabled: !MotionState.reduceMotion; NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
        }
        Behavior on opacity { enabled: !MotionState.reduceMotion; NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
    }

    SequentialAnimation {
        id: arrival
        PauseAnimation { duration: root.order * 70 }
        PropertyAction { target: root; property: "shown"; value: true }
    }
}
